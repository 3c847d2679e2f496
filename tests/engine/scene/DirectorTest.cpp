/*
 * Steps a director frame by frame on the fixture's manual clock and checks when scene changes take
 * effect, what pausing and stopping hold back, how the design size maps to the frame, and what
 * shutdown leaves behind. A scene change is only a request until the next frame, so a test asks,
 * steps, and then reads a draw hook or the journal that the probe scenes write to. Timing checks
 * rest on fixed steps of 1/60 s, which makes tick counts and positions exact enough to state as
 * numbers.
 */
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionFade.h"
#include "tests/engine/scene/DirectorFixture.h"
#include "tests/engine/scene/LifecycleProbe.h"

using namespace eng;

namespace {

// The scheduler reaches onTick through a selector, so ticks counts the timer calls that really got
// through to the node.
class Counter : public Node {
public:
    static Counter* create() { return createAutoreleased<Counter>(); }
    void onTick(float) { ++ticks; }
    int ticks = 0;
};

}  // namespace

class DirectorTest : public DirectorFixture {
protected:
    Journal journal;  // outlives the tear-down, which still reports exits
};

TEST_F(DirectorTest, ASceneRunsFromTheNextFrameAndIsDrawnEveryFrame) {
    std::vector<Scene*> drawn;
    director->setDrawHook([&](Scene* scene) { drawn.push_back(scene); });
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    // The request alone leaves no running scene; the first stepped frame puts it in place.
    EXPECT_EQ(director->getRunningScene(), nullptr);
    stepFrames(2);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    // Two frames give two draws, so the frame that starts the scene already draws it.
    EXPECT_EQ(drawn, (std::vector<Scene*>{scene, scene}));
    EXPECT_EQ(director->getTotalFrames(), 2u);
    EXPECT_EQ(scene->getContentSize(), director->getWinSize());
}

TEST_F(DirectorTest, ReplacingAtOnceExitsTheOldSceneBeforeTheNewOneEnters) {
    director->runWithScene(ProbeScene::create("old", &journal));
    stepFrames(1);
    // Drops what the old scene wrote while entering, so the comparison below sees the swap alone.
    journal.clear();
    director->replaceScene(ProbeScene::create("new", &journal));
    EXPECT_TRUE(journal.empty());  // the change waits for the next frame
    stepFrames(1);
    // The old scene is taken through cleanup before the new one hears anything, so the two never
    // run side by side in a plain replacement.
    EXPECT_EQ(journal, (Journal{"old.exitStart", "old.exit", "old.cleanup", "new.enter", "new.enterDone"}));
}

TEST_F(DirectorTest, ASceneChangeAskedForByATimerHappensBeforeThatFrameIsDrawn) {
    Scene* first = runScene();
    Scene* second = Scene::create();
    // The extra reference keeps the scene valid until the timer hands it over and through the
    // comparisons in the draw hook. It is given back at the end, or the tear-down count would not
    // balance.
    second->retain();
    int frameOfChange = -1;
    // Interval 0 and repeat 0 make this a single call in the very next frame.
    first->getScheduler()->schedule([&](float) { director->replaceScene(second); }, first, "switch", 0.f, 0,
                                    0.f, false);
    director->setDrawHook([&](Scene* scene) {
        // Only the first draw of the second scene is recorded; later draws find frameOfChange
        // already set.
        if (scene == second && frameOfChange < 0)
            frameOfChange = static_cast<int>(director->getTotalFrames());
    });
    stepFrames(1);
    // The frame in runScene() brought the count to 1, and the hook still reads 1 while the next
    // frame is drawn. The new scene is therefore drawn in the same frame whose timer asked for it.
    EXPECT_EQ(frameOfChange, 1);
    second->release();
}

TEST_F(DirectorTest, PauseFreezesTimersAndActionsButKeepsDrawing) {
    Scene* scene = runScene();
    Counter* node = Counter::create();
    scene->addChild(node);
    node->schedule(schedule_selector(Counter::onTick));
    // 60 points in one second is one point per 1/60 s frame, so ten frames after the resume should
    // give x = 10.
    node->runAction(MoveBy::create(1.f, {60, 0}));
    int draws = 0;
    director->setDrawHook([&](Scene*) { ++draws; });

    director->pause();
    stepFrames(10);
    EXPECT_EQ(node->ticks, 0);
    EXPECT_EQ(node->getPositionX(), 0.f);
    EXPECT_EQ(draws, 10);
    director->resume();
    stepFrames(10);
    EXPECT_EQ(node->ticks, 10);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-3f);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFramesWhileTheClockMoves) {
    runScene();
    uint64_t frames = director->getTotalFrames();
    int64_t before = Clock::nowMillis();
    director->stopAnimation();
    // The clock still advances although no frame is counted: 60 steps of 1/60 s must add up to
    // exactly 1000 ms. Cutting each step to 16 ms would give only 960.
    stepFrames(60);
    director->mainLoop();
    EXPECT_EQ(director->getTotalFrames(), frames);
    EXPECT_EQ(Clock::nowMillis() - before, 1000);

    director->startAnimation();
    director->mainLoop();
    EXPECT_EQ(director->getDeltaTime(), 0.f);  // the time away is not one long frame
    Clock::advanceMillis(20);
    director->mainLoop();
    EXPECT_NEAR(director->getDeltaTime(), 0.02f, 1e-6f);
    // Both mainLoop() calls after the restart count as frames, including the first one with its
    // delta of zero.
    EXPECT_EQ(director->getTotalFrames(), frames + 2);
}

TEST_F(DirectorTest, DesignResolutionAnswersTheViewGeometry) {
    director->setFrameSize(1136, 640);
    director->setDesignResolutionSize(1024, 768, ResolutionPolicy::NoBorder);
    EXPECT_EQ(director->getWinSize(), Size(1024, 768));
    EXPECT_EQ(director->getFrameSize(), Size(1136, 640));
    // NoBorder takes the larger scale, 1136 / 1024 = 1.109375. The frame then shows 640 / 1.109375
    // = 576.901 design points of height, starting at (768 - 576.901) / 2 = 95.549. The viewport is
    // 852 pixels high and hangs over by (640 - 852) / 2 = -106.
    EXPECT_NEAR(director->getVisibleSize().height, 576.901f, 1e-2f);
    EXPECT_NEAR(director->getVisibleOrigin().y, 95.549f, 1e-2f);
    EXPECT_NEAR(director->getScaleX(), 1136.f / 1024, 1e-5f);
    EXPECT_NEAR(director->getViewport().origin.y, -106.f, 1e-2f);
    Vec2 centre = director->convertToDesign({568, 320});
    EXPECT_NEAR(centre.x, 512, 1e-3f);
    EXPECT_NEAR(centre.y, 384, 1e-3f);

    // A zero width is turned down as a whole, so the policy passed with it must not stick either.
    director->setDesignResolutionSize(0, 768, ResolutionPolicy::ShowAll);  // refused
    EXPECT_EQ(director->getResolutionPolicy(), ResolutionPolicy::NoBorder);
}

TEST_F(DirectorTest, ShuttingDownInTheMiddleOfEverythingLeavesNothingAlive) {
    Scene* scene = ProbeScene::create("scene", &journal);
    director->runWithScene(scene);
    stepFrames(1);
    for (int i = 0; i < 20; ++i) {
        Counter* node = Counter::create();
        node->addChild(Node::create());
        scene->addChild(node);
        // Timers and endless actions are left active on purpose, since a scheduled target is
        // retained and would stay alive if shutdown missed one.
        node->schedule(schedule_selector(Counter::onTick), 0.5f);
        node->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(1, {5, 0}), DelayTime::create(1), CallFuncN::create([](Node*) {}), nullptr)));
    }
    director->replaceScene(TransitionFade::create(1.f, ProbeScene::create("next", &journal)));
    // Twenty frames are a third of a second, so the one-second fade is still under way and both
    // scenes are in play.
    stepFrames(20);
    // What the scenes wrote up to here is dropped, leaving only the calls that end() causes.
    journal.clear();
    director->end();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    // The fade was cut short: both scenes leave with it.
    EXPECT_EQ(journal,
              (Journal{"scene.exit", "next.exitStart", "next.exit", "scene.cleanup", "next.cleanup"}));
    // The fixture checks that no engine object outlives the director.
}
