/*
 * Checks properties of the shipped pictures, particle descriptions and number font that the game
 * depends on but would not notice until they are drawn. Picture sizes come from PngSize, particle
 * files are read as XML with pugixml, and the font description is read line by line through
 * fields(). The tests only read the resources.
 */
#include "PngSize.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string resource(const std::string& path) {
    return std::string(YUMBLY_RESOURCES_DIR) + "/" + path;
}

bool isPowerOfTwo(int n) {
    // A power of two has a single bit set, so 256 & 255 is 0 while 6 & 5 is 4. Zero would pass the
    // bit test and is ruled out first.
    return n > 0 && (n & (n - 1)) == 0;
}

// key=value pairs of one .fnt line ("char id=48 x=2 ..."); quotes are kept.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        const auto eq = word.find('=');
        // Words without an equals sign, such as the leading tag, are skipped. The line is split at
        // white space, so a value must not contain blanks.
        if (eq != std::string::npos) out[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return out;
}

}  // namespace

// A pressed look of another size would make the button jump while it is held.
TEST(ContentFormats, ButtonsAndPressedLooksShareASize) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resource("button"))) {
        const std::string path = entry.path().string();
        const auto at = path.find("_selected.png");
        if (at == std::string::npos) continue;
        // The normal look is found by name: "x_selected.png" belongs to "x.png".
        const std::string normal = path.substr(0, at) + ".png";
        // Two empty sizes would be equal, so the next check proves something only if this one
        // holds.
        EXPECT_NE(PngSize::of(path), PngSize{}) << path;
        EXPECT_EQ(PngSize::of(path), PngSize::of(normal)) << path;
    }
}

TEST(ContentFormats, PictureSizesTheCodeRelieson) {
    const PngSize first = PngSize::of(resource("food/ui/Heart/1.png"));
    EXPECT_NE(first, PngSize{});
    // Frame 1 is the reference, and the remaining twelve must match it so the animation does not
    // shift.
    for (int frame = 2; frame <= 13; ++frame) {
        EXPECT_EQ(PngSize::of(resource("food/ui/Heart/" + std::to_string(frame) + ".png")), first) << frame;
    }
    EXPECT_EQ(PngSize::of(resource("base/none.png")), (PngSize{1, 1}));
    // The tiled veil repeats only with power-of-two sides; the window fills the 256-point opening.
    const PngSize tile = PngSize::of(resource("food/ui/mask002.png"));
    EXPECT_TRUE(isPowerOfTwo(tile.width) && isPowerOfTwo(tile.height)) << tile.width << "x" << tile.height;
    EXPECT_EQ(PngSize::of(resource("food/ui/mask001.png")), (PngSize{256, 256}));
    // The flash is shown at scale 5 and must cover the whole design screen.
    const PngSize flash = PngSize::of(resource("snapshotEffect.png"));
    // At five times its size the picture needs at least 205 by 154 pixels to cover 1024 by 768.
    EXPECT_GE(flash.width * 5, 1024);
    EXPECT_GE(flash.height * 5, 768);
}

TEST(ContentFormats, ParticleDescriptionsAreCompleteAndFindTheirTextures) {
    const char* const required[] = {
        "emitterType",     "maxParticles",    "duration",         "particleLifespan",  "angle",
        "speed",           "gravityx",        "gravityy",         "startParticleSize", "finishParticleSize",
        "startColorRed",   "startColorAlpha", "finishColorAlpha", "blendFuncSource",   "blendFuncDestination",
        "textureFileName", "maxRadius",       "rotatePerSecond"};
    for (const char* name : {"magic", "start", "smoke"}) {
        const std::string path = resource(std::string("particles/") + name + ".plist");
        pugi::xml_document doc;
        // A file that cannot be parsed ends the whole test, as there would be no values to check.
        ASSERT_TRUE(doc.load_file(path.c_str())) << path;
        std::map<std::string, std::string> values;
        for (pugi::xml_node key = doc.child("plist").child("dict").child("key"); key;
             key = key.next_sibling("key")) {
            // In a plist dictionary the value is the element right after its key. Taking the next
            // sibling without a name accepts any type of value, such as real, integer or string.
            values[key.text().get()] = key.next_sibling().text().get();
        }
        for (const char* key : required) EXPECT_TRUE(values.count(key)) << name << " lacks " << key;
        // The texture name is relative to the particles folder, and a width above zero shows that
        // the picture could be read.
        EXPECT_GT(PngSize::of(resource("particles/" + values["textureFileName"])).width, 0) << name;
    }
}

TEST(ContentFormats, NumberFontDescribesItsPageAndDigits) {
    std::ifstream in(resource("fonts/number.fnt"));
    ASSERT_TRUE(in);
    std::map<std::string, std::string> common;
    std::string page;
    std::set<int> chars;
    // Starting at -1 makes a font without a "kernings" line fail the final comparison, even if it
    // has no pairs.
    int declaredKernings = -1, kernings = 0;
    std::string line;
    while (std::getline(in, line)) {
        const std::string tag = line.substr(0, line.find(' '));
        auto f = fields(line);
        // Kept for the char lines below, so "common" must come before them; otherwise std::stoi
        // would get an empty string and throw.
        if (tag == "common") common = f;
        if (tag == "page") page = f["file"];
        if (tag == "kernings") declaredKernings = std::stoi(f["count"]);
        if (tag == "kerning") ++kernings;
        if (tag != "char") continue;
        chars.insert(std::stoi(f["id"]));
        // A glyph at x=2 with width 20 ends at 22, which may equal the page width but not exceed
        // it.
        const int right = std::stoi(f["x"]) + std::stoi(f["width"]);
        const int bottom = std::stoi(f["y"]) + std::stoi(f["height"]);
        EXPECT_LE(right, std::stoi(common["scaleW"])) << line;
        EXPECT_LE(bottom, std::stoi(common["scaleH"])) << line;
    }
    // The quotes belong to the expected value because fields() keeps them.
    ASSERT_EQ(page, "\"number.png\"");
    EXPECT_EQ(PngSize::of(resource("fonts/number.png")),
              (PngSize{std::stoi(common["scaleW"]), std::stoi(common["scaleH"])}));
    // Glyph ids are character codes, so the digit itself serves as the key: '0' is 48.
    for (char digit = '0'; digit <= '9'; ++digit) EXPECT_TRUE(chars.count(digit)) << digit;
    EXPECT_EQ(declaredKernings, kernings);
}
