// The tutorial hand and the mask window of a station.

#include "engine/actions/Actions.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/core/LearnTouchAreaLayer.h"
#include "game/core/PBase.h"

namespace {

constexpr const char* kHandPicture = "food/ui/hand.png";
// Sets the length of the gesture in showLearnHand: 400 points take 2 s, and with both fades one
// round lasts 3 s.
constexpr float kHandSpeed = 200.f;  // points per second of the pointing gesture
constexpr float kHandFadeSeconds = 0.5f;
constexpr float kHandHideSeconds = 0.3f;
// The fingertip of the picture, so the finger touches the point shown rather than the hand's middle.
const eng::Vec2 kFingertip{0.25f, 0.92f};
const eng::Vec2 kParkedHand{-50.f, -50.f};  // out of sight: the same point twice parks the hand

}  // namespace

// Both points are in the layout's space, or in world space without a layout, and are converted
// because the hand is a child of this layer.
void PBase::showLearnHand(const eng::Vec2& from, const eng::Vec2& to) {
    if (!learnHand) {
        learnHand = TQSprite::create();
        learnHand->loadSpriteTexture(kHandPicture, false);  // a missing picture shows the placeholder
        learnHand->setAnchorPoint(kFingertip);
        learnHand->setName("learnHand");  // names for scripted runs and scene dumps
        addChild(learnHand, kLearnHandZOrder);
    }
    const eng::Vec2 start = convertToNodeSpace(sceneJson ? sceneJson->convertToWorldSpace(from) : from);
    const eng::Vec2 end = convertToNodeSpace(sceneJson ? sceneJson->convertToWorldSpace(to) : to);
    // The previous gesture repeats forever, so it has to end before a new one starts or both would
    // move the hand.
    learnHand->stopAllActions();
    learnHand->setPosition(start);
    learnHand->setVisible(true);
    const float seconds = from.distance(to) / kHandSpeed;
    learnHand->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::Place::create(start),
        eng::FadeIn::create(kHandFadeSeconds),
        eng::EaseSineIn::create(eng::MoveTo::create(seconds, end)),
        eng::FadeOut::create(kHandFadeSeconds),
    })));
}

void PBase::hideLearnHand() {
    if (!learnHand) return;
    // Without this the repeating gesture would fade the hand in again.
    learnHand->stopAllActions();
    learnHand->runActionFadeOut(kHandHideSeconds, 0.f, true, 0, true);
}

void PBase::showLearnTouchAreaTo(const eng::Vec2& centre, float scaleX, float scaleY) {
    if (!learnTouchArea) {
        learnTouchArea = LearnTouchAreaLayer::create();
        if (!learnTouchArea) return;
        learnTouchArea->setName("learnTouchArea");
        addChild(learnTouchArea, kLearnTouchAreaZOrder);
    }
    learnTouchArea->show(sceneJson ? sceneJson->convertToWorldSpace(centre) : convertToWorldSpace(centre),
                         scaleX, scaleY);
}

void PBase::hideLearnTouchArea() {
    if (learnTouchArea) learnTouchArea->hide();
}

// --- Tutorial steps ---------------------------------------------------------------------------------

void PBase::setLearnSteps(std::vector<LearnStep> steps) {
    m_learnSteps = std::move(steps);
    // Zero means no step is on show, so onScreenFitChanged repeats none. The first one appears
    // with learnModeStep(1).
    m_learnStep = 0;
}

// Steps count from 1, so step 1 reads entry 0. A number out of range, or a call outside learn
// mode, leaves the current step as it is.
void PBase::learnModeStep(int step) {
    if (step < 1 || step > static_cast<int>(m_learnSteps.size()) || !isLearnMode()) return;
    m_learnStep = step;
    const LearnStep& s = m_learnSteps[step - 1];
    showLearnTouchAreaTo(s.window, s.scaleX, s.scaleY);
    // Drops a hand still waiting from an earlier step, which would otherwise appear too soon in
    // this one.
    unschedule(schedule_selector(PBase::showDelayedLearnHand));
    if (s.handDelay > 0.f) {
        // Parks the hand during the delay, so it does not keep pointing at the previous step's
        // target.
        showLearnHand(kParkedHand, kParkedHand);
        scheduleOnce(schedule_selector(PBase::showDelayedLearnHand), s.handDelay);
        return;
    }
    showLearnHand(s.handFrom, s.handTo);
}

void PBase::showDelayedLearnHand(float) {
    // Checked again because learn mode may have ended, or the steps been replaced, during the
    // delay.
    if (!isLearnMode() || m_learnStep < 1 || m_learnStep > static_cast<int>(m_learnSteps.size())) return;
    const LearnStep& s = m_learnSteps[m_learnStep - 1];
    showLearnHand(s.handFrom, s.handTo);
}

void PBase::onLearnFoodRefused() {
    // Starts the tutorial over from its first step; outside learn mode learnModeStep ignores the
    // call.
    learnModeStep(1);
}
