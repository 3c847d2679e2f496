/*
 * Delays the session work by two seconds and then runs it once. Each start method only books its
 * callback with the scheduler, and the callback calls the marketing hooks; the start-up one also
 * clears the first-run flag.
 */
#include "app/GameApplicationTimer.h"

#include "app/MarketingHooks.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

constexpr float kSessionDelaySeconds = 2.f;

void scheduleOnce(eng::SEL_SCHEDULE selector, eng::Ref* target) {
    // The repeat count 0 makes the callback run a single time after the delay.
    eng::Director::getInstance()->getScheduler()->schedule(selector, target, 0.f, 0, kSessionDelaySeconds,
                                                           false);
}

}  // namespace

void GameApplicationTimer::sessionStart() {
    scheduleOnce(schedule_selector(GameApplicationTimer::onSessionStartTimer), this);
}

void GameApplicationTimer::sessionResume() {
    scheduleOnce(schedule_selector(GameApplicationTimer::onSessionResumeTimer), this);
}

void GameApplicationTimer::onSessionStartTimer(float) {
    MarketingHooks::loadMoreGamesData();
    MarketingHooks::showRatingPrompt();
    MarketingHooks::prepareInterstitial();
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // A missing flag reads as true, so a fresh install enters here once; the flush writes the
    // change out at once.
    if (store->getBoolForKey("isFirstRunAfterInstall", true)) {
        store->setBoolForKey("isFirstRunAfterInstall", false);
        store->flush();
    }
}

void GameApplicationTimer::onSessionResumeTimer(float) {
    MarketingHooks::loadMoreGamesData();
    MarketingHooks::showRatingPrompt();
}
