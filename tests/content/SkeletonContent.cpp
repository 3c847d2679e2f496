/*
 * Cross-checks a skeleton's JSON against its text atlas and collects mismatches as lines of text,
 * so one run can report several. load() reads the atlas first, because the skeleton's attachments
 * are then looked up among the regions it filled in. The names of skins, slots and animations stay
 * in the members for the queries that follow. Nothing is cleared between loads, so each skeleton
 * needs a fresh object.
 */
#include "SkeletonContent.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using Json = nlohmann::json;

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    const auto last = s.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// Takes two numbers parted by a comma, blanks allowed. They are read as floats and cut to whole
// numbers, so "2.7, 3" gives 2 and 3. Other text, such as "true" or "Linear,Linear", returns false
// and leaves a and b untouched.
bool pair(const std::string& value, int& a, int& b) {
    char comma = 0;
    float fa = 0, fb = 0;
    std::istringstream in(value);
    if (!(in >> fa >> comma >> fb) || comma != ',') return false;
    a = static_cast<int>(fa);
    b = static_cast<int>(fb);
    return true;
}

}  // namespace

bool SkeletonContent::readAtlas(const std::string& resourcesDir, const std::string& atlasFile) {
    std::ifstream in(resourcesDir + "/" + atlasFile);
    if (!in) {
        m_problems.push_back("missing atlas: " + atlasFile);
        return false;
    }
    // The slash is kept so that page names join straight on: "a/b.atlas" gives "a/". Without a
    // slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = atlasFile.substr(0, atlasFile.find_last_of('/') + 1);
    std::string line, page, region;
    bool expectPage = true;
    std::map<std::string, PngSize> pageSizes;
    while (std::getline(in, line)) {
        line = trim(line);
        // A blank line ends a page, so the next line with text is taken as a page picture, not a
        // region.
        if (line.empty()) {
            expectPage = true;
            continue;
        }
        if (expectPage) {
            page = folder + line;
            expectPage = false;
            region.clear();
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            region = line;
            m_regions[region].page = page;
            continue;
        }
        const std::string key = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
        int a = 0, b = 0;
        if (!pair(value, a, b)) continue;
        // The same key serves pages and regions: until a region name has been met on this page,
        // size is the page's own.
        if (region.empty() && key == "size") pageSizes[page] = {a, b};
        if (!region.empty() && key == "xy") m_regions[region].x = a, m_regions[region].y = b;
        if (!region.empty() && key == "size") m_regions[region].width = a, m_regions[region].height = b;
    }
    for (const auto& [name, size] : pageSizes) {
        if (PngSize::of(resourcesDir + "/" + name) != size)
            m_problems.push_back("page picture size differs: " + name);
    }
    for (const auto& [name, r] : m_regions) {
        // A page that stated no size counts as 0 by 0, so its regions with any extent are
        // reported. Touching the edge is allowed: on a page 1024 wide, x 994 with width 30 passes
        // and x 995 does not.
        const PngSize page = pageSizes[r.page];
        if (r.x < 0 || r.y < 0 || r.x + r.width > page.width || r.y + r.height > page.height)
            m_problems.push_back("region off its page: " + name);
    }
    return true;
}

bool SkeletonContent::load(const std::string& resourcesDir, const std::string& skeletonFile,
                           const std::string& atlasFile) {
    if (!readAtlas(resourcesDir, atlasFile)) return false;
    std::ifstream in(resourcesDir + "/" + skeletonFile, std::ios::binary);
    // With exceptions off, broken JSON becomes a discarded value, and a file that did not open
    // gives null. Neither is an object, so one test covers both.
    const Json data = in ? Json::parse(in, nullptr, false) : Json();
    if (!data.is_object()) {
        m_problems.push_back("unreadable skeleton: " + skeletonFile);
        return false;
    }
    // value() hands back copies: keep them alive while iterating over their items.
    const Json boneList = data.value("bones", Json::array()), slotList = data.value("slots", Json::array());
    const Json skins = data.value("skins", Json::object()),
               animations = data.value("animations", Json::object());
    std::set<std::string> bones;
    for (const Json& bone : boneList) bones.insert(bone.value("name", ""));
    for (const Json& slot : slotList) m_slotSetup[slot.value("name", "")] = slot.value("attachment", "");
    for (const auto& [skin, slots] : skins.items()) {
        m_skins.insert(skin);
        for (const auto& [slot, attachments] : slots.items()) {
            if (!m_slotSetup.count(slot))
                m_problems.push_back("skin " + skin + " names unknown slot " + slot);
            for (const auto& [name, attachment] : attachments.items()) {
                // An attachment without its own path is drawn from the region that bears its name.
                const std::string region = attachment.value("path", name);
                if (!m_regions.count(region))
                    m_problems.push_back("no atlas region " + region + " (" + skin + ")");
                // Several skins may hold the slot's set-up attachment; the last one visited
                // decides the size.
                if (name == m_slotSetup[slot])
                    m_setupSizes[slot] = {attachment.value("width", 0), attachment.value("height", 0)};
            }
        }
    }
    for (const auto& [name, animation] : animations.items()) {
        m_animations.insert(name);
        const Json moved = animation.value("bones", Json::object()),
                   shown = animation.value("slots", Json::object());
        for (const auto& [bone, lines] : moved.items())
            if (!bones.count(bone)) m_problems.push_back("animation " + name + " moves unknown bone " + bone);
        for (const auto& [slot, lines] : shown.items())
            if (!m_slotSetup.count(slot))
                m_problems.push_back("animation " + name + " names unknown slot " + slot);
    }
    // True means only that both files were read; mismatches are in problems(), which callers must
    // look at as well.
    return true;
}

PngSize SkeletonContent::setupAttachmentSize(const std::string& slot) const {
    auto it = m_setupSizes.find(slot);
    return it == m_setupSizes.end() ? PngSize{} : it->second;
}
