/*
 * Drives an animation state over a one-bone skeleton and checks both what its listener hears and
 * how far the bone is turned. The fixture's listener turns each notification into a line of text
 * and appends it to a list; a test advances time with update(), then compares and empties that
 * list with take(). Pose checks go through rotationAfterApply(), since update() moves time on and
 * the pose is read after apply(). The animations last one second each, so loop counts and start
 * times can be read straight off the update lengths.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"
#include "tests/support/LogCapture.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace {

using eng::AnimationEventType;

// "still" and "turned" hold the bone at 0 and 90 degrees for one second; "beat" lasts
// one second with events at its start, middle and end.
const char* kDocument = R"({
  "bones": [{"name": "root"}],
  "events": {"e0": {}, "mid": {"int": 4, "float": 2.5, "string": "half"}, "last": {}},
  "animations": {
    "still": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 0}]}}},
    "turned": {"bones": {"root": {"rotate": [{"time": 0, "angle": 90}, {"time": 1, "angle": 90}]}}},
    "beat": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 0}]}},
             "events": [{"time": 0, "name": "e0"}, {"time": 0.5, "name": "mid"}, {"time": 1, "name": "last"}]}
  }
})";

class AnimationStateTest : public ::testing::Test {
protected:
    // Lines read as kind, animation, event name, loop count, track, with parts left out where they
    // say nothing: "start beat", "event beat mid 0", "complete beat 1 track 2". Track 0 is not
    // written, so a line without a track means track 0.
    void SetUp() override {
        state.setListener([this](const eng::AnimationStateEvent& e) {
            // Indexed by the numeric value of the event type, so the order here has to match the
            // order of that enum.
            static const char* const kinds[] = {"start", "end", "complete", "event"};
            std::string line = std::string(kinds[static_cast<int>(e.type)]) + " " + e.animation->getName();
            if (e.type == AnimationEventType::Event) line += " " + e.event->data->name;
            if (e.type == AnimationEventType::Event || e.type == AnimationEventType::Complete) {
                line += ' ';
                line += std::to_string(e.loopCount);
            }
            if (e.trackIndex != 0) {
                line += " track ";
                line += std::to_string(e.trackIndex);
            }
            // The line is stored before the test's own handler runs. A handler that starts another
            // animation thus adds its lines behind the one that triggered it.
            heard.push_back(line);
            if (onHeard) onHeard(e);
        });
    }
    // Leaves the list empty, so the next expectation sees just the lines heard since this call.
    std::vector<std::string> take() { return std::exchange(heard, {}); }
    float rotationAfterApply() {
        state.apply(skeleton);
        return skeleton.getBones()[0].rotation;
    }

    // Must stay above skeleton and state: members are initialised in declaration order, and both
    // are built from *data.
    std::unique_ptr<eng::SkeletonData> data = skeleton_test::readSkeleton(kDocument);
    eng::Skeleton skeleton{*data};
    eng::AnimationState state{*data};
    std::vector<std::string> heard;
    std::function<void(const eng::AnimationStateEvent&)> onHeard;
};

using Lines = std::vector<std::string>;

TEST_F(AnimationStateTest, LoopingEventsFireOncePerCrossingAcrossWrapsAndLongUpdates) {
    state.setAnimation(0, "beat", true);
    EXPECT_EQ(take(), Lines({"start beat"}));
    // An update includes the moment it ends on: going from 0 to 0.5 fires e0 at 0 and mid at 0.5.
    // The next one ends on 1, which is also the start of the second loop, so last, complete and
    // the new loop's e0 come together.
    state.update(0.5f);
    EXPECT_EQ(take(), Lines({"event beat e0 0", "event beat mid 0"}));
    state.update(0.5f);
    EXPECT_EQ(take(), Lines({"event beat last 0", "complete beat 1", "event beat e0 1"}));
    // Runs from 1 to 3.25: mid at 1.5, the wrap at 2, mid at 2.5, the wrap at 3. Complete carries
    // the number of loops finished, events the number of the loop they belong to, counted from 0.
    state.update(2.25f);
    EXPECT_EQ(take(), Lines({"event beat mid 1", "event beat last 1", "complete beat 2", "event beat e0 2",
                             "event beat mid 2", "event beat last 2", "complete beat 3", "event beat e0 3"}));
    state.update(0.f);
    EXPECT_EQ(take(), Lines{});
    // The time of a looping entry keeps growing and is not wrapped to the animation's length.
    EXPECT_FLOAT_EQ(state.getCurrent(0)->getTime(), 3.25f);
}

TEST_F(AnimationStateTest, EventsCarryTheirValuesAndANonLoopingAnimationCompletesOnce) {
    const eng::Event* mid = nullptr;
    onHeard = [&](const eng::AnimationStateEvent& e) {
        if (e.type == AnimationEventType::Event && e.event->data->name == "mid") mid = e.event;
    };
    // Using track 2 first makes the count 3 and leaves the lower tracks empty, which is why track
    // 1 gives null below.
    state.setAnimation(2, "beat", false);
    state.update(3.f);
    EXPECT_EQ(take(), Lines({"start beat track 2", "event beat e0 0 track 2", "event beat mid 0 track 2",
                             "event beat last 0 track 2", "complete beat 1 track 2"}));
    ASSERT_TRUE(mid);
    EXPECT_EQ(mid->intValue, 4);
    EXPECT_FLOAT_EQ(mid->floatValue, 2.5f);
    EXPECT_EQ(mid->stringValue, "half");
    state.update(1.f);
    EXPECT_EQ(take(), Lines{});
    EXPECT_EQ(state.getTrackCount(), 3);
    EXPECT_EQ(state.getCurrent(1), nullptr);
}

TEST_F(AnimationStateTest, MixingCrossFadesOverTheMixDuration) {
    ASSERT_TRUE(state.getData().setMix("still", "turned", 0.5f));
    state.setAnimation(0, "still", true);
    state.update(0.1f);
    EXPECT_FLOAT_EQ(rotationAfterApply(), 0.f);
    eng::TrackEntry* turned = state.setAnimation(0, "turned", true);
    // The old animation's end is announced when the mix begins, although it still shapes the pose
    // until the mix is over.
    EXPECT_EQ(take(), Lines({"start still", "end still", "start turned"}));
    EXPECT_FLOAT_EQ(turned->getMixDuration(), 0.5f);
    ASSERT_TRUE(turned->getMixingFrom());
    // Halfway through the 0.5 second mix the pose is 0.5 * 90 = 45 degrees; after 0.375 seconds it
    // is 0.75 * 90 = 67.5.
    state.update(0.25f);
    EXPECT_NEAR(rotationAfterApply(), 45.f, 1e-4f);
    state.update(0.125f);
    EXPECT_NEAR(rotationAfterApply(), 90.f * 0.75f, 1e-3f);
    state.update(0.125f);
    EXPECT_EQ(turned->getMixingFrom(), nullptr);
    EXPECT_NEAR(rotationAfterApply(), 90.f, 1e-4f);
    // The other way has no mix of its own: the default (none) cuts at once.
    state.setAnimation(0, "still", true);
    EXPECT_EQ(state.getCurrent(0)->getMixingFrom(), nullptr);
    // A pair's own mix wins over the default: still to turned keeps 0.5, while turned to beat has
    // none and gets 0.2.
    state.getData().setDefaultMix(0.2f);
    EXPECT_FLOAT_EQ(state.setAnimation(0, "turned", false)->getMixDuration(), 0.5f);
    EXPECT_FLOAT_EQ(state.setAnimation(0, "beat", false)->getMixDuration(), 0.2f);
}

TEST_F(AnimationStateTest, QueuedAnimationsStartAfterTheirDelay) {
    struct Case {
        const char* name;
        bool currentLoops;
        float playedBefore;  // of the current entry when the next is queued
        float delay;
        float expectedStart;  // in the current entry's time
    };
    // A positive delay counts from the start of the current entry; zero or less counts back from
    // the end of its loop in progress. After 1.5 seconds of looping that end is 2, so a delay of
    // -0.25 gives 1.75. A result before the start becomes 0.
    const Case cases[] = {
        {"after the end", false, 0.f, 0.f, 1.f},
        {"before the end", false, 0.f, -0.25f, 0.75f},
        {"positive delay", false, 0.f, 0.3f, 0.3f},
        {"end of the loop in progress", true, 1.5f, 0.f, 2.f},
        {"back from the loop end", true, 1.5f, -0.25f, 1.75f},
        {"not before the start", false, 0.f, -5.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.clearTracks();
        state.setAnimation(0, "beat", c.currentLoops);
        state.update(c.playedBefore);
        eng::TrackEntry* queued = state.addAnimation(0, "turned", false, c.delay);
        ASSERT_TRUE(queued);
        EXPECT_FLOAT_EQ(queued->getDelay(), c.expectedStart);
        if (c.expectedStart > 0.f) {
            // Stops 0.01 seconds short of the start, so the step of 0.02 below lands 0.01 seconds
            // into the queued entry. With an expected start of 0 this is skipped and the queued
            // entry gets the full 0.02.
            state.update(c.expectedStart - c.playedBefore - 0.01f);
            EXPECT_EQ(state.getCurrent(0)->getAnimation()->getName(), "beat");
        }
        state.update(0.02f);
        ASSERT_EQ(state.getCurrent(0), queued);
        EXPECT_NEAR(queued->getTime(), c.expectedStart > 0.f ? 0.01f : 0.02f, 1e-4f);
    }
}

TEST_F(AnimationStateTest, ALongUpdateRunsThroughTheQueueInOrder) {
    state.setAnimation(0, "still", false);
    state.addAnimation(0, "beat", false, 0.f);
    state.addAnimation(0, "turned", true, 0.f);
    // The first two entries use one second each and the time left over passes to the next: 2.5 - 1
    // - 1 = 0.5 seconds of "turned".
    state.update(2.5f);
    EXPECT_EQ(take(), Lines({"start still", "complete still 1", "end still", "start beat", "event beat e0 0",
                             "event beat mid 0", "event beat last 0", "complete beat 1", "end beat",
                             "start turned"}));
    EXPECT_NEAR(state.getCurrent(0)->getTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(rotationAfterApply(), 90.f, 1e-4f);
}

TEST_F(AnimationStateTest, ListenersMayStartAnimationsWhileBeingNotified) {
    onHeard = [&](const eng::AnimationStateEvent& e) {
        if (e.type == AnimationEventType::Complete && e.animation->getName() == "still") {
            state.setAnimation(0, "beat", true);
        }
    };
    state.setAnimation(0, "still", false);
    // "still" completes at 1, but the remaining 0.2 seconds are not given to the animation set by
    // the handler: its event at time 0 is heard in the next update.
    state.update(1.2f);
    EXPECT_EQ(take(), Lines({"start still", "complete still 1", "end still", "start beat"}));
    EXPECT_EQ(state.getCurrent(0)->getAnimation()->getName(), "beat");
    state.update(0.1f);
    EXPECT_EQ(take(), Lines({"event beat e0 0"}));
}

TEST_F(AnimationStateTest, TracksApplyInOrderAndClearWithAnEnd) {
    state.setAnimation(0, "turned", true);
    state.setAnimation(1, "still", true);
    state.update(0.1f);
    // Both tracks set the same bone. The higher track is applied later and overrides the 90
    // degrees of track 0, which show again once track 1 is cleared.
    EXPECT_FLOAT_EQ(rotationAfterApply(), 0.f);
    state.clearTrack(1);
    EXPECT_EQ(state.getCurrent(1), nullptr);
    EXPECT_FLOAT_EQ(rotationAfterApply(), 90.f);
    state.clearTracks();
    EXPECT_EQ(take(), Lines({"start turned", "start still track 1", "end still track 1", "end turned"}));
    EXPECT_EQ(state.getTrackCount(), 0);
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
    state.setTimeScale(2.f);
    eng::TrackEntry* entry = state.setAnimation(0, "beat", true);
    entry->setTimeScale(0.5f);
    // 0.25 seconds times 2 for the state times 0.5 for the entry leaves 0.25.
    state.update(0.25f);
    EXPECT_FLOAT_EQ(entry->getTime(), 0.25f);
}

TEST_F(AnimationStateTest, UnknownNamesAndBadTracksLogAndReturnNull) {
    LogCapture log;
    EXPECT_EQ(state.setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state.addAnimation(0, "fly", true, 0.f), nullptr);
    EXPECT_EQ(state.setAnimation(-1, "beat", true), nullptr);
    // kMaxTracks is a count, so it is itself the first index out of range.
    EXPECT_EQ(state.setAnimation(eng::AnimationState::kMaxTracks, "beat", true), nullptr);
    EXPECT_FALSE(state.getData().setMix("beat", "fly", 1.f));
    EXPECT_EQ(state.getCurrent(7), nullptr);
    state.clearTrack(7);
    // One line for each of the four refused animations and one for the refused mix. Asking for or
    // clearing a track that does not exist is quiet.
    EXPECT_EQ(log.getLines().size(), 5u);
    EXPECT_NE(log.count("AnimationState: no animation named fly"), 0u);
    EXPECT_EQ(state.getTrackCount(), 0);
}

}  // namespace
