#pragma once

#include <map>
#include <string>

// Where a layout document puts its named widgets, worked out as the layout loader
// places them: positions measured from the parent's anchor point, sizes from the
// picture (PNG header) or the panel, scale and anchor. Rotation is not applied, so
// boxes are exact only for unrotated widgets. Coordinates: the root's space, y up.
class LayoutGeometry {
public:
    struct Box {
        float x = 0, y = 0, width = 0, height = 0;
        bool contains(float px, float py) const {
            return px >= x && px <= x + width && py >= y && py <= y + height;
        }
        bool inside(const Box& o) const {
            return x >= o.x && y >= o.y && x + width <= o.x + o.width && y + height <= o.y + o.height;
        }
        float centreX() const { return x + width / 2; }
        float centreY() const { return y + height / 2; }
    };
    struct Widget {
        std::string classname;
        Box box;             // bounding box in root space
        float x = 0, y = 0;  // the anchor point in root space
        int z = 0;
        int tag = 0;
        bool visible = true;
        std::string picture;  // ImageView picture or Button normal picture
    };

    // False, with error(), when the document cannot be read.
    bool load(const std::string& resourcesDir, const std::string& layout);
    const std::string& error() const { return m_error; }

    float rootWidth() const { return m_rootWidth; }
    float rootHeight() const { return m_rootHeight; }
    // The first widget with that name in reading order, or null.
    const Widget* find(const std::string& name) const;

private:
    std::map<std::string, Widget> m_widgets;
    std::string m_error;
    float m_rootWidth = 0, m_rootHeight = 0;
};
