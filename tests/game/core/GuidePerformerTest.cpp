/*
 * Drives a queue of guide stages by hand and checks when it moves on. Launching enters the first
 * stage; after that either enough update time ends a timed stage or the station forces the next
 * one. A command puts a hand and a touch window on the station, provided learn mode is on and it
 * was given them. The index runs from -1 before the launch to the stage count once the last stage
 * is over.
 */
#include "game/core/GuidePerformer.h"

#include <gtest/gtest.h>

#include "framework/node/TQSprite.h"
#include "game/core/GuideStageCommand.h"
#include "game/core/LearnTouchAreaLayer.h"
#include "game/core/StationProgress.h"
#include "tests/game/core/support/CoreFixture.h"
#include "tests/game/core/support/LearnStation.h"

namespace {

using eng::Vec2;
using yumbly::test::LearnStation;
using yumbly::test::TouchDriver;

// Counts what the performer asks of a stage.
class CountingStage : public GuideStage {
public:
    // Points at counters owned by the test, so both stages add to the same totals and the test
    // need not reach into a stage it has handed over.
    CountingStage(int* enters, int* exits) : GuideStage(nullptr), m_enters(enters), m_exits(exits) {}
    void onEnter() override { ++*m_enters; }
    void onUpdate(float) override {}
    void onExit() override { ++*m_exits; }

private:
    int* m_enters;
    int* m_exits;
};

class GuidePerformerTest : public yumbly::test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        station = place(LearnStation::create(), {0, 0});
    }
    // A command with a window and a gesture.
    GuideStageCommand* command(float existTime) {
        // Both structures live on this stack frame, which works because generate copies them;
        // CommandsCopyTheirWindowAndGesture holds it to that.
        touchLimit limit{{300, 300}, 1.f, 1.f};
        touchMoveAnimtion move;
        move({300, 300}, {600, 300});
        return GuideStageCommand::generate(station, &limit, &move, existTime);
    }
    void updateFor(float seconds) {
        // The small margin keeps float rounding from adding a frame when the summed steps land
        // just short of the wanted time.
        for (float t = 0.f; t < seconds - 1e-4f; t += TouchDriver::kFrame)
            performer.update(TouchDriver::kFrame);
    }
    // The hand is null until a stage has needed it, so null counts as not shown.
    bool handShown() const { return station->getLearnHand() && station->getLearnHand()->isVisible(); }
    bool maskShown() const {
        return station->getLearnTouchArea() && station->getLearnTouchArea()->isVisible();
    }

    LearnStation* station = nullptr;
    GuidePerformer performer;
};

TEST_F(GuidePerformerTest, StagesWithoutTimeWaitForTheStationAndTimedOnesEndByThemselves) {
    performer.registStage(command(-1.f));
    performer.registStage(command(1.f));
    EXPECT_EQ(performer.getCurrentIndex(), -1);
    EXPECT_FALSE(performer.isCompleted()) << "not under way before launch";

    performer.launch();
    EXPECT_TRUE(handShown());
    EXPECT_TRUE(maskShown());
    updateFor(30.f);
    EXPECT_EQ(performer.getCurrentIndex(), 0) << "-1 stays until the station moves on";

    performer.forceDoNextStage();
    EXPECT_EQ(performer.getCurrentIndex(), 1);
    updateFor(0.95f);
    EXPECT_EQ(performer.getCurrentIndex(), 1);
    // Completed means standing on the last stage, here index 1 of two. It turns false again once
    // the index has moved past the end.
    EXPECT_TRUE(performer.isCompleted());
    updateFor(0.1f);
    EXPECT_EQ(performer.getCurrentIndex(), 2) << "a stage of 1 s ends after 1 s of updates";
    EXPECT_FALSE(performer.isCompleted());

    // This steps the engine's frames rather than the performer, which gives the hiding time to
    // finish before visibility is read.
    TouchDriver::stepSeconds(0.5f);
    EXPECT_FALSE(handShown()) << "the last stage's exit hides hand and window";
    EXPECT_FALSE(maskShown());
    performer.forceDoNextStage();
    performer.update(1.f);
    EXPECT_EQ(performer.getCurrentIndex(), 2) << "past the end nothing moves";
}

TEST_F(GuidePerformerTest, OutsideLearnModeCommandsShowNothingAndNeverTimeOut) {
    StationProgress::setLearnMode(LearnStation::kSceneNo, false);
    performer.registStage(command(0.5f));
    performer.registStage(command(-1.f));
    performer.launch();
    // Two seconds are four times the first stage's 0.5 s, yet its time does not run outside learn
    // mode.
    updateFor(2.f);
    EXPECT_EQ(performer.getCurrentIndex(), 0);
    EXPECT_EQ(station->getLearnHand(), nullptr);
    EXPECT_EQ(station->getLearnTouchArea(), nullptr);
    performer.forceDoNextStage();
    EXPECT_EQ(performer.getCurrentIndex(), 1) << "the station still moves on by itself";
}

TEST_F(GuidePerformerTest, AStageWithoutWindowOrGestureShowsNeither) {
    performer.registStage(GuideStageCommand::generate(station, nullptr, nullptr, -1.f));
    performer.launch();
    EXPECT_EQ(station->getLearnHand(), nullptr);
    EXPECT_EQ(station->getLearnTouchArea(), nullptr);
}

TEST_F(GuidePerformerTest, EntersAndExitsEachStageOnceAndClearsThemAll) {
    int enters = 0, exits = 0;
    performer.launch();  // nothing registered: nothing happens
    EXPECT_FALSE(performer.isCompleted());

    performer.registStage(new CountingStage(&enters, &exits));
    performer.registStage(new CountingStage(&enters, &exits));
    // A null stage is dropped, so the count stays at two.
    performer.registStage(nullptr);
    EXPECT_EQ(performer.getStageCount(), 2);
    performer.launch();
    performer.forceDoNextStage();
    // Moving past the end still exits the last stage, which makes the second of the two exits.
    performer.forceDoNextStage();
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(exits, 2);

    performer.clearAllStage();
    EXPECT_EQ(performer.getStageCount(), 0);
    EXPECT_FALSE(performer.isCompleted());
}

TEST_F(GuidePerformerTest, CommandsCopyTheirWindowAndGesture) {
    touchLimit limit{{300, 300}, 1.f, 1.f};
    touchMoveAnimtion move;
    move({300, 300}, {600, 300});
    GuideStageCommand* stage = GuideStageCommand::generate(station, &limit, &move, -1.f);
    // Changes the originals between generate and launch. A stage that had kept pointers to them
    // would show these later values instead of 300, 300.
    limit.centre = {900, 700};
    move({0, 0}, {0, 0});
    performer.registStage(stage);
    performer.launch();
    EXPECT_EQ(station->getLearnTouchArea()->getPosition(), (Vec2{300, 300}));
    EXPECT_EQ(station->getLearnHand()->getPosition(), (Vec2{300, 300}));
}

}  // namespace
