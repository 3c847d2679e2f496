#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P007Order.h"

// A paper cone of the cotton candy station: empty when taken from the stand, then spun full of
// candy in the machine and topped once. Its recipe is what a customer is served.
class P007Cup : public TQSprite {
public:
    static constexpr const char* kPicture = "food/cottonCandy/pedestal_01.png";

    static P007Cup* create();
    bool init() override;

    const cottonCandyRecipe& queryRecipe() const { return m_recipe; }
    bool isCompleted() const { return P007Order::isCompleted(m_recipe); }
    bool isEqual(const cottonCandyRecipe* order) const { return order && *order == m_recipe; }
    // Spins candy on an empty cone; false when it already has some.
    bool appendCotton(int colour, int shape);
    // One topping over the candy; false without candy or with a topping already.
    bool appendSeasoning(int seasoning);
    // A picture on the cone's top centre, fading in (a plain sprite: it hears no touches).
    eng::Node* addSubSprite(const std::string& file);
    // The cone's box with the candy's, world space.
    eng::Rect queryAABBInWorld();
    eng::Node* getCandy() const { return m_candy; }

private:
    P007Cup() = default;

    cottonCandyRecipe m_recipe;
    eng::Node* m_candy = nullptr;  // a child
};
