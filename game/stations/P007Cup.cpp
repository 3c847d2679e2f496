/*
 * Shows one cone as a stack of pictures, with the candy and then the topping added as children
 * over it. Both append calls ask P007Order whether the recipe allows the step, record it in
 * m_recipe and only then add the picture. The recipe therefore decides what comes next: candy
 * first, then one topping.
 */
#include "game/stations/P007Cup.h"

#include "engine/actions/Actions.h"
#include "engine/base/InitOrDrop.h"
#include "game/core/ymbMath.h"

namespace {

const eng::Vec2 kOnTopAnchor{0.5f, 0.3f};
constexpr float kFadeInSeconds = 1.f;
constexpr int kCandyZOrder = 1;
constexpr int kSeasoningZOrder = 2;

}  // namespace

P007Cup* P007Cup::create() {
    return eng::initOrDrop(new P007Cup(), [](P007Cup& cup) { return cup.init(); });
}

bool P007Cup::init() {
    if (!TQSprite::init()) return false;
    loadSpriteTexture(kPicture, false);  // a missing picture shows the placeholder, logged once
    setCascadeOpacityEnabled(true);      // the candy fades with its cone
    return true;
}

bool P007Cup::appendCotton(int colour, int shape) {
    if (!P007Order::canAddCotton(m_recipe, colour, shape)) return false;
    m_recipe.colour = colour;
    m_recipe.shape = shape;
    // The recipe is already set here, so a picture that cannot be read leaves m_candy null while
    // the cone still counts as filled.
    m_candy = addSubSprite(P007Order::candyPicture(colour, shape));
    if (m_candy) m_candy->setZOrder(kCandyZOrder);
    return true;
}

bool P007Cup::appendSeasoning(int seasoning) {
    if (!P007Order::canAddSeasoning(m_recipe, seasoning)) return false;
    m_recipe.seasoning = seasoning;
    if (eng::Node* topping = addSubSprite(P007Order::seasoningPicture(seasoning)))
        topping->setZOrder(kSeasoningZOrder);
    return true;
}

eng::Node* P007Cup::addSubSprite(const std::string& file) {
    TQSprite* sprite = TQSprite::create(file);  // null for a picture that cannot be read (the cache names it)
    if (!sprite) return nullptr;
    const eng::Size size = getContentSize();
    sprite->setAnchorPoint(kOnTopAnchor);
    // The point is the middle of the top edge: a 100 by 160 cone gives (50, 160). With the anchor
    // at 0.3 of its height, the picture's lower 30% overlaps the cone.
    sprite->setPosition({size.width * 0.5f, size.height});
    sprite->setOpacity(0);
    sprite->runAction(eng::FadeIn::create(kFadeInSeconds));
    addChild(sprite);
    return sprite;
}

eng::Rect P007Cup::queryAABBInWorld() {
    return ymbMath::combineAABBInWorld(this, m_candy);  // a null candy ends the list
}
