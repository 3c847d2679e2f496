/*
 * Drives the whole application without a window, from launch through splash, resizing and
 * background trips to shutdown. The fixture puts a headless GL context, a manual clock and a
 * 1024x768 frame in place before launch() creates the app. Two kinds of time are moved separately:
 * run() steps frames for timers and transitions, while awayFor() advances the clock between
 * leaving and returning. The director, caches and scale factor are global, so teardown has to
 * reset what later tests would otherwise inherit.
 */
#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "app/GameApplicationTimer.h"
#include "app/IDailyBonus.h"
#include "app/PlaceholderScene.h"
#include "app/ScreenScale.h"
#include "app/Splash.h"
#include "app/bridge/TQUtilsTimer.h"
#include "app/utils/TQUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionScene.h"
#include "tests/app/support/AppServicesFixture.h"
#include "tests/support/HeadlessGLFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// A screen that counts its daily-bonus checks.
class BonusLayer : public eng::Layer, public IDailyBonus {
public:
    // Autoreleased, so a layer not added to a scene goes when the pool is cleared.
    static BonusLayer* create() { return eng::createAutoreleased<BonusLayer>(); }
    void checkDailyBonus() override { ++checks; }
    int checks = 0;
};

class GameApplicationTest : public AppServicesFixture {
protected:
    void SetUp() override {
        AppServicesFixture::SetUp();
        // Without a usable context the test is skipped here, before the director is touched.
        // TearDown still runs after a skip, with m_app empty.
        eng::HeadlessGLContext* context = yumbly::test::HeadlessGLFixture::context();
        if (!context || !context->makeCurrent()) GTEST_SKIP() << "no headless EGL context";
        eng::Clock::useManual(1'000'000);
        eng::Director::getInstance()->setFrameSize(1024, 768);
    }
    void TearDown() override {
        // The app goes first, while the director it works with still exists. The pool is cleared
        // after the director, so objects autoreleased during its shutdown are freed too.
        m_app.reset();
        eng::Director::destroyInstance();
        eng::AutoreleasePool::current().clear();
        eng::Clock::useWall();
        // A global that launching and resizing change; 1 is the value for the fixture's 4:3 frame.
        TO_SCALE_HEIGHT = 1.f;
        AppServicesFixture::TearDown();
    }
    void launch() {
        // On a repeated launch the new app is constructed before the old one is destroyed.
        // ASSERT_TRUE leaves this helper alone, not the calling test.
        m_app = std::make_unique<GameApplication>();
        ASSERT_TRUE(m_app->applicationDidFinishLaunching());
    }
    static void run(float seconds) {
        // Fixed steps of 1/60 s, at least one for any positive time: run(1.f / 60.f) plays exactly
        // one frame.
        for (float t = 0.f; t < seconds; t += 1.f / 60.f) eng::Director::getInstance()->stepFrame(1.f / 60.f);
    }
    static eng::Scene* running() { return eng::Director::getInstance()->getRunningScene(); }
    bool resumeTimerScheduled() const {
        return eng::Director::getInstance()->getScheduler()->isScheduled(
            schedule_selector(GameApplicationTimer::onSessionResumeTimer), m_app->getTimer());
    }
    // Away for `millis` and back.
    void awayFor(int64_t millis) {
        // No frame is stepped while away, so the absence is visible through the clock and not
        // through the scheduler.
        m_app->applicationDidEnterBackground();
        eng::Clock::advanceMillis(static_cast<double>(millis));
        m_app->applicationWillEnterForeground();
    }

    std::unique_ptr<GameApplication> m_app;
};

TEST_F(GameApplicationTest, SplashFadesToTheNextScene) {
    launch();
    EXPECT_EQ(TQUtils::getEffectCount(), 42);
    run(1.f / 60.f);
    ASSERT_NE(running(), nullptr);
    EXPECT_NE(dynamic_cast<Splash*>(running()->getChildren().front()), nullptr);
    // After about six more frames the running scene is the transition itself; the 0.6 s that
    // follow are enough for it to finish and hand over to the next scene.
    run(0.1f);
    EXPECT_NE(dynamic_cast<eng::TransitionScene*>(running()), nullptr);
    run(0.6f);
    EXPECT_EQ(running()->getName(), PlaceholderScene::kName);
}

TEST_F(GameApplicationTest, OverlayScaleFollowsTheScreenShape) {
    struct Case {
        float width, height, expected;
    };
    // The expected scale is 4:3 divided by the screen's own ratio, but at most 1. For 1920x1080
    // that is 1.333 / 1.778 = 0.75, while portrait screens stay at 1. 1366x768 gives 0.7496, which
    // is why the comparison has a tolerance.
    const Case cases[] = {{1024, 768, 1.f},  {2048, 1536, 1.f}, {1920, 1080, 0.75f},
                          {1366, 768, 0.75f}, {600, 800, 1.f},   {768, 1024, 1.f}};
    for (const Case& c : cases) {
        eng::Director::getInstance()->setFrameSize(c.width, c.height);
        launch();
        EXPECT_NEAR(TO_SCALE_HEIGHT, c.expected, 0.002f) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(TO_SCALE_WIDTH, 1.f);
    }
}

// Counts the screen-fit notifications.
class FitListener : public eng::Ref {
public:
    void onFitChanged(eng::Ref*) { ++heard; }
    int heard = 0;
};

TEST_F(GameApplicationTest, ANewWindowSizeFitsTheViewAgainAndTellsTheScreen) {
    launch();
    // Created with new, so the test holds a reference of its own and gives it back at the end,
    // after the observer has been removed.
    auto* listener = new FitListener();
    eng::NotificationCenter::getInstance()->addObserver(
        listener, callfuncO_selector(FitListener::onFitChanged), kScreenFitChangedNotification);
    struct Case {
        int width, height;
        float overlayScale;
        float visibleHeight;
        int notifications;  // in all so far
    };
    // The rows build on each other, since the app is launched once and the count keeps rising. On
    // a wide screen the 1024 units of width stay and the height shrinks: 1024 * 1080 / 1920 = 576.
    const Case cases[] = {
        {1920, 1080, 0.75f, 576.f, 1},
        {1920, 1080, 0.75f, 576.f, 1},  // the same size again: nothing to do
        {600, 800, 1.f, 768.f, 2},      // portrait: the whole design with bars
        {0, 800, 1.f, 768.f, 2},        // a minimised window has no size to fit
        {1024, 768, 1.f, 768.f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        m_app->applicationScreenSizeChanged(c.width, c.height);
        EXPECT_NEAR(TO_SCALE_HEIGHT, c.overlayScale, 1e-4f);
        EXPECT_NEAR(eng::Director::getInstance()->getVisibleSize().height, c.visibleHeight, 0.01f);
        EXPECT_EQ(listener->heard, c.notifications);
    }
    eng::NotificationCenter::getInstance()->removeAllObservers(listener);
    listener->release();
}

TEST_F(GameApplicationTest, FirstRunFlagIsClearedTwoSecondsAfterStart) {
    launch();
    // The two checks lie at about 1.9 s and 2.1 s, on either side of the two-second timer.
    run(1.9f);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("isFirstRunAfterInstall", true));
    run(0.2f);
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("isFirstRunAfterInstall", true));
    EXPECT_EQ(storedInteger("isFirstRunAfterInstall", -1), -1);  // stored as a bool
}

TEST_F(GameApplicationTest, BackgroundStopsFramesAndForegroundRestartsThem) {
    launch();
    run(1.f);
    m_app->applicationDidEnterBackground();
    eng::Director* director = eng::Director::getInstance();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(director->isPaused());
    m_app->applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_FALSE(director->isPaused());
}

TEST_F(GameApplicationTest, GoingToTheBackgroundWritesSettingsChangesStillPending) {
    launch();
    eng::UserDefault::getInstance()->setIntegerForKey("gold", 321);
    // The test flushes nothing itself, so a stored 321 has to come from this call.
    m_app->applicationDidEnterBackground();
    EXPECT_EQ(storedInteger("gold", -1), 321);
}

TEST_F(GameApplicationTest, ShortAbsenceOnlyLogs) {
    launch();
    // Runs past the two-second timer of the start, so it cannot mix with what the return does. The
    // log capture begins after that.
    run(2.5f);
    LogCapture log;
    // One millisecond under the limit. The next test uses exactly 30000, which already counts as a
    // long absence.
    awayFor(29'999);
    EXPECT_EQ(log.count("TQUtils: applicationWillEnterForeground: session resume less than: 30000"), 1u);
    EXPECT_FALSE(resumeTimerScheduled());
}

TEST_F(GameApplicationTest, ThirtySecondsAwayStartsASessionResumeTwoSecondsLater) {
    launch();
    run(2.5f);
    LogCapture log;
    awayFor(30'000);
    EXPECT_EQ(log.count("session resume less than"), 0u);
    EXPECT_TRUE(resumeTimerScheduled());
    run(1.9f);
    EXPECT_TRUE(resumeTimerScheduled());
    // 2.1 s after the return the timer has run and is no longer scheduled, so it fires once and
    // does not repeat.
    run(0.2f);
    EXPECT_FALSE(resumeTimerScheduled());
}

TEST_F(GameApplicationTest, EveryReturnChecksTheDailyBonusOfTheFirstChild) {
    launch();
    run(1.f);
    eng::Scene* scene = eng::Scene::create();
    BonusLayer* bonus = BonusLayer::create();
    scene->addChild(bonus);
    TQUtils::showScene(scene, 0);
    run(1.f / 60.f);
    EXPECT_EQ(running(), scene);  // no transition for a duration of 0
    // A short and a long absence each count, which makes two checks.
    awayFor(10);
    awayFor(60'000);
    EXPECT_EQ(bonus->checks, 2);
    BonusLayer* behind = BonusLayer::create();
    // The lower z-order sorts it before the first layer. From here on it alone is asked, and the
    // old layer's count stays at 2.
    scene->addChild(behind, -1);  // now the first child
    awayFor(10);
    EXPECT_EQ(bonus->checks, 2);
    EXPECT_EQ(behind->checks, 1);
}

// The scene tree, timers and caches dropped: what is still alive was leaked.
int objectsAliveAfterCleanup() {
    // The scene tree and the pool let go of their references first, so that nothing there keeps
    // cached objects alive once the caches are dropped.
    eng::Director::getInstance()->end();
    eng::AutoreleasePool::current().clear();
    eng::SpriteFrameCache::destroyInstance();
    eng::BMFontConfiguration::purgeCache();
    eng::TextureCache::destroyInstance();
    eng::GLProgramCache::destroyInstance();
    return eng::Ref::liveObjectCount();
}

TEST_F(GameApplicationTest, EndingTheAppLeavesNothingOfItsOwnAlive) {
    // An instance left over from an earlier test would otherwise be part of the starting count.
    TQUtilsTimer::destroyInstance();
    int before = objectsAliveAfterCleanup();
    launch();
    // Long enough for the splash, its transition and the two-second start timer to have come and
    // gone.
    run(2.5f);
    m_app.reset();
    EXPECT_EQ(objectsAliveAfterCleanup(), before);
}

}  // namespace
