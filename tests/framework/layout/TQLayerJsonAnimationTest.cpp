/*
 * Plays timelines of JSON layouts and checks where the animated widgets stand after a counted
 * number of frames. The string builders nest key frames into tracks, tracks into animations and
 * animations into one fixed layout, which the fixture writes to disk, loads and puts on the
 * running scene. A timeline moves only while frames are stepped, so tests play first, step next
 * and look last. One table pairs tween types with easing curves and serves both the sample
 * layout's test and the tests that drive single steps without a layer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Easing.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "framework/layout/Json.h"
#include "framework/layout/TQJsonTween.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "tests/support/LogCapture.h"

namespace yumbly::test {
namespace {

// A key frame as the layout editor writes it; `more` adds members (",\"tweenType\":3").
std::string frame(int id, float x, float y, const std::string& more = "") {
    // `more` is pasted in as it is, so it has to start with a comma. Without it the frame has only
    // an id and a position and leaves rotation, scale, opacity and tween type to the loader's
    // defaults.
    return "{\"frameid\":" + std::to_string(id) + ",\"positionx\":" + std::to_string(x) +
           ",\"positiony\":" + std::to_string(y) + more + "}";
}

// An empty `frames` gives an empty actionframelist, which the test of skipped tracks uses. `tag`
// becomes the ActionTag, which decides which running tracks on a widget replace each other.
std::string track(const std::string& widget, const std::vector<std::string>& frames, int tag = 0) {
    std::string list;
    for (const std::string& f : frames) list += (list.empty() ? "" : ",") + f;
    return "{\"name\":\"" + widget + "\",\"ActionTag\":" + std::to_string(tag) + ",\"actionframelist\":[" +
           list + "]}";
}

// `more` goes between the name and the node list and carries members such as loop or unittime.
// Where unittime is left out, ten frame ids last one second in these tests.
std::string animation(const std::string& name, const std::vector<std::string>& tracks,
                      const std::string& more = "") {
    std::string list;
    for (const std::string& t : tracks) list += (list.empty() ? "" : ",") + t;
    return "{\"name\":\"" + name + "\"" + more + ",\"actionnodelist\":[" + list + "]}";
}

// A 400 x 300 root with "title" and "chimney" in it and "dot" inside the centred 100 x 50 panel "box".
std::string layout(const std::vector<std::string>& animations) {
    // The root's anchor is its corner, so key frame positions for "title" and "chimney" equal
    // their node positions. The box is anchored at its centre, (50, 25) in its own space, so those
    // for "dot" are offset by that.
    std::string list;
    for (const std::string& a : animations) list += (list.empty() ? "" : ",") + a;
    auto sprite = [](const char* name, int x, int y) {
        return std::string(
                   "{\"classname\":\"ImageView\",\"options\":{\"classname\":\"ImageView\",\"name\":\"") +
               name + "\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
               ",\"fileNameData\":{\"path\":\"pics/a.png\"}},\"children\":[]}";
    };
    // The title starts at (100, 200) and the chimney at (300, 200). A timeline without a frame 0
    // starts moving its widget from there.
    return "{\"widgetTree\":{\"classname\":\"Panel\",\"options\":{\"classname\":\"Panel\",\"width\":400,"
           "\"height\":300,\"anchorPointX\":0,\"anchorPointY\":0},\"children\":[" +
           sprite("title", 100, 200) + "," + sprite("chimney", 300, 200) +
           ",{\"classname\":\"Panel\",\"options\":{\"classname\":\"Panel\",\"name\":\"box\",\"x\":50,\"y\":"
           "50,"
           "\"width\":100,\"height\":50},\"children\":[" +
           sprite("dot", 0, 0) + "]}]},\"animation\":{\"actionlist\":[" + list + "]}}";
}

// The curve each tweenType stands for; 28 and above, -2 and below are linear.
struct TweenKind {
    int tweenType;
    eng::EaseKind kind;
};
// Type -1 is left out because it takes its curve from tweenParameter, which has its own test. The
// last two rows are the nearest types outside the named range on either side.
constexpr TweenKind kTweenKinds[] = {
    {0, eng::EaseKind::Linear},
    {1, eng::EaseKind::SineIn},
    {2, eng::EaseKind::SineOut},
    {3, eng::EaseKind::SineInOut},
    {4, eng::EaseKind::QuadraticIn},
    {5, eng::EaseKind::QuadraticOut},
    {6, eng::EaseKind::QuadraticInOut},
    {7, eng::EaseKind::CubicIn},
    {8, eng::EaseKind::CubicOut},
    {9, eng::EaseKind::CubicInOut},
    {10, eng::EaseKind::QuarticIn},
    {11, eng::EaseKind::QuarticOut},
    {12, eng::EaseKind::QuarticInOut},
    {13, eng::EaseKind::QuinticIn},
    {14, eng::EaseKind::QuinticOut},
    {15, eng::EaseKind::QuinticInOut},
    {16, eng::EaseKind::ExponentialIn},
    {17, eng::EaseKind::ExponentialOut},
    {18, eng::EaseKind::ExponentialInOut},
    {19, eng::EaseKind::CircleIn},
    {20, eng::EaseKind::CircleOut},
    {21, eng::EaseKind::CircleInOut},
    {22, eng::EaseKind::ElasticIn},
    {23, eng::EaseKind::BackOut},
    {24, eng::EaseKind::BackInOut},
    {25, eng::EaseKind::BounceIn},
    {26, eng::EaseKind::BounceOut},
    {27, eng::EaseKind::BounceInOut},
    {28, eng::EaseKind::Linear},
    {-2, eng::EaseKind::Linear},
};

// Works out the expected progress with the engine's own curve function. Only ElasticIn is given a
// period; the other kinds in the table get 0.
float eased(eng::EaseKind kind, float t) {
    return eng::ease(kind, t, kind == eng::EaseKind::ElasticIn ? eng::kDefaultElasticPeriod : 0.f);
}

class TQLayerJsonAnimationTest : public LayoutFixture {
protected:
    // Each call overwrites the same timeline.json, so tests that load in a loop rely on the text
    // being read anew. The layer stays on the scene until removed, which is why those loops remove
    // it at the end of each round.
    TQLayerJson* loadWith(const std::vector<std::string>& animations) {
        return load(document("timeline.json", layout(animations)));
    }
    // Steps whole frames of 1/60 s.
    void run(float seconds) {
        // Rounding matters: 1 - 1/60 seconds must become 59 steps, and a product slightly below 59
        // would be cut to 58 by a plain cast.
        const int frames = static_cast<int>(std::lround(seconds * 60.f));
        for (int i = 0; i < frames; ++i) stepFrame();
    }
};

TEST_F(TQLayerJsonAnimationTest, StepsFollowTheFramesAndTheDurationIsTheLongestTrack) {
    TQLayerJson* layer = loadWith(
        {animation("aniWalk", {track("title", {frame(0, 0, 0), frame(10, 100, 0), frame(25, 100, 150)}),
                               track("chimney", {frame(40, 0, 0)})})});
    ASSERT_NE(layer, nullptr);
    // The chimney's only frame has id 40, which makes 4 s, while the title's track ends at id 25,
    // or 2.5 s. The longer one counts.
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("aniWalk"), 4.f);
    EXPECT_FALSE(layer->isAnimationLoop("aniWalk"));
    eng::Node* title = layer->getSubNodeByKey("title");
    ASSERT_TRUE(layer->playAnimation("aniWalk", true));
    stepFrame();
    // A first frame at 0 applies at once; the next step takes the rest of that frame.
    EXPECT_NEAR(title->getPositionX(), 100.f / 60.f, 0.01f);
    // With the single step above this makes 60 steps, or exactly 1 s, the time of frame 10.
    run(1.f - 1.f / 60.f);
    EXPECT_NEAR(title->getPositionX(), 100.f, 0.01f);
    EXPECT_NEAR(title->getPositionY(), 0.f, 0.01f);
    // The way from frame 10 to frame 25 takes 1.5 s, so 0.75 s is half of it and y stands at 75.
    run(0.75f);
    EXPECT_NEAR(title->getPositionY(), 75.f, 0.5f);
    run(0.75f);
    EXPECT_NEAR(title->getPositionY(), 150.f, 0.01f);
    EXPECT_TRUE(layer->isAnimationPlaying("aniWalk"));  // the chimney runs to 4 s
    // The title's track ended at 2.5 s; another 1.5 s reaches the chimney's end at 4 s, and only
    // then does the timeline stop counting as playing.
    run(1.5f);
    EXPECT_FALSE(layer->isAnimationPlaying("aniWalk"));
}

TEST_F(TQLayerJsonAnimationTest, TargetsAreMeasuredFromTheParentsAnchorPoint) {
    TQLayerJson* layer = loadWith({animation("aniDot", {track("dot", {frame(0, 10, -5)})})});
    ASSERT_NE(layer, nullptr);
    layer->playAnimation("aniDot", true);
    stepFrame();
    // The box's anchor point lies at (50, 25) in its own space, so the written (10, -5) becomes
    // (50 + 10, 25 - 5) = (60, 20).
    EXPECT_EQ(layer->getSubNodeByKey("dot")->getPosition(), eng::Vec2(60.f, 20.f));
}

TEST_F(TQLayerJsonAnimationTest, FramesTakeTheDefaultsOfWhatTheyLack) {
    // The second frame has nothing but its id, so the title heads for position 0, rotation 0,
    // scale 1 and opacity 255 instead of keeping the values of the first frame.
    TQLayerJson* layer = loadWith({animation(
        "aniTurn",
        {track("title", {frame(0, 5, 5, ",\"rotation\":30,\"scalex\":2,\"scaley\":3,\"opacity\":10"),
                         "{\"frameid\":10}"})})});
    ASSERT_NE(layer, nullptr);
    eng::Node* title = layer->getSubNodeByKey("title");
    layer->playAnimation("aniTurn", true);
    stepFrame();  // the first frame applies at once, then 1/60 of the way back
    // One step of sixty from 30 to 0 takes off 0.5. In the same way the y scale goes from 3 toward
    // 1 by 2/60, and opacity from 10 toward 255 by about 4.08, shown as 14.
    EXPECT_FLOAT_EQ(title->getRotation(), 29.5f);
    EXPECT_NEAR(title->getScaleY(), 3.f - 2.f / 60.f, 1e-4f);
    EXPECT_EQ(title->getOpacity(), 14);
    // A full second after the first step is one step more than the track needs, so the end values
    // must hold once it is over.
    run(1.f);
    EXPECT_EQ(title->getPosition(), eng::Vec2(0.f, 0.f));  // the parent's anchor is its corner
    EXPECT_FLOAT_EQ(title->getRotation(), 0.f);
    EXPECT_FLOAT_EQ(title->getScaleX(), 1.f);
    EXPECT_EQ(title->getOpacity(), 255);
}

TEST_F(TQLayerJsonAnimationTest, OpacityWrapsIntoAByte) {
    struct Case {
        int written;
        int shown;
    };
    // Values are taken modulo 256 and not clamped: 300 - 256 = 44, and -300 + 512 = 212. Clamping
    // would give 255 and 0 instead.
    for (const Case c :
         {Case{255, 255}, Case{256, 0}, Case{300, 44}, Case{-1, 255}, Case{-256, 0}, Case{-300, 212}}) {
        TQLayerJson* layer = loadWith({animation(
            "aniFade", {track("title", {frame(0, 0, 0, ",\"opacity\":" + std::to_string(c.written))})})});
        ASSERT_NE(layer, nullptr);
        layer->playAnimation("aniFade", true);
        stepFrame();
        EXPECT_EQ(layer->getSubNodeByKey("title")->getOpacity(), c.shown) << "written " << c.written;
        layer->removeFromParent();
    }
}

TEST_F(TQLayerJsonAnimationTest, NoStepIsNegative) {
    struct Case {
        const char* what;
        std::string animation;
        float duration;
    };
    // The step back from frame 20 to frame 10 takes no time, so the first case lasts 2 s, not 1 s
    // or 3 s. With a unit time of 0 or below every step takes no time and the duration is 0.
    const Case cases[] = {
        {"frames out of order",
         animation("a", {track("title", {frame(0, 0, 0), frame(20, 100, 0), frame(10, 50, 0)})}), 2.f},
        {"unit time 0",
         animation("a", {track("title", {frame(0, 0, 0), frame(20, 100, 0)})}, ",\"unittime\":0"), 0.f},
        {"negative unit time",
         animation("a", {track("title", {frame(10, 0, 0), frame(20, 100, 0)})}, ",\"unittime\":-1"), 0.f},
    };
    for (const Case& c : cases) {
        TQLayerJson* layer = loadWith({c.animation});
        ASSERT_NE(layer, nullptr);
        EXPECT_FLOAT_EQ(layer->getAnimationDuration("a"), c.duration) << c.what;
        layer->playAnimation("a", true);
        // The two extra frames give timelines of duration 0 time to start and finish before they
        // are checked.
        run(c.duration + 2.f / 60.f);
        eng::Node* title = layer->getSubNodeByKey("title");
        // The last frame is where every track ends, however its steps were counted.
        const float last = c.duration == 2.f ? 50.f : 100.f;
        EXPECT_NEAR(title->getPositionX(), last, 0.01f) << c.what;
        EXPECT_FALSE(layer->isAnimationPlaying("a")) << c.what;
        layer->removeFromParent();
    }
}

TEST_F(TQLayerJsonAnimationTest, LoopingTimelinesRunUntilStopped) {
    TQLayerJson* layer = loadWith(
        {animation("aniIdle", {track("title", {frame(0, 0, 0), frame(10, 100, 0)})}, ",\"loop\":true")});
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isAnimationLoop("aniIdle"));
    layer->playAnimation("aniIdle", true);
    // A round lasts 1 s and frame 0 puts the title back to x = 0 each time, so after 3.5 s it is
    // half way to 100 again.
    run(3.5f);
    EXPECT_TRUE(layer->isAnimationPlaying("aniIdle"));
    EXPECT_NEAR(layer->getSubNodeByKey("title")->getPositionX(), 50.f, 1.f);  // half way through round 4
    EXPECT_TRUE(layer->stopAnimation("aniIdle"));
    EXPECT_FALSE(layer->isAnimationPlaying("aniIdle"));
}

TEST_F(TQLayerJsonAnimationTest, PlayingAPlayingTimelineRestartsIt) {
    TQLayerJson* layer =
        loadWith({animation("aniWalk", {track("title", {frame(0, 0, 0), frame(10, 100, 0)})})});
    ASSERT_NE(layer, nullptr);
    eng::Node* title = layer->getSubNodeByKey("title");
    layer->playAnimation("aniWalk", false);
    run(0.5f);
    // Played with stopAll false, so the timeline itself has to stop its earlier run; otherwise two
    // actions would move the title.
    layer->playAnimation("aniWalk", false);
    stepFrame();
    EXPECT_EQ(title->numberOfRunningActions(), 1u);
    // After a restart from frame 0 one step gives about 1.7. Had the first run gone on, x would be
    // past 50.
    EXPECT_LT(title->getPositionX(), 5.f);
    run(1.f);
    EXPECT_NEAR(title->getPositionX(), 100.f, 0.01f);
}

TEST_F(TQLayerJsonAnimationTest, StopAllDecidesWhetherTheWidgetsOtherActionsGoOn) {
    for (const bool stopAll : {true, false}) {
        TQLayerJson* layer = loadWith({animation("aniWalk", {track("title", {frame(10, 0, 0)}, 7)})});
        ASSERT_NE(layer, nullptr);
        eng::Node* title = layer->getSubNodeByKey("title");
        // This delay stands for an action started by other code. It is unknown to the timeline and
        // long enough to outlast the check.
        title->runAction(eng::DelayTime::create(10.f));
        layer->playAnimation("aniWalk", stopAll);
        // With stopAll the delay is removed and only the track's action is left; without it both
        // run.
        EXPECT_EQ(title->numberOfRunningActions(), stopAll ? 1u : 2u);
        layer->removeFromParent();
    }
}

TEST_F(TQLayerJsonAnimationTest, TimelinesSharingATagOnAWidgetStopEachOther) {
    TQLayerJson* layer = loadWith({animation("aniA", {track("title", {frame(10, 100, 0)}, 5)}),
                                   animation("aniB", {track("title", {frame(10, 0, 100)}, 5)})});
    ASSERT_NE(layer, nullptr);
    eng::Node* title = layer->getSubNodeByKey("title");
    layer->playAnimation("aniA", false);
    stepFrame();
    layer->playAnimation("aniB", false);
    // Starting aniB ended the action of aniA, because both tracks carry tag 5 on the same widget.
    EXPECT_EQ(title->numberOfRunningActions(), 1u);
    // Only one action runs, yet both names count as playing: timelines that share a tag on a
    // widget cannot be told apart by this call.
    EXPECT_TRUE(layer->isAnimationPlaying("aniA"));
    EXPECT_TRUE(layer->isAnimationPlaying("aniB"));
    run(1.f);
    // The title started at y = 200. Only aniB leads to y = 100; aniA would have taken it to 0.
    EXPECT_NEAR(title->getPositionY(), 100.f, 0.01f);
}

TEST_F(TQLayerJsonAnimationTest, TwoTracksOnOneWidgetBothStop) {
    TQLayerJson* layer = loadWith({animation(
        "aniBoth",
        {track("title", {frame(10, 100, 0)}, 3), track("title", {frame(20, 0, 0, ",\"rotation\":90")}, 3)},
        ",\"loop\":true")});
    ASSERT_NE(layer, nullptr);
    eng::Node* title = layer->getSubNodeByKey("title");
    layer->playAnimation("aniBoth", false);
    // A shared tag replaces actions of earlier runs, but tracks started together by one timeline
    // must not stop each other.
    EXPECT_EQ(title->numberOfRunningActions(), 2u);
    layer->stopAnimation("aniBoth");
    // Stopping has to remove each action with the tag, not just the first one found, or the
    // looping second track would run on.
    EXPECT_EQ(title->numberOfRunningActions(), 0u);
    EXPECT_FALSE(layer->isAnimationPlaying("aniBoth"));
}

TEST_F(TQLayerJsonAnimationTest, TracksOfMissingWidgetsAreSkippedAndTheOthersPlay) {
    // The capture must exist before the layout is loaded, as the messages about skipped tracks are
    // counted before anything is played.
    LogCapture log;
    TQLayerJson* layer = loadWith(
        {animation("aniSome", {track("nobody", {frame(10, 0, 0)}), "{\"actionframelist\":[{\"frameid\":3}]}",
                               track("chimney", {}), track("title", {frame(10, 100, 0)})}),
         animation("aniNone", {track("nobody", {frame(10, 0, 0)})}), "{\"loop\":true}",
         animation("aniEmpty", {})});
    ASSERT_NE(layer, nullptr);
    // The names come out sorted, not in file order. The animation without a name and the one with
    // an empty track list are dropped, while aniNone stays although its only track was skipped.
    EXPECT_EQ(layer->getAnimationNames(), (std::vector<std::string>{"aniNone", "aniSome"}));
    // Three of the four tracks fall away: one names a widget that does not exist, one has no name
    // and one has no frames.
    EXPECT_EQ(layer->getAnimation("aniSome")->getTrackCount(), 1);
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("aniSome"), 1.f);
    // One message for each of the two timelines that name the missing widget.
    EXPECT_EQ(log.count("\"nobody\" skipped"), 2u);
    EXPECT_TRUE(layer->playAnimation("aniNone", true));  // kept, plays nothing
    EXPECT_FALSE(layer->isAnimationPlaying("aniNone"));
    layer->playAnimation("aniSome", true);
    run(1.f);
    EXPECT_NEAR(layer->getSubNodeByKey("title")->getPositionX(), 100.f, 0.01f);
}

TEST_F(TQLayerJsonAnimationTest, UnknownNamesAnswerFalseAndChangeNothing) {
    LogCapture log;
    TQLayerJson* layer = loadWith({animation("aniWalk", {track("title", {frame(10, 0, 0)})})});
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->playAnimation("aniRun", true));
    EXPECT_FALSE(layer->stopAnimation("aniRun"));
    EXPECT_FALSE(layer->isAnimationPlaying("aniRun"));
    EXPECT_FALSE(layer->isAnimationLoop("aniRun"));
    EXPECT_EQ(layer->getAnimationDuration("aniRun"), 0.f);
    EXPECT_EQ(layer->getAnimation("aniRun"), nullptr);
    // Six calls ask for aniRun but exactly five messages are expected, so a change in which calls
    // report an unknown name shows up here.
    EXPECT_EQ(log.count("no animation \"aniRun\""), 5u);
    EXPECT_EQ(layer->getSubNodeByKey("title")->numberOfRunningActions(), 0u);
}

TEST_F(TQLayerJsonAnimationTest, PlayAllGoesByNameOrder) {
    // Both animate the title with one tag: the one played last (by name) is the one that runs.
    TQLayerJson* layer = loadWith({animation("b", {track("title", {frame(10, 0, 100)}, 1)}),
                                   animation("a", {track("title", {frame(10, 100, 0)}, 1)})});
    ASSERT_NE(layer, nullptr);
    layer->playAllAnimation(false);
    run(1.f);
    EXPECT_NEAR(layer->getSubNodeByKey("title")->getPositionY(), 100.f, 0.01f);
    layer->playAllAnimation(false);
    layer->stopAllAnimation();
    EXPECT_FALSE(layer->isAnimationPlaying("a"));
    EXPECT_FALSE(layer->isAnimationPlaying("b"));
}

TEST_F(TQLayerJsonAnimationTest, AReplacedWidgetIsTheOneAnimated) {
    TQLayerJson* layer =
        loadWith({animation("aniTitle", {track("title", {frame(0, 0, 0), frame(10, 100, 0)})})});
    ASSERT_NE(layer, nullptr);
    layer->playAnimation("aniTitle", true);
    run(0.5f);
    TQSprite* replacement = TQSprite::create("pics/b.png");
    // Replaced in the middle of a run, while the timeline still has the old title as its track's
    // widget.
    layer->replaceSubNode("title", replacement, true);
    stepFrame();  // the old title is gone from the tree and the pool is drained
    layer->playAnimation("aniTitle", true);
    run(1.f);
    // The track now points at the new sprite, so the replacement has reached the timeline as well
    // as the node tree.
    EXPECT_EQ(layer->getAnimation("aniTitle")->getTrackNode(0), replacement);
    EXPECT_NEAR(replacement->getPositionX(), 100.f, 0.01f);
    EXPECT_TRUE(layer->isAnimationPlaying("aniTitle") == false);
}

// The timeline keeps its widgets: one taken out of the screen is animated off screen, never freed.
TEST_F(TQLayerJsonAnimationTest, AWidgetTakenAwayStaysSafeToAnimate) {
    TQLayerJson* layer = loadWith({animation("aniTitle", {track("title", {frame(10, 100, 0)})})});
    ASSERT_NE(layer, nullptr);
    // This plain pointer holds no reference. It stays usable after the removal below only because
    // the timeline keeps the widget alive.
    eng::Node* title = layer->getSubNodeByKey("title");
    layer->removeSubNode("title", true);
    stepFrame();  // only the timeline holds the title now
    EXPECT_TRUE(layer->playAnimation("aniTitle", true));
    EXPECT_TRUE(layer->isAnimationPlaying("aniTitle"));
    // The title really is out of the tree, so the timeline runs on a widget without a parent.
    EXPECT_EQ(title->getParent(), nullptr);
    layer->stopAnimation("aniTitle");
}

TEST_F(TQLayerJsonAnimationTest, LeavingTheScreenFreesTheLayerItsTimelinesAndWidgets) {
    // Eased steps among them, a standard curve and a custom one.
    const std::string sineOut = frame(10, 100, 0, ",\"tweenType\":3");
    // The eight numbers are four x, y pairs: the start (0, 0), the control points (0.9, 0.1) and
    // (1, 0.2), and the end (1, 1).
    const std::string custom = frame(5, 0, 0, ",\"tweenType\":-1,\"tweenParameter\":[0,0,0.9,0.1,1,0.2,1,1]");
    // The lambda returns nothing because ASSERT_NE leaves its function with a bare return. A
    // failed assertion ends only this round, not the whole test.
    auto playAndLeave = [&] {
        TQLayerJson* layer = loadWith(
            {animation("aniIdle", {track("title", {frame(0, 0, 0), sineOut}), track("dot", {custom})},
                       ",\"loop\":true"),
             animation("aniOnce", {track("chimney", {frame(20, 0, 0)})})});
        ASSERT_NE(layer, nullptr);
        layer->playAllAnimation(true);
        // Half a second stops in the middle of the timelines, so the layer leaves with actions
        // still running, the case where actions, widgets and timelines could keep one another
        // alive.
        run(0.5f);
        layer->replaceSubNode("chimney", TQSprite::create("pics/c.png"), false);
        layer->removeFromParentAndCleanup(true);
        // Removal alone does not free everything at once; the frames that follow drain the
        // autorelease pool before objects are counted.
        stepFrame();
        stepFrame();
    };
    // The first round fills the texture cache, which keeps its pictures.
    playAndLeave();
    // Counted after the first round, so that objects which rightly stay, such as cached textures,
    // are in both numbers and any difference comes from the second round.
    const int before = eng::Ref::liveObjectCount();
    playAndLeave();
    EXPECT_EQ(eng::Ref::liveObjectCount(), before);
}

// The sample of every easing, as the content kit writes it: half way through "aniEase" each ball
// stands where its curve says, and at the end all stand on the lane's end.
TEST_F(TQLayerJsonAnimationTest, TheEasingSampleMovesEveryBallByItsCurve) {
    TQLayerJson* layer = load("samples/timelines.json");
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("aniEase"), 3.f);
    EXPECT_TRUE(layer->isAnimationLoop("aniPulse"));
    // One track for each type from 0 to 27, plus the two Bezier lanes: 28 + 2 = 30.
    ASSERT_EQ(layer->getAnimation("aniEase")->getTrackCount(), 30);
    struct Lane {
        std::string name;
        float progress;  // of the way at t = 0.5
    };
    std::vector<Lane> lanes;
    for (const TweenKind& c : kTweenKinds) {
        // The table's rows for 28 and -2 are passed over, as no lane is looked up for them.
        if (c.tweenType >= 0 && c.tweenType <= 27)
            lanes.push_back({"tween" + std::to_string(c.tweenType), eased(c.kind, 0.5f)});
    }
    lanes.push_back({"tweenBezier8", eng::cubicBezierEase(0.5f, 0.9f, 0.1f, 1.f, 0.2f)});
    // Going by its expected value, this lane moves linearly, the result that a parameter list of
    // the wrong length gives in the custom curve test.
    lanes.push_back({"tweenBezier7", 0.5f});
    std::vector<float> starts;
    // Start positions are read before playing, because the lanes are measured from them once the
    // balls have moved.
    for (const Lane& lane : lanes) starts.push_back(layer->getSubNodeByKey(lane.name)->getPositionX());
    layer->playAnimation("aniEase", true);
    // After 1 s the curves stand at t = 0.5, although the whole timeline lasts 3 s. The expected
    // progress follows the eased step, not the timeline's length.
    run(1.f);
    constexpr float kLane = 255.f;  // from the lane's start to its end
    for (size_t i = 0; i < lanes.size(); ++i) {
        // For a linear ball this is start + 255 * 0.5 = start + 127.5; curves that overshoot or
        // lag differ by their own progress.
        EXPECT_NEAR(layer->getSubNodeByKey(lanes[i].name)->getPositionX(),
                    starts[i] + kLane * lanes[i].progress, 0.05f)
            << lanes[i].name;
    }
    run(2.f);
    for (size_t i = 0; i < lanes.size(); ++i)
        EXPECT_FLOAT_EQ(layer->getSubNodeByKey(lanes[i].name)->getPositionX(), starts[i] + kLane)
            << lanes[i].name;
    EXPECT_FALSE(layer->isAnimationPlaying("aniEase"));
}

// Steps made outside a layer, freed at the end as a frame's end frees them.
class TQJsonTweenTest : public ::testing::Test {
protected:
    // No frames are stepped in these tests, so nothing else drains the pool; without this, objects
    // of one test would stay alive into the next.
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
};

// Each tweenType eases as its name says: a move of 100 points half way through its step.
TEST_F(TQJsonTweenTest, EveryTweenTypeEasesByItsCurve) {
    eng::Node* node = eng::Node::create();
    // The test holds its own reference to the node for all rounds and gives it back with the
    // release at the end.
    node->retain();
    // At 0.5 the symmetric in-out curves meet the linear one at half way, so that time alone could
    // not tell them apart. At 0.3 they differ: quadratic in-out gives 0.18 and cubic in-out 0.108.
    for (const float t : {0.3f, 0.5f}) {
        for (const TweenKind& c : kTweenKinds) {
            eng::ActionInterval* step =
                tqtween::ease(c.tweenType, nullptr, eng::MoveTo::create(1.f, {100.f, 0.f}));
            // The node goes back to the origin before the step starts, since a MoveTo measures its
            // way from where the target stands at that moment.
            node->setPosition(0.f, 0.f);
            step->startWithTarget(node);
            // update takes the share of the step from 0 to 1, not seconds, and is called directly,
            // so no scheduler or frame time plays a part.
            step->update(t);
            EXPECT_NEAR(node->getPositionX(), 100.f * eased(c.kind, t), 0.01f)
                << "tweenType " << c.tweenType << " at " << t;
            step->stop();
        }
    }
    node->release();
}

TEST_F(TQJsonTweenTest, TheCustomCurveNeedsEightParameters) {
    struct Case {
        const char* parameters;
        bool curved;
    };
    // Exactly eight numbers make a curve. Seven, nine, an object or a JSON null all fall back to
    // linear movement without failing.
    const Case cases[] = {
        {"[0,0,0.9,0.1,1,0.2,1,1]", true},
        {"[0,0,0.9,0.1,1,0.2,1]", false},
        {"[0,0,0.9,0.1,1,0.2,1,1,1]", false},
        {"{}", false},
        {"null", false},
    };
    eng::Node* node = eng::Node::create();
    node->retain();
    for (const Case& c : cases) {
        zv::Json* parameters = zv::Json_create(c.parameters);
        eng::ActionInterval* step = tqtween::ease(-1, parameters, eng::MoveTo::create(1.f, {100.f, 0.f}));
        node->setPosition(0.f, 0.f);
        step->startWithTarget(node);
        step->update(0.5f);
        // The four inner numbers of the list are the control points passed here; the linear
        // fallback stands at 50 half way.
        const float expected = c.curved ? 100.f * eng::cubicBezierEase(0.5f, 0.9f, 0.1f, 1.f, 0.2f) : 50.f;
        EXPECT_NEAR(node->getPositionX(), expected, 0.01f) << c.parameters;
        step->stop();
        // Disposed only after the step's last update, so the parameters are valid for as long as
        // the step is driven.
        zv::Json_dispose(parameters);
    }
    node->release();
}

}  // namespace
}  // namespace yumbly::test
