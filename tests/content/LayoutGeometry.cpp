/*
 * Turns a layout's JSON tree into a flat map from widget name to place in root space. load()
 * builds a frame from the root's options and hands it to Reader, which walks the children depth
 * first; read() places one widget from its parent's frame, then passes a new frame down to its own
 * children. find() afterwards only looks names up, so load() has to come first.
 */
#include "LayoutGeometry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "PngSize.h"

namespace {

using Json = nlohmann::json;

// Layout keys are matched without regard to ASCII case, as the loader does.
const Json* member(const Json& object, const std::string& key) {
    // Null for a non-object lets callers look into a value without checking its type first.
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& k = it.key();
        if (k.size() == key.size() && std::equal(k.begin(), k.end(), key.begin(), [](char a, char b) {
                // The casts matter because tolower on a negative char is undefined.
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return &it.value();
    }
    return nullptr;
}

float number(const Json& o, const std::string& key, float fallback) {
    const Json* v = member(o, key);
    // A value of the wrong type, such as a number written as a string, counts as missing.
    return v && v->is_number() ? v->get<float>() : fallback;
}

std::string path(const Json& o, const std::string& key) {
    const Json* data = member(o, key);
    const Json* p = data ? member(*data, "path") : nullptr;
    return p && p->is_string() ? p->get<std::string>() : std::string();
}

// What a child needs to know of its parent to be placed; passed by const reference, so siblings
// can't disturb each other.
struct Frame {
    float originX = 0, originY = 0;  // the parent's lower-left corner in root space
    float scaleX = 1, scaleY = 1;    // the parent's scale in root space
    float width = 0, height = 0;     // the parent's content size
    float anchorX = 0, anchorY = 0;  // the parent's anchor, as read from its options
};

class Reader {
public:
    // The output map is held by reference and must outlive the reader.
    Reader(std::string resources, std::map<std::string, LayoutGeometry::Widget>& out)
        : m_resources(std::move(resources)), m_out(out) {}

    void children(const Json& widget, const Frame& frame) {
        const Json* list = member(widget, "children");
        if (!list || !list->is_array()) return;
        for (const Json& child : *list) read(child, frame);
    }

    // Expects w and h to arrive as zero, since they stay untouched when no rule applies.
    void size(const std::string& cls, const Json& o, std::string& picture, float& w, float& h) const {
        const bool sized = cls == "Panel" || cls == "ScrollView" || cls == "ListView" || cls == "PageView";
        const Json* ignore = member(o, "ignoreSize");
        // Panels and the list-like classes use their written size; other widgets do so only when
        // ignoreSize is explicitly false.
        if (sized || (ignore && ignore->is_boolean() && !ignore->get<bool>())) {
            w = number(o, "width", 0);
            h = number(o, "height", 0);
        }
        if (cls == "ImageView") picture = path(o, "fileNameData");
        if (cls == "Button") picture = path(o, "normalData");
        // The picture's pixel size steps in only when both sides are still zero. An unreadable
        // picture leaves the widget at 0 x 0.
        if (!picture.empty() && !sized && w == 0 && h == 0) {
            const PngSize png = PngSize::of(m_resources + "/" + picture);
            w = static_cast<float>(png.width);
            h = static_cast<float>(png.height);
        }
    }

    void read(const Json& widget, const Frame& parent) {
        const Json* cls = member(widget, "classname");
        const Json* options = member(widget, "options");
        // Leaving here skips the widget's whole subtree too.
        if (!cls || !cls->is_string() || !options) return;
        LayoutGeometry::Widget out;
        out.classname = cls->get<std::string>();
        float w = 0, h = 0;
        size(out.classname, *options, out.picture, w, h);
        const float ax = number(*options, "anchorPointX", 0.5f), ay = number(*options, "anchorPointY", 0.5f);
        // Shifts x from the parent's anchor to its lower-left corner: x 10 in a parent 200 wide
        // with anchor 0.5 gives 110.
        const float localX = number(*options, "x", 0) + parent.width * parent.anchorX;
        const float localY = number(*options, "y", 0) + parent.height * parent.anchorY;
        Frame frame{0,
                    0,
                    parent.scaleX * number(*options, "scaleX", 1),
                    parent.scaleY * number(*options, "scaleY", 1),
                    w,
                    h,
                    ax,
                    ay};
        // Only the parent's scale moves the anchor point: origin 100, local 110 and scale 0.5 give
        // 155.
        out.x = parent.originX + localX * parent.scaleX;
        out.y = parent.originY + localY * parent.scaleY;
        // The corner needs the widget's own scale as well: width 40, anchor 0.5 and total scale
        // 0.5 put it at 155 - 10 = 145.
        frame.originX = out.x - ax * w * frame.scaleX;
        frame.originY = out.y - ay * h * frame.scaleY;
        out.box = {frame.originX, frame.originY, w * frame.scaleX, h * frame.scaleY};
        out.z = static_cast<int>(number(*options, "ZOrder", 0));
        out.tag = static_cast<int>(number(*options, "tag", 0));
        const Json* visible = member(*options, "visible");
        out.visible = !visible || !visible->is_boolean() || visible->get<bool>();
        const Json* name = member(*options, "name");
        // emplace keeps the first entry for a repeated name, and storing before the descent puts a
        // parent ahead of its children. Unnamed widgets aren't stored, but their children are
        // still read.
        if (name && name->is_string()) m_out.emplace(name->get<std::string>(), out);
        children(widget, frame);
    }

private:
    std::string m_resources;
    std::map<std::string, LayoutGeometry::Widget>& m_out;
};

}  // namespace

bool LayoutGeometry::load(const std::string& resourcesDir, const std::string& layout) {
    // Cleared first, so a failed load leaves no widgets from an earlier layout.
    m_widgets.clear();
    std::ifstream in(resourcesDir + "/" + layout, std::ios::binary);
    // With exceptions off, bad JSON yields a discarded value; a file that can't be opened yields
    // null, and both end in the error below.
    const Json document = in ? Json::parse(in, nullptr, false) : Json();
    const Json* root = document.is_discarded() ? nullptr : member(document, "widgetTree");
    const Json* options = root ? member(*root, "options") : nullptr;
    if (!options) {
        m_error = "unreadable layout: " + layout;
        return false;
    }
    m_rootWidth = number(*options, "width", 0);
    m_rootHeight = number(*options, "height", 0);
    // The root sits at the origin with scale 1 whatever its options say, and isn't itself added to
    // the map.
    const Frame frame{0,
                      0,
                      1,
                      1,
                      m_rootWidth,
                      m_rootHeight,
                      number(*options, "anchorPointX", 0.5f),
                      number(*options, "anchorPointY", 0.5f)};
    Reader(resourcesDir, m_widgets).children(*root, frame);
    return true;
}

const LayoutGeometry::Widget* LayoutGeometry::find(const std::string& name) const {
    auto it = m_widgets.find(name);
    // The pointer lasts until the next load(), which clears the map.
    return it == m_widgets.end() ? nullptr : &it->second;
}
