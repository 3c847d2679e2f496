#pragma once

#include <string>

namespace eng {
class Sprite;
}

// Plain pictures of the station screens. A picture that cannot be read still gives a sprite:
// the texture cache's visible placeholder (the cache has logged the path).
class Picture {
public:
    static eng::Sprite* create(const std::string& file);
};
