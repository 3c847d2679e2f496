#pragma once

#include "engine/base/Geometry.h"

namespace eng {
class Node;
class Sprite;
}

// An order's count as things to see: a row of small copies of the food in the bubble, so a
// child who cannot read "*3" still sees three. The count label stays what the verdict reads.
class OrderPips {
public:
    static constexpr const char* kNodeName = "orderPip";
    static constexpr int kMaxPips = 9;

    // Adds `count` copies of what `food` shows (at most kMaxPips), each `height` points tall, in
    // one row centred on `centre` in `bubble`'s space. A count below 2 adds none: the bubble's
    // own picture is the one.
    static void show(eng::Node* bubble, eng::Sprite* food, int count, const eng::Vec2& centre, float height);
};
