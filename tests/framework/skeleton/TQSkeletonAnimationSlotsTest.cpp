// Slot pictures and the slot and bone geometry of TQSkeletonAnimation.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Slot.h"
#include "framework/skeleton/TQSlotTextureRegistry.h"
#include "tests/framework/skeleton/SkeletonFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::Color4B;
using yumbly::test::SkeletonFixture;

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class TQSkeletonAnimationSlotsTest : public SkeletonFixture {
protected:
    void SetUp() override {
        SkeletonFixture::SetUp();
        node = addSkeleton({300, 200});
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `node`
        // without checking it.
        ASSERT_NE(node, nullptr);
    }

    // Null stands both for an unknown slot and for an empty one. The cast relies on the slots
    // tested here holding only region attachments.
    const eng::RegionAttachment* shown(const char* slotName) {
        eng::Slot* slot = node->findSlot(slotName);
        return slot ? static_cast<const eng::RegionAttachment*>(slot->getAttachment()) : nullptr;
    }
    // The picture file as the texture cache holds it, and how many hold it before any slot shows it.
    eng::Texture2D* loadBlue() {
        eng::Texture2D* blue = eng::TextureCache::getInstance()->addImage("blue.png");
        // The tests compare against this count instead of a fixed number, so they depend only on
        // the holders that a slot adds or drops.
        blueHolders = blue ? blue->getReferenceCount() : 0;
        return blue;
    }

    int blueHolders = 0;

    TQSkeletonAnimation* node = nullptr;
};

// If the first picture were kept, there would be two created attachments and the texture would
// have two more holders than before instead of one.
TEST_F(TQSkeletonAnimationSlotsTest, SecondPictureInASlotReplacesTheFirstOne) {
    eng::Texture2D* blue = loadBlue();
    ASSERT_NE(blue, nullptr);
    node->setSlotTexture("clothes", "blue.png", "RGBA8888");
    node->setSlotTexture("clothes", "blue.png", "RGBA8888");
    EXPECT_EQ(node->getCreatedAttachmentCount(), 1u);
    EXPECT_EQ(blue->getReferenceCount(), blueHolders + 1) << "one atlas page left";
    ASSERT_NE(shown("clothes"), nullptr);
    EXPECT_EQ(shown("clothes")->getName(), "tqattachment");
    EXPECT_EQ(shown("clothes")->getTexture(), blue);
}

// Whatever its own size, the picture fills the setup picture's place, turned and scaled alike.
TEST_F(TQSkeletonAnimationSlotsTest, PictureTakesThePlaceOfTheSetupPicture) {
    for (const char* slotName : {"clothes", "hat"}) {
        SCOPED_TRACE(slotName);
        const eng::RegionAttachment* setup = shown(slotName);
        ASSERT_NE(setup, nullptr);
        // The eight offsets are x and y of the four corners. They are copied before the slot
        // changes, so the comparison does not depend on the old attachment.
        const std::vector<float> setupCorners(setup->getOffsets(), setup->getOffsets() + 8);
        node->setSlotTexture(slotName, "blue.png");
        const eng::RegionAttachment* picture = shown(slotName);
        // Without this check a call that changed nothing would pass, as the setup picture would be
        // compared with itself.
        ASSERT_NE(picture, setup);
        EXPECT_EQ(std::vector<float>(picture->getOffsets(), picture->getOffsets() + 8), setupCorners);
        EXPECT_FLOAT_EQ(picture->getRotation(), setup->getRotation());
        EXPECT_FLOAT_EQ(picture->getScaleX(), setup->getScaleX());
    }
}

// The badge has no setup picture to take a size or place from, so the picture keeps its own 8 x 8
// and is not shifted from the bone.
TEST_F(TQSkeletonAnimationSlotsTest, SlotWithoutASetupPictureShowsThePictureAtItsOwnSize) {
    node->setSlotTexture("badge", "blue.png");
    const eng::RegionAttachment* picture = shown("badge");
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->getWidth(), 8.f);
    EXPECT_FLOAT_EQ(picture->getHeight(), 8.f);
    EXPECT_FLOAT_EQ(picture->getX(), 0.f);
}

// Clearing treats the two kinds of picture differently. One that the node created is disposed of
// together with its hold on the texture, while a setup picture is only taken out of the slot and
// returns with the setup pose.
TEST_F(TQSkeletonAnimationSlotsTest, ClearSlotTextureDisposesOfThePictureAndEmptiesTheSlot) {
    eng::Texture2D* blue = loadBlue();
    ASSERT_NE(blue, nullptr);
    node->setSlotTexture("clothes", "blue.png");
    eng::Slot* slot = node->clearSlotTexture("clothes");
    ASSERT_EQ(slot, node->findSlot("clothes"));
    EXPECT_EQ(slot->getAttachment(), nullptr);
    EXPECT_EQ(node->getCreatedAttachmentCount(), 0u);
    EXPECT_EQ(blue->getReferenceCount(), blueHolders) << "its atlas page is gone";

    EXPECT_NE(node->clearSlotTexture("hat"), nullptr) << "a setup picture is only hidden";
    EXPECT_EQ(shown("hat"), nullptr);
    node->setSlotsToSetupPose();
    EXPECT_NE(shown("hat"), nullptr);
}

// Each of the two calls logs the unknown name once, and clearSlotTexture answers null instead of a
// slot.
TEST_F(TQSkeletonAnimationSlotsTest, UnknownSlotsChangeNothing) {
    LogCapture log;
    node->setSlotTexture("cape", "blue.png");
    EXPECT_EQ(node->clearSlotTexture("cape"), nullptr);
    EXPECT_EQ(node->getCreatedAttachmentCount(), 0u);
    EXPECT_EQ(log.count("no slot named cape"), 2u);
}

TEST_F(TQSkeletonAnimationSlotsTest, TextureInMemoryIsShownWithoutStayingRegistered) {
    // 4 x 4 pixels of 4 bytes each, all opaque white.
    std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    eng::Texture2D* texture =
        eng::Texture2D::createWithData(pixels.data(), eng::Texture2D::PixelFormat::RGBA8888, 4, 4);
    node->setSlotTexture("clothes", texture);
    ASSERT_NE(shown("clothes"), nullptr);
    EXPECT_EQ(shown("clothes")->getTexture(), texture);
    EXPECT_EQ(node->getCreatedAttachmentCount(), 1u);
    // The key serves only while the slot is being set. An entry left behind would still be found
    // under it here.
    EXPECT_EQ(tqslot::_getSlotAttachmentTexture("_slotTextureKey_"), nullptr);
    LogCapture log;
    // A null texture is reported and leaves the slot as it is; emptying a slot is the job of
    // clearSlotTexture.
    node->setSlotTexture("clothes", nullptr);
    EXPECT_EQ(shown("clothes")->getTexture(), texture) << "no texture, no change";
    EXPECT_EQ(log.count("TQSkeletonAnimation: setSlotTexture: no texture (clothes)"), 1u);
}

// A missing file still puts a picture in the slot, so the caller finds an attachment with the
// placeholder texture and not an empty slot.
TEST_F(TQSkeletonAnimationSlotsTest, MissingPictureShowsThePlaceholderAndLogsOnce) {
    LogCapture log;
    node->setSlotTexture("clothes", "nowhere.png");
    ASSERT_NE(shown("clothes"), nullptr);
    EXPECT_EQ(shown("clothes")->getTexture(), eng::TextureCache::getInstance()->getPlaceholderTexture());
    EXPECT_EQ(log.count("nowhere.png"), 1u);
}

TEST_F(TQSkeletonAnimationSlotsTest, PictureIsDrawnWhereTheSlotsPictureWas) {
    auto expectAt = [&](const eng::Vec2& at, Color4B expected) {
        // Rows of the screen image count from the top and design points from the bottom, so y is
        // turned over: 250 is read from row kHeight - 1 - 250.
        EXPECT_TRUE(near(readScreen()->getPixel(static_cast<int>(at.x), kHeight - 1 - static_cast<int>(at.y)),
                         expected))
            << "at " << at.x << ", " << at.y;
    };
    stepFrame();
    // Green before the change proves that this point really shows the clothes.
    expectAt({305, 250}, kGreen);
    node->setSlotTexture("clothes", "blue.png");
    stepFrame();
    keepScreen("skeleton-slot-texture");
    expectAt({305, 250}, kBlue);  // clothes: 290..320 x 240..260
    // Close to the lower right corner, so the small picture must have been stretched over the
    // whole 30 x 20.
    expectAt({318, 242}, kBlue);
    expectAt({300, 220}, kRed);  // body below
    expectAt({325, 250}, kRed);  // body beside
    expectAt({300, 290}, kRed);  // hat
}

// --- Geometry -------------------------------------------------------------------------------------

TEST_F(TQSkeletonAnimationSlotsTest, SlotAnchorIsThePointOfThePictureOnTheBone) {
    struct Case {
        const char* slot;
        eng::Vec2 anchor;
    };
    // clothes: centred 5 right of and 10 below the bone, 30 x 20: the bone is on its top edge, a third in.
    // hat: centred 30 along the bone, turned 90 degrees, 10 wide doubled to 20.
    for (const Case& c : {Case{"clothes", {1.f / 3.f, 1.f}}, Case{"hat", {-1.f, 0.5f}}}) {
        const eng::Vec2 anchor = node->getSlotAnchorPoint(c.slot);
        EXPECT_NEAR(anchor.x, c.anchor.x, 1e-5) << c.slot;
        EXPECT_NEAR(anchor.y, c.anchor.y, 1e-5) << c.slot;
    }
    EXPECT_EQ(node->getSlotAnchorPoint("badge"), eng::Vec2()) << "an empty slot";
}

// The torso is 60 above the node, so 200 + 60 = 260. A slot's world position is that of its bone,
// not of its picture: the clothes are drawn around (305, 250).
TEST_F(TQSkeletonAnimationSlotsTest, SlotInfoAndWorldPositionsAddTheNodePosition) {
    EXPECT_EQ(node->getSlotWorldPosition("clothes"), eng::Vec2(300, 260));
    EXPECT_EQ(node->getBoneWorldPosition("torso"), eng::Vec2(300, 260));
    EXPECT_EQ(node->getBoneWorldPosition("root"), eng::Vec2(300, 200));
    LogCapture log;
    // An unknown bone adds nothing, which leaves the node's own position.
    EXPECT_EQ(node->getBoneWorldPosition("tail"), eng::Vec2(300, 200));

    node->playAnimation("walk", false);
    stepSeconds(0.5f);
    eng::Vec2 anchor, position;
    eng::Size size;
    float rotation = 0.f;
    ASSERT_TRUE(node->getSlotInfo("hat", &anchor, &position, &size, &rotation));
    EXPECT_NEAR(anchor.x, -1.f, 1e-5);
    EXPECT_EQ(position, eng::Vec2(300, 260));
    // The size leaves out the hat's doubled width, although the anchor takes it into account.
    EXPECT_EQ(size, eng::Size(10, 10));
    // The hat's own turn of 90 degrees is not included.
    EXPECT_NEAR(rotation, 10.f, 0.2f) << "the torso's own rotation, halfway through the walk";
    // Each result is optional: null pointers are skipped and the call still succeeds for a known
    // slot.
    EXPECT_TRUE(node->getSlotInfo("clothes", nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(node->getSlotInfo("cape", &anchor, &position, &size, &rotation));
}

}  // namespace
