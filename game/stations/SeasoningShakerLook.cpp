// How a topping shaker looks and is held (SeasoningShaker.h).

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "framework/node/TQSprite.h"
#include "game/core/PBase.h"
#include "game/stations/SeasoningShaker.h"

namespace {

constexpr int kLiftedZOrder = 100;
constexpr float kToFoodSeconds = 0.15f;
constexpr float kShakeHeight = 20.f;
constexpr float kShakeSeconds = 0.11f;
constexpr unsigned kShakes = 4;
constexpr float kPowderFall = 100.f;
constexpr float kPowderSeconds = 1.f;

}  // namespace

void SeasoningShaker::prepare(TQSprite* bottle, int heldTag) {
    if (!bottle) return;
    const eng::Size size = bottle->getContentSize();
    bottle->setCustomizeTouchRect({0.f, 0.f, size.width, size.height}, true);
    bottle->clickAble = true;
    bottle->noClickMoveEffect();
    if (bottle->getChildren().empty()) return;
    eng::Node* look = bottle->getChildren().front();
    look->setTag(heldTag);
    look->setOpacity(0);
}

// Running actions are stopped before anything is saved, so none of them can shift the bottle away
// from the saved values. The held look must start after that stop, which would otherwise cancel
// the new fade, and the z-order is saved before kLiftedZOrder replaces it.
void SeasoningShaker::lift(TQSprite* bottle, int heldTag) {
    if (!bottle) return;
    TQUtils::playEffect("beizi");
    bottle->stopAllActions();
    bottle->saveCurrentPosition();
    bottle->saveCurrentScale();
    bottle->saveCurrentRotate();
    bottle->saveCurrentZOrder();
    showHeldLook(bottle, heldTag, true);
    bottle->setZOrder(kLiftedZOrder);
}

// The two fades run at the same time in opposite directions and last equally long. The look is
// found by the tag that prepare gave it, so both calls need the same heldTag; without such a child
// only the bottle fades.
void SeasoningShaker::showHeldLook(TQSprite* bottle, int heldTag, bool held) {
    if (!bottle) return;
    bottle->runAction(eng::FadeTo::create(kFadeSeconds, held ? 0 : 255));
    if (eng::Node* look = bottle->getChildByTag(heldTag))
        look->runAction(eng::FadeTo::create(kFadeSeconds, held ? 255 : 0));
}

// Each shake goes up 20 and back down 20, so the bottle ends exactly at `target`. The whole action
// lasts 0.15 + 4 * (0.11 + 0.11) = 1.03 s.
eng::FiniteTimeAction* SeasoningShaker::pourShakes(const eng::Vec2& target) {
    return eng::Sequence::create({
        eng::MoveTo::create(kToFoodSeconds, target),
        eng::Repeat::create(eng::Sequence::create({eng::MoveBy::create(kShakeSeconds, {0.f, kShakeHeight}),
                                                   eng::MoveBy::create(kShakeSeconds, {0.f, -kShakeHeight})}),
                            kShakes),
    });
}

void SeasoningShaker::pourPowder(PBase* station, TQSprite* bottle, const eng::Vec2& at) {
    if (!station || !bottle) return;
    const std::string& name = bottle->getName();
    station->playPowderAnimation(powderFolder(name).c_str(), powderCount(numberOfName(name)), at, kPowderFall,
                                 kPowderSeconds, 1.f);
}
