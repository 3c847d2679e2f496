// Creation, cloning, tracks, mixes and callbacks of TQSkeletonAnimation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/skeleton/TQSkeletonData.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "tests/framework/skeleton/SkeletonFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using yumbly::test::kAtlasFile;
using yumbly::test::kSkeletonFile;
using yumbly::test::SkeletonFixture;

// Writes down the callbacks it hears; after a completion of anything but "blink" on track 0 it
// starts "blink" looping, as the customers do.
class Listener : public eng::Ref {
public:
    // Lines in the order the callbacks came, one for each call. A completion reads "complete jump
    // 0", that is name and track; an event reads "event step 1.500000 3 left 3", that is name,
    // float, int, string and track.
    std::vector<std::string> heard;
    bool blinkAfterwards = false;
    bool removeAfterwards = false;

    void onCompleted(TQSkeletonAnimation* node, int track) {
        const std::string name = node->getAnimationName(track);
        heard.push_back("complete " + name + " " + std::to_string(track));
        // The node starts a new animation from inside its own callback. Without the name check,
        // each finished loop of "blink" would start "blink" over again.
        if (blinkAfterwards && track == 0 && name != "blink") node->playAnimation("blink", true, 0);
        // The removal comes last because it may drop the node's last reference. Nothing in this
        // callback may touch `node` after it, and the name above is already a copy.
        if (removeAfterwards) node->removeFromParentAndCleanup(true);
    }
    void onEvent(TQSkeletonAnimation*, const std::string& name, float floatValue, int intValue,
                 const std::string& stringValue, int track) {
        // std::to_string writes a float with six decimals, so 1.5 is recorded as 1.500000 and the
        // expected lines must spell it that way.
        heard.push_back("event " + name + " " + std::to_string(floatValue) + " " + std::to_string(intValue) +
                        " " + stringValue + " " + std::to_string(track));
    }
    size_t count(const std::string& line) const {
        size_t n = 0;
        // Only whole lines match: "complete walk 0" does not count a completion of the same
        // animation on track 1.
        for (const std::string& h : heard) n += h == line ? 1 : 0;
        return n;
    }
};

// Gives each test one skeleton node whose completion and event callbacks both go to one Listener,
// so that a test plays something, steps the clock and then counts the recorded lines.
class TQSkeletonAnimationTest : public SkeletonFixture {
protected:
    void SetUp() override {
        SkeletonFixture::SetUp();
        listener = new Listener();
        node = addSkeleton();
        // A fatal failure here leaves SetUp, and gtest then skips the test body, so the tests may
        // use `node` without checking it.
        ASSERT_NE(node, nullptr);
        node->setOnSkeletonCompleted(listener, skeletoncompleted_selector(Listener::onCompleted));
        node->setOnSkeletonEventsTrigger(listener, skeletonevent_selector(Listener::onEvent));
    }
    void TearDown() override {
        // The base fixture is torn down while the listener still has the reference taken in SetUp,
        // so a callback fired on the way out would still find its target.
        SkeletonFixture::TearDown();
        if (listener) listener->release();
    }

    Listener* listener = nullptr;
    // Borrowed: the fixture never releases it. It dangles once a test has let the node's last
    // reference go.
    TQSkeletonAnimation* node = nullptr;
};

// --- Creation and cloning ------------------------------------------------------------------------

TEST_F(TQSkeletonAnimationTest, NodeFromFilesRemembersThemAndOwnsItsData) {
    EXPECT_EQ(node->getSkeletonDataFile(), kSkeletonFile);
    EXPECT_EQ(node->getAtlasFile(), kAtlasFile);
    EXPECT_TRUE(node->isOwnsSkeletonData());

    LogCapture log;
    EXPECT_EQ(TQSkeletonAnimation::createWithFile("skeleton/none.json", kAtlasFile), nullptr);
    // The cast gives the null pointer its type, so that the call can only mean the TQSkeletonData
    // version.
    EXPECT_EQ(TQSkeletonAnimation::createWithData(static_cast<TQSkeletonData*>(nullptr)), nullptr);
    EXPECT_EQ(log.count("TQSkeletonAnimation: no cached skeleton data (null)"), 1u);
}

TEST_F(TQSkeletonAnimationTest, NodeFromCachedDataRetainsItAndParsesNothing) {
    TQSkeletonData* data = TQSkeletonDataCache::getInstance()->addSkeletonData(kSkeletonFile, kAtlasFile);
    ASSERT_NE(data, nullptr);
    TQSkeletonAnimation* shared = TQSkeletonAnimation::createWithData(data);
    ASSERT_NE(shared, nullptr);
    // One reference is the cache's and one the node's. The clone below makes it three, and
    // draining the pool leaves only the cache's.
    EXPECT_EQ(data->getReferenceCount(), 2);
    // Addresses are compared, not contents, since an equal but separately parsed copy must not
    // pass.
    EXPECT_EQ(&shared->getSkeletonData(), &data->getSkeletonData());
    EXPECT_FALSE(shared->isOwnsSkeletonData());
    EXPECT_EQ(shared->getSkeletonDataFile(), "");

    auto* copy = static_cast<TQSkeletonAnimation*>(shared->clone(true, false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(&copy->getSkeletonData(), &data->getSkeletonData()) << "a clone of shared data shares it too";
    EXPECT_EQ(data->getReferenceCount(), 3);
    // Neither node was added to the scene or retained, so draining the pool destroys both, and
    // each must give back its reference to the record.
    drainPool();
    EXPECT_EQ(data->getReferenceCount(), 1);
}

// A node made from files is cloned by parsing those files again, so the original and the clone
// each own their data. Nodes made from a cached record, and clones from cloneWithSkeletonData,
// share it instead.
TEST_F(TQSkeletonAnimationTest, CloneOfAFileNodeReadsTheSameFilesWithTheSameLook) {
    node->setOpacity(120);
    node->setColor2({10, 20, 30});
    node->setRotation(15.f);
    node->clickAble = true;
    auto* copy = static_cast<TQSkeletonAnimation*>(node->clone(true, false));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(&copy->getSkeletonData(), &node->getSkeletonData()) << "parsed anew";
    EXPECT_TRUE(copy->isOwnsSkeletonData());
    EXPECT_EQ(copy->getSkeletonDataFile(), kSkeletonFile);
    EXPECT_EQ(copy->getAtlasFile(), kAtlasFile);
    EXPECT_EQ(copy->getOpacity(), 120);
    EXPECT_EQ(copy->getColor2(), (eng::Color3B{10, 20, 30}));
    EXPECT_EQ(copy->getColor(), (eng::Color3B{10, 20, 30}));
    EXPECT_EQ(copy->getPosition(), node->getPosition());
    EXPECT_FLOAT_EQ(copy->getRotation(), 15.f);
    EXPECT_TRUE(copy->clickAble);
}

TEST_F(TQSkeletonAnimationTest, CloneWithSkeletonDataKeepsTheSharedDataAlive) {
    node->setOpacity(99);
    // Kept as a starting point because the scene holds the node as well; the checks below count
    // only what the clones add.
    const int before = node->getReferenceCount();
    TQSkeletonAnimation* copy = node->cloneWithSkeletonData(true, false);
    ASSERT_NE(copy, nullptr);
    // The clone is in no scene, so this reference is what carries it past the drainPool below. The
    // release at the end of the test matches it.
    copy->retain();
    EXPECT_EQ(&copy->getSkeletonData(), &node->getSkeletonData());
    EXPECT_FALSE(copy->isOwnsSkeletonData());
    EXPECT_EQ(copy->getSkeletonDataFile(), kSkeletonFile);
    EXPECT_EQ(copy->getAtlasFile(), kAtlasFile);
    EXPECT_EQ(copy->getOpacity(), 99);
    EXPECT_EQ(node->getReferenceCount(), before + 1) << "the clone holds the node that owns the data";

    // Cloning the clone raises the count of `node`, the owner of the data, so the second clone
    // does not depend on the first one staying alive.
    TQSkeletonAnimation* copyOfCopy = copy->cloneWithSkeletonData(false, false);
    ASSERT_NE(copyOfCopy, nullptr);
    EXPECT_EQ(copyOfCopy->getOpacity(), 255) << "no properties without copyProperties";
    EXPECT_EQ(node->getReferenceCount(), before + 2) << "a clone of a clone holds the owner too";

    // After the drain the second clone is gone with the pool, and `copy` alone keeps the owner and
    // its data alive. Looking up, playing and updating "walk" then all work on data whose node has
    // left the scene.
    node->removeFromParentAndCleanup(true);
    drainPool();
    EXPECT_NE(copy->getAnimation("walk"), nullptr);
    EXPECT_NE(copy->playAnimation("walk", false), nullptr);
    copy->update(0.5f);
    copy->release();
}

// --- Tracks ---------------------------------------------------------------------------------------------

TEST_F(TQSkeletonAnimationTest, TrackNamesAreEmptyUntilSomethingStartsThere) {
    EXPECT_EQ(node->getAnimationName(1), "");
    EXPECT_FALSE(node->isAnimationLoop(1));
    // A track on which nothing was started counts as completed, so code waiting for a track to
    // finish does not wait for ever on an empty one.
    EXPECT_TRUE(node->isSkeletonAniCompleted(1));
    EXPECT_EQ(node->getPlayingAnimationName(1), "");
    // A negative track is answered like an unused one.
    EXPECT_FALSE(node->isAnimationLoop(-1));

    ASSERT_NE(node->playAnimation("jump", true, 1), nullptr);
    EXPECT_EQ(node->getAnimationName(1), "jump");
    EXPECT_TRUE(node->isAnimationLoop(1));
    EXPECT_EQ(node->getAnimationName(0), "");

    // Two names are kept apart: getAnimationName tells what was started last on the track,
    // getPlayingAnimationName what runs there now. Stopping empties only the second.
    node->stopAnimation(1);
    EXPECT_EQ(node->getAnimationName(1), "jump") << "the name of the last start stays";
    EXPECT_EQ(node->getPlayingAnimationName(1), "");
    // The lookup returns the animation inside the node's own skeleton data, not a copy, and null
    // for a name the data lacks.
    EXPECT_EQ(node->getAnimation("jump"), node->getSkeletonData().findAnimation("jump"));
    EXPECT_EQ(node->getAnimation("fly"), nullptr);
}

TEST_F(TQSkeletonAnimationTest, LoopingAnimationCompletesAfterEveryLoopAndKeepsPlaying) {
    node->playAnimation("walk", true, 0);
    // Three completions fit a "walk" of about one second, ending near 1, 2 and 3 seconds. The
    // extra tenth keeps the third one from falling just beyond the last step.
    stepSeconds(3.1f);
    EXPECT_EQ(listener->count("complete walk 0"), 3u);
    EXPECT_EQ(node->getPlayingAnimationName(0), "walk");
    EXPECT_TRUE(node->isAnimationLoop(0));
}

TEST_F(TQSkeletonAnimationTest, OnceOnlyAnimationCompletesOnceAndStopsPlaying) {
    node->playAnimation("jump", false, 0);
    // The first check falls inside "jump" and the second, at 1.25 seconds in all, well after its
    // end, where a second completion would show up in the count.
    stepSeconds(0.25f);
    EXPECT_FALSE(node->isSkeletonAniCompleted(0));
    EXPECT_EQ(node->getPlayingAnimationName(0), "jump");
    stepSeconds(1.f);
    EXPECT_EQ(listener->count("complete jump 0"), 1u);
    EXPECT_TRUE(node->isSkeletonAniCompleted(0));
    EXPECT_EQ(node->getPlayingAnimationName(0), "");
    EXPECT_EQ(node->getAnimationName(0), "jump");
}

TEST_F(TQSkeletonAnimationTest, CompletionCallbackMayStartTheNextAnimation) {
    listener->blinkAfterwards = true;
    node->playAnimation("jump", false, 0);
    // "jump" ends within these 0.6 seconds and its callback puts "blink" on the same track. The
    // new animation must survive the rest of the update that reported the completion.
    stepSeconds(0.6f);
    EXPECT_EQ(node->getPlayingAnimationName(0), "blink");
    EXPECT_TRUE(node->isAnimationLoop(0));
    stepSeconds(0.5f);
    EXPECT_EQ(listener->count("complete jump 0"), 1u);
    // At least one, not an exact number, because how many loops of "blink" fit depends on the step
    // in which it was started.
    EXPECT_GE(listener->count("complete blink 0"), 1u);
    EXPECT_EQ(node->getPlayingAnimationName(0), "blink");
}

// As a one-off effect does: the node leaves the scene, its last reference gone, from its own
// completion callback.
TEST_F(TQSkeletonAnimationTest, CompletionCallbackMayRemoveTheNode) {
    listener->removeAfterwards = true;
    node->playAnimation("jump", false, 0);
    // "blink" is the shorter of the two, so track 1 completes while track 0 is still in the middle
    // of "jump". The node is then removed with one track unfinished.
    node->playAnimation("blink", false, 1);
    stepFrame();
    const int before = eng::Ref::liveObjectCount();
    stepSeconds(0.6f);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    EXPECT_EQ(listener->count("complete blink 1"), 1u);
    EXPECT_EQ(listener->count("complete jump 0"), 0u) << "a node gone hears nothing more";
    // Fewer live objects than before show that the node was really destroyed, not just taken out
    // of the scene.
    EXPECT_LT(eng::Ref::liveObjectCount(), before);
    node = nullptr;
}

TEST_F(TQSkeletonAnimationTest, QueuedAnimationStartsAfterTheOneBefore) {
    node->playAnimation("jump", false, 2);
    node->addAnimation("walk", false, 2, 0.f);
    // Queuing does not change the track's name; it becomes "walk" only when "walk" starts.
    EXPECT_EQ(node->getAnimationName(2), "jump");
    stepSeconds(0.6f);
    EXPECT_EQ(node->getAnimationName(2), "walk");
    EXPECT_EQ(node->getPlayingAnimationName(2), "walk");
}

TEST_F(TQSkeletonAnimationTest, EventsReachTheTargetWithTheirValuesAndTrack) {
    node->playAnimation("walk", false, 3);
    stepSeconds(0.6f);
    // In the expected line the first 3 is the event's int value and the last 3 is the track.
    ASSERT_EQ(listener->count("event step 1.500000 3 left 3"), 1u)
        << "keyed int and float, the declared string";
    node->setOnSkeletonEventsTrigger(nullptr, skeletonevent_selector(Listener::onEvent));
    // The same animation runs again and reaches the same event. The earlier line is still in
    // `heard`, so a count of one means that nothing was added.
    node->playAnimation("walk", false, 3);
    stepSeconds(0.6f);
    EXPECT_EQ(listener->count("event step 1.500000 3 left 3"), 1u) << "an empty target switches it off";
}

TEST_F(TQSkeletonAnimationTest, ClearingAllTracksEmptiesThem) {
    node->playAnimation("walk", true, 0);
    node->playAnimation("jump", true, 1);
    node->clearAllAnimation();
    EXPECT_TRUE(node->isSkeletonAniCompleted(0));
    EXPECT_TRUE(node->isSkeletonAniCompleted(1));
    EXPECT_EQ(node->getPlayingAnimationName(0), "");
}

TEST_F(TQSkeletonAnimationTest, ThreeNamesSetSixMixes) {
    const char* names[] = {"walk", "jump", "blink"};
    // Each ordered pair of two different names gets the mix: 3 * 2 = 6. An animation paired with
    // itself keeps 0.
    node->setAnimationMix(names, 3, 0.2f, 0);
    const eng::AnimationStateData& mixes = node->getState().getData();
    int set = 0;
    for (const char* from : names) {
        for (const char* to : names) {
            const float mix = mixes.getMix(node->getAnimation(from), node->getAnimation(to));
            if (from == to) {
                EXPECT_FLOAT_EQ(mix, 0.f) << from;
            } else {
                EXPECT_FLOAT_EQ(mix, 0.2f) << from << " -> " << to;
                ++set;
            }
        }
    }
    EXPECT_EQ(set, 6);

    // A mix has a direction: "walk" to "jump" becomes 0.5 while "jump" to "walk" keeps the 0.2
    // from the call above.
    node->setAnimationMix("walk", "jump", 0.5f, 7);
    EXPECT_FLOAT_EQ(mixes.getMix(node->getAnimation("walk"), node->getAnimation("jump")), 0.5f);
    EXPECT_FLOAT_EQ(mixes.getMix(node->getAnimation("jump"), node->getAnimation("walk")), 0.2f);
}

}  // namespace
