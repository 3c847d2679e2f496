#pragma once

#include <string>

namespace eng {
class Sprite;
}
class TQSprite;

// Plain pictures of the station screens, from a loaded sheet when one holds them. A picture that
// cannot be read still gives a sprite: the texture cache's visible placeholder (the cache has
// logged the path).
class Picture {
public:
    static eng::Sprite* create(const std::string& file);
    // The same for a framework sprite, which keeps `file` as its file name, so that what a verdict
    // compares is the picture meant, shown or not.
    static TQSprite* createTQSprite(const std::string& file);
};
