/*
 * Draws a two-bone skeleton through the engine's renderer on a headless GL context and checks
 * pixels, bounds, events and file loading. SetUp puts a two-colour page in the texture cache,
 * installs the cache hooks, parses the atlas and then reads the skeleton data from it, each step
 * needing the one before. Most tests place a node with addNode and either probe the screen through
 * expectPixels or ask the node for its state. Two build their node differently: one by hand to
 * hear events, one from file names served by a hook. Expected numbers follow from the bone
 * offsets, sizes and angles in the skeleton text.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonHooks.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/TextureCacheHooks.h"
#include "tests/support/HeadlessGLFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::Color4B;
using yumbly::test::HeadlessGLFixture;

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

// One 32 x 16 page: a red region on the left, a green one on the right.
const char* kAtlas =
    "\nsolid.png\nsize: 32,16\nformat: RGBA8888\nfilter: Nearest,Nearest\nrepeat: none\n"
    "red\n  xy: 0, 0\n  size: 16, 16\ngreen\n  xy: 16, 0\n  size: 16, 16\n";

// Two bones: "arm" sits 100 to the right of the root and points up. The body is a 40 x 40
// square on the root; the hand a 20 x 20 square 50 along the arm. "wave" turns the arm
// from pointing up to pointing left in one second and has an event halfway.
const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "rotation": 90}],
  "slots": [{"name": "body", "bone": "root", "attachment": "red"},
            {"name": "hand", "bone": "arm", "attachment": "green"}],
  "skins": {"default": {"body": {"red": {"width": 40, "height": 40}},
                        "hand": {"green": {"x": 50, "width": 20, "height": 20}}}},
  "events": {"clap": {"int": 1}},
  "animations": {"wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
                          "events": [{"time": 0.5, "name": "clap"}]}}
})";

class SkeletonNodeTest : public HeadlessGLFixture {
protected:
    void SetUp() override {
        HeadlessGLFixture::SetUp();
        std::vector<uint8_t> pixels(32 * 16 * 4);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Rows are packed with four bytes per pixel, so pixel (16, 0) starts at byte 64
                // and is the first green one. The split at x = 16 must agree with the regions in
                // kAtlas.
                uint8_t* p = &pixels[(y * 32 + x) * 4];
                p[0] = x < 16 ? 255 : 0;
                p[1] = x < 16 ? 0 : 255;
                p[2] = 0;
                p[3] = 255;
            }
        }
        // The key has to equal the page name in kAtlas, and the image has to be cached before the
        // atlas is parsed.
        eng::TextureCache::getInstance()->addImage(eng::Image::createWithRawData(pixels.data(), 32, 16, true),
                                                   "solid.png");
        eng::installTextureCacheHooks();
        atlas = eng::Atlas::createFromText(kAtlas, "");
        // A fatal failure in SetUp makes gtest skip the test body, so tests can dereference data
        // without checking it.
        ASSERT_TRUE(atlas);
        eng::SkeletonJson reader(*atlas);
        data = reader.readSkeletonData(kSkeleton, "two-bones");
        ASSERT_TRUE(data);
    }
    // The scene side goes first because nodes from addNode were built on a reference to data; the
    // atlas outlives the data read through it. Resetting the hooks keeps a reader installed by one
    // test out of the next.
    void TearDown() override {
        HeadlessGLFixture::TearDown();
        data.reset();
        atlas.reset();
        eng::SkeletonHooks::reset();
    }
    eng::SkeletonNode* addNode(float x, float y) {
        eng::SkeletonNode* node = eng::SkeletonNode::createWithData(*data);
        node->setPosition(x, y);
        scene()->addChild(node);
        return node;
    }
    // Steps one frame so that the current state is drawn before the screen is read back. Probes
    // use scene coordinates with y up while image rows run downwards, so y = 0 reads row kHeight -
    // 1.
    void expectPixels(const std::vector<std::pair<eng::Vec2, Color4B>>& probes) {
        stepFrame();
        eng::Image* screen = readScreen();
        for (const auto& [at, expected] : probes) {
            Color4B seen = screen->getPixel(static_cast<int>(at.x), kHeight - 1 - static_cast<int>(at.y));
            EXPECT_TRUE(near(seen, expected)) << "at " << at.x << "," << at.y << ": " << int(seen.r) << " "
                                              << int(seen.g) << " " << int(seen.b) << " " << int(seen.a);
        }
    }

    std::unique_ptr<eng::Atlas> atlas;
    std::unique_ptr<eng::SkeletonData> data;
};

TEST_F(SkeletonNodeTest, TwoBonesDrawTheirRegionsWhereTheBonesPutThem) {
    addNode(300.f, 200.f);
    // The body spans 280 to 320 by 180 to 220, so (317, 183) is just inside a corner and (323,
    // 200) just outside. The arm starts at (400, 200) and points up, putting the hand's centre at
    // (400, 250) and its top edge at 260. The arm's own origin shows nothing, as a bone draws no
    // pixels.
    expectPixels({{{300, 200}, kRed},
                  {{317, 183}, kRed},
                  {{323, 200}, kBlack},
                  {{400, 250}, kGreen},
                  {{408, 258}, kGreen},
                  {{400, 263}, kBlack},
                  {{400, 200}, kBlack}});
    keepScreen("skeleton_two_bones");
    EXPECT_EQ(eng::Renderer::getInstance()->getLastFrameStats().drawCalls, 1u);  // one page: one batch
    EXPECT_EQ(eng::Renderer::getInstance()->getLastFrameStats().quads, 2u);
}

TEST_F(SkeletonNodeTest, NodeTransformColourAndAnimationApply) {
    eng::SkeletonNode* node = addNode(300.f, 200.f);
    node->setScale(2.f);
    node->setOpacity(128);
    node->setAnimation(0, "wave", false);
    // One second reaches the last key: setup 90 plus 90 gives 180 degrees. The hand's centre is
    // then at 100 - 50 = 50 along the root's x axis, which the node's scale of 2 puts at (400,
    // 200). The animation does not loop, so the frame stepped by expectPixels keeps this pose.
    node->update(1.f);  // the arm now points left: the hand sits 50 above and 50 left of the arm's root
    // Premultiplied: half opacity halves every channel over black.
    expectPixels({{{300, 200}, {128, 0, 0, 255}},
                  {{300 + 2 * 100, 200 + 2 * 50}, kBlack},
                  {{300 + 2 * 100, 200}, kBlack},
                  {{300 + 2 * (100 - 50), 200}, {0, 128, 0, 255}}});
}

TEST_F(SkeletonNodeTest, BoundingBoxCoversTheShownAttachmentsInParentSpace) {
    eng::SkeletonNode* node = addNode(300.f, 200.f);
    // The box joins the body, 280 to 320 by 180 to 220, with the hand, 390 to 410 by 240 to 260.
    // That gives 280 to 410 across and 180 to 260 up, hence 130 x 80.
    eng::Rect box = node->getSkeletonBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 280.f);
    EXPECT_FLOAT_EQ(box.origin.y, 180.f);
    EXPECT_FLOAT_EQ(box.size.width, 130.f);
    EXPECT_FLOAT_EQ(box.size.height, 80.f);
    // Relative to the node the box is -20 to 110 by -20 to 60. A clockwise quarter turn maps (x,
    // y) to (y, -x), giving -20 to 60 by -110 to 20, so width and height swap.
    node->setRotation(90.f);  // clockwise: skeleton x points down
    box = node->getSkeletonBoundingBox();
    EXPECT_NEAR(box.origin.x, 300.f - 20.f, 1e-3f);
    EXPECT_NEAR(box.origin.y, 200.f - 110.f, 1e-3f);
    EXPECT_NEAR(box.size.width, 80.f, 1e-3f);
    EXPECT_NEAR(box.size.height, 130.f, 1e-3f);
    // With no attachment shown, the box shrinks to zero size at the node's position, not at the
    // parent's origin.
    node->getSkeleton().setAttachment("body", "");
    node->getSkeleton().setAttachment("hand", "");
    box = node->getSkeletonBoundingBox();
    EXPECT_EQ(box, eng::Rect(300.f, 200.f, 0.f, 0.f));
}

// Reports events from its own hook, as the game's skeleton node does.
struct HookedNode : eng::SkeletonNode {
    std::vector<std::string> heard;
    void onAnimationStateEvent(const eng::AnimationStateEvent& event) override {
        // The base version runs before the Complete branch below can take the node out of the
        // scene.
        SkeletonNode::onAnimationStateEvent(event);
        // The event's data is read only for this type; the other types carry no event key to name.
        if (event.type == eng::AnimationEventType::Event) heard.push_back(event.event->data->name);
        if (event.type == eng::AnimationEventType::Complete) {
            heard.push_back("complete");
            removeFromParent();  // the node stays alive until the frame ends
        }
    }
};

TEST_F(SkeletonNodeTest, FramesAdvanceTheAnimationScaledByTheTimeScale) {
    // createWithData returns a plain SkeletonNode, so the derived node is made by hand: new,
    // initWithData, then autorelease to give up the creating reference once the scene holds its
    // own.
    auto* node = new HookedNode();
    ASSERT_TRUE(node->initWithData(*data));
    node->autorelease();
    scene()->addChild(node);
    stepFrame();  // the scene starts running in its first frame
    node->setTimeScale(2.f);
    int listened = 0;
    node->setAnimationListener([&](const eng::AnimationStateEvent&) { ++listened; });
    node->setAnimation(0, "wave", false);
    // 18 frames of 1/60 s at double speed make 0.6 s of animation. That is past the clap at 0.5
    // but short of the end, and the arm has turned 0.6 * 90 = 54 degrees from its setup 90.
    for (int i = 0; i < 18; ++i) stepFrame(1.f / 60.f);
    EXPECT_NEAR(node->getCurrent()->getTime(), 0.6f, 1e-4f);
    EXPECT_NEAR(node->findBone("arm")->rotation, 90.f + 54.f, 1e-3f);
    EXPECT_EQ(node->heard, std::vector<std::string>({"clap"}));
    // The Complete handler removes the node from the scene, so the test needs its own reference to
    // read it afterwards.
    node->retain();
    // 31 frames in all come to about 1.03 s. Thirty would land on 1 s exactly, where float
    // rounding could decide whether the end is reached.
    for (int i = 0; i < 13; ++i) stepFrame(1.f / 60.f);
    EXPECT_EQ(node->heard, std::vector<std::string>({"clap", "complete"}));
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(listened, 3);  // start, clap, complete
    node->release();
}

TEST_F(SkeletonNodeTest, FilesAreReadThroughTheHooksAndFaultsGiveNull) {
    eng::SkeletonHooks::setReadFile([](const std::string& path, std::string& contents) {
        if (path == "hero.atlas")
            contents = kAtlas;
        else if (path == "hero.json")
            contents = kSkeleton;
        else
            return false;
        return true;
    });
    // The scale applies to bone offsets while reading, so the arm's x of 100 becomes 50. The node
    // owns the data here because the caller never sees it.
    eng::SkeletonNode* node = eng::SkeletonNode::createWithFile("hero.json", "hero.atlas", 0.5f);
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->isOwnsSkeletonData());
    EXPECT_FLOAT_EQ(node->getSkeletonData().findBone("arm")->x, 50.f);
    // Capturing starts after the successful load, so the counts cover the failing calls alone.
    LogCapture log;
    // Each of these two calls misses one file, which accounts for the two read errors; the
    // skeleton name is in the message for the first.
    EXPECT_EQ(eng::SkeletonNode::createWithFile("villain.json", "hero.atlas"), nullptr);
    EXPECT_EQ(eng::SkeletonNode::createWithFile("hero.json", "villain.atlas"), nullptr);
    EXPECT_EQ(log.count("cannot read file"), 2u);
    EXPECT_EQ(log.count("SkeletonNode: no skeleton data (villain.json)"), 1u);
    EXPECT_EQ(node->setAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(log.count("no animation named dance"), 1u);
}

}  // namespace
