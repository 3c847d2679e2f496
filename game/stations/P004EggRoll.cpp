/*
 * Keeps a cone's recipe and its pictures in step. The cone takes its look and its scoop places
 * from a template sprite, then grows by scoops and toppings, each checked against the P004Order
 * rules before anything changes. The recipe is what orders are compared with, while the sprites
 * are child nodes that only show it. Scoop sprites are also remembered so that the cone's world
 * box can include them.
 */
#include "game/stations/P004EggRoll.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "game/core/ymbMath.h"

namespace {

constexpr float kScoopFadeSeconds = 0.9f;
constexpr float kToppingFadeSeconds = 0.5f;
constexpr int kToppingZOrder = 3;

}  // namespace

P004EggRoll* P004EggRoll::create(int type, TQSprite* model) {
    return eng::initOrDrop(new P004EggRoll(),
                           [&](P004EggRoll& cone) { return cone.initWithModel(type, model); });
}

bool P004EggRoll::initWithModel(int type, TQSprite* model) {
    if (!model || !TQSprite::init()) return false;
    loadSpriteTexture(model->getSpriteFileName(), false);
    setCascadeOpacityEnabled(true);  // scoops and toppings fade with their cone
    // The template's tagged children mark where scoops sit. If one is missing, the top centre of
    // the cone is used: (50, 120) for a cone of 100 by 120. The texture must be loaded first, as
    // the fallback reads the content size.
    for (int n = 0; n < P004Order::kSizeCount; ++n) {
        eng::Node* mark = model->getChildByTag(kFirstScoopTag + n);
        if (!mark)
            ENG_LOGW("P004", "cone model without scoop place %d (%s)", n + 1, model->getName().c_str());
        m_scoopPlaces[n] =
            mark ? mark->getPosition() : eng::Vec2{getContentSize().width / 2, getContentSize().height};
    }
    setType(type);
    return true;
}

// Clamping keeps the size from 1 to kSizeCount, so 0 becomes 1. P004 relies on this when it
// indexes spots with the type minus 1.
void P004EggRoll::setType(int type) {
    m_recipe.size = std::clamp(type, 1, P004Order::kSizeCount);
}

// Returns false and leaves the cone unchanged if the rules refuse the flavour. The recipe grows
// before the sprite is made, so a scoop whose picture fails to load still counts. The new count
// gives both the place and the layer: scoop 1 uses place 0 at layer 2, scoop 2 uses place 1 at
// layer 1.
bool P004EggRoll::appendIceCream(int flavour) {
    if (!P004Order::canAddIceCream(m_recipe, flavour)) return false;
    m_recipe.scoops.push_back(flavour);
    const int count = queryIceCreamNum();
    // The first scoop in front, each later one behind it.
    if (eng::Node* scoop = addPicture(P004Order::scoopPicture(flavour), m_scoopPlaces[count - 1], 3 - count,
                                      kScoopFadeSeconds))
        m_scoops.push_back(scoop);
    return true;
}

// One choice of topping is stored, but it is drawn several times, once at each scoop place in use.
// Its layer 3 lies above the front scoop's layer 2.
bool P004EggRoll::appendSeasoning(int seasoning) {
    if (!P004Order::canAddSeasoning(m_recipe, seasoning)) return false;
    m_recipe.seasoning = seasoning;
    for (int n = 0; n < P004Order::seasoningSpriteCount(m_recipe); ++n) {
        if (eng::Node* topping = addPicture(P004Order::seasoningPicture(seasoning), m_scoopPlaces[n],
                                            kToppingZOrder, kToppingFadeSeconds))
            m_toppings.push_back(topping);
    }
    return true;
}

eng::Node* P004EggRoll::addPicture(const std::string& file, const eng::Vec2& at, int zOrder,
                                   float fadeSeconds) {
    TQSprite* sprite = TQSprite::create(file);  // null for a picture that cannot be read (the cache names it)
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    // Starts invisible because the fade-in raises the opacity from zero.
    sprite->setOpacity(0);
    sprite->runAction(eng::FadeIn::create(fadeSeconds));
    addChild(sprite, zOrder);
    return sprite;
}

// Recomputed on each call, so it follows a moving cone. Scoops widen the box; toppings are left
// out.
eng::Rect P004EggRoll::queryAABBInWorld() {
    eng::Rect box = ymbMath::calculateAABBInWorld(this);
    for (eng::Node* scoop : m_scoops) ymbMath::combineAABBInWorld(box, scoop);
    return box;
}
