/*
 * Scrolls an endless landscape past the carriage with two copies of one layout. windowBg is the
 * copy that fills the window and windowBgNext the one that waits or is just leaving; when the
 * first reaches its end, the other is joined to its right edge and the two pointers swap. The
 * moves are built once by startLandscape, kept retained and run again on every swap.
 */
#include <algorithm>

#include "app/ScreenScale.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/layout/TQLayerJson.h"
#include "game/core/PBase.h"

namespace {

constexpr const char* kLandscapeFile = "food/BG.json";
constexpr float kScrollSpeed = 30.f;  // points per second
constexpr float kOverlap = 1.f;       // points, so no seam shows between the copies

}  // namespace

void PBase::initWindowBg() {
    windowBg = TQLayerJson::create(kLandscapeFile);
    if (!windowBg) return;
    // With the anchor at the top left, the x position is the copy's left edge, which the joining
    // in onWindowBgScrollEnded relies on.
    windowBg->setAnchorPoint({0.f, 1.f});
    windowBg->ignoreAnchorPointForPosition(false);
    addChild(windowBg, -1);

    if (TQBase* copy = windowBg->clone(true, true))
        windowBgNext = dynamic_cast<TQLayer*>(copy->nodeInstance());
    if (windowBgNext) addChild(windowBgNext, -1);
    startLandscape();
}

void PBase::startLandscape() {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size window = director->getWinSize();
    const eng::Vec2 topLeft(0, window.height - director->getVisibleOrigin().y);
    for (TQLayer* copy : {windowBg, windowBgNext}) {
        if (!copy) continue;
        copy->stopAllActions();
        copy->setScale(TO_SCALE_HEIGHT);
        copy->setPosition(topLeft);
        copy->setVisible(copy == windowBg);
    }
    // Comes after the scaling, since landscapeWidth includes the scale, and before the first pass,
    // since releasing old passes stops the copies' actions.
    holdLandscapePasses(window.width, landscapeWidth());
    // A landscape narrower than the window waits out its first pass.
    if (windowBg) windowBg->runAction(landscapePass(std::max(0.f, landscapeWidth() - window.width), true));
}

float PBase::landscapeWidth() const {
    return windowBg ? windowBg->getContentSize().width * windowBg->getScaleX() : 0.f;
}

eng::Action* PBase::landscapePass(float distance, bool thenNext) {
    // Time follows from distance, so both copies move at one speed and stay joined: 900 points
    // take 30 s.
    eng::FiniteTimeAction* move = eng::MoveBy::create(distance / kScrollSpeed, {-distance, 0});
    // Not retaining the station: the passes it holds would hold it. Its destructor stops them.
    eng::FiniteTimeAction* after = thenNext ? static_cast<eng::FiniteTimeAction*>(
                                                  eng::CallFunc::create([this] { onWindowBgScrollEnded(); }))
                                            : eng::Hide::create();
    return eng::Sequence::create({move, after});
}

// The passes belong to a copy, not to a role, because windowBg and windowBgNext trade places. The
// retain keeps an action alive after it has finished, ready for its next run.
void PBase::holdLandscapePasses(float window, float width) {
    releaseLandscapePasses();
    TQLayer* copies[] = {windowBg, windowBgNext};
    for (int i = 0; i < 2; ++i) {
        landscapePasses[i] = {copies[i], landscapePass(width, true), landscapePass(window, false)};
        landscapePasses[i].cross->retain();
        landscapePasses[i].leave->retain();
    }
}

void PBase::releaseLandscapePasses() {
    for (LandscapePasses& passes : landscapePasses) {
        if (passes.copy) passes.copy->stopAllActions();
        if (passes.cross) passes.cross->release();
        if (passes.leave) passes.leave->release();
        passes = {};
    }
}

void PBase::runLandscapePass(TQLayer* copy, bool thenNext) {
    for (const LandscapePasses& passes : landscapePasses) {
        if (passes.copy == copy) copy->runAction(thenNext ? passes.cross : passes.leave);
    }
}

void PBase::onWindowBgScrollEnded() {
    if (!windowBg || !windowBgNext) return;
    const float width = landscapeWidth();
    runLandscapePass(windowBg, false);
    // In a landscape narrower than the window this copy may still be leaving; its pending Hide
    // would make it vanish after the join.
    windowBgNext->stopAllActions();
    // A landscape 3000 wide in a window of 1200 stops at -1800 after 60 s, so the next copy starts
    // at 1199.
    windowBgNext->setPositionX(windowBg->getPositionX() + width - kOverlap);
    windowBgNext->setVisible(true);
    runLandscapePass(windowBgNext, true);
    std::swap(windowBg, windowBgNext);
}
