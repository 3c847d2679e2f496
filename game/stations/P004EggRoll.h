#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P004Order.h"

// An egg-roll cone of the ice cream station, pulled from a holder after the holder's hidden model:
// it takes up to its size in scoops, then one topping that lies on every scoop.
class P004EggRoll : public TQSprite {
public:
    static constexpr int kFirstScoopTag = 1001;  // the model's children marking scoops 1 ... 3

    // A cone with the model's picture and scoop places; null without a model.
    static P004EggRoll* create(int type, TQSprite* model);

    virtual int getType() const { return m_recipe.size; }
    virtual void setType(int type);
    virtual bool getIsPlaced() const { return m_placed; }
    virtual void setIsPlaced(bool placed) { m_placed = placed; }

    const iceScreamRecipe& queryRecipe() const { return m_recipe; }
    int queryIceCreamNum() const { return static_cast<int>(m_recipe.scoops.size()); }
    int querySeasoningNum() const { return m_recipe.seasoning != 0 ? 1 : 0; }
    std::string queryPlacedRectName() const { return P004Order::placedRectName(getType()); }
    bool isCompleted() const { return P004Order::isCompleted(m_recipe); }
    // A scoop at its place, the first in front; false when full or topped.
    bool appendIceCream(int flavour);
    // The topping on every scoop; false unless full and not topped yet.
    bool appendSeasoning(int seasoning);
    // The cone's box with its scoops', world space.
    eng::Rect queryAABBInWorld();
    bool isEqual(const iceScreamRecipe* order) const { return order && P004Order::isEqual(m_recipe, *order); }
    // Forgets the touch in progress (after a glide home, so the next touch starts afresh).
    void resetWJVariable() { resetTouchState(); }
    const std::vector<eng::Node*>& getScoops() const { return m_scoops; }
    const std::vector<eng::Node*>& getToppings() const { return m_toppings; }

private:
    P004EggRoll() = default;
    bool initWithModel(int type, TQSprite* model);
    eng::Node* addPicture(const std::string& file, const eng::Vec2& at, int zOrder, float fadeSeconds);

    bool m_placed = false;
    iceScreamRecipe m_recipe;
    std::vector<eng::Node*> m_scoops;    // children
    std::vector<eng::Node*> m_toppings;  // children
    eng::Vec2 m_scoopPlaces[P004Order::kSizeCount];
};
