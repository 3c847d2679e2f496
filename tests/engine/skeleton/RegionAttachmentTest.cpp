/*
 * Checks where the four corners of a region attachment land, first relative to the bone and then
 * in the world, and which texture coordinates they carry. Attachments come from a loader that
 * looks regions up in a small atlas written out below: "body" has stripped edges and "arm" is
 * packed rotated.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AtlasAttachmentLoader.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/RegionAttachment.h"

namespace {

using eng::RegionAttachment;

const char* kAtlas =
    "\npictures.png\nsize: 64,32\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    "body\n  rotate: false\n  xy: 0, 0\n  size: 16, 8\n  orig: 20, 10\n  offset: 2, 1\n  index: -1\n"
    "arm\n  rotate: true\n  xy: 32, 0\n  size: 8, 16\n  orig: 8, 16\n  offset: 0, 0\n  index: -1\n";

// Reads exactly eight floats from both sides: four corners as x, y pairs.
void expectCorners(const float* actual, const std::vector<float>& expected) {
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "coordinate " << i;
}

class RegionAttachmentTest : public ::testing::Test {
protected:
    std::unique_ptr<eng::Atlas> atlas = eng::Atlas::createFromText(kAtlas, "");
    // Built from the atlas above, which therefore has to be declared first.
    eng::AtlasAttachmentLoader loader{*atlas};
};

// The original 20 by 10 picture is centred on the bone. Its left edge at -10 plus the offset of 2
// gives -8, and 16 more gives 8; vertically -5 + 1 = -4 and 8 more gives 4.
TEST_F(RegionAttachmentTest, StrippedEdgesKeepThePictureWhereItWasDrawn) {
    auto body = loader.newRegionAttachment(nullptr, "body", "body");
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body->getWidth(), 20.f);  // the loader starts from the original size
    // Bottom-left, top-left, top-right, bottom-right in bone space.
    expectCorners(body->getOffsets(), {-8, -4, -8, 4, 8, 4, 8, -4});
    // The v coordinate grows downwards, so the bottom corners have 8 / 32 = 0.25 and the top ones
    // 0.
    expectCorners(body->getUVs(), {0, 0.25f, 0, 0, 0.25f, 0, 0.25f, 0.25f});
}

TEST_F(RegionAttachmentTest, PlacementChangesAreRecomputed) {
    auto body = loader.newRegionAttachment(nullptr, "body", "body");
    // Makes the offsets be computed once before the setters run, so that the check below would
    // catch stale values.
    body->getOffsets();
    body->setWidth(40.f);
    body->setRotation(90.f);
    body->setX(5.f);
    // Twice as wide: left -20 + 2*2, right left + 16*2; then turned a quarter counter-clockwise.
    expectCorners(body->getOffsets(), {9, -16, 1, -16, 1, 16, 9, 16});
}

TEST_F(RegionAttachmentTest, RotatedRegionsTurnTheirTextureCoordinates) {
    auto arm = loader.newRegionAttachment(nullptr, "arm", "arm");
    ASSERT_TRUE(arm);
    // Packed turned clockwise: the picture's bottom-left lies at the region's top-left.
    expectCorners(arm->getUVs(), {0.5f, 0, 0.75f, 0, 0.75f, 0.25f, 0.5f, 0.25f});
    // The packing affects the texture coordinates alone: the corners keep the upright size of 8 by
    // 16.
    expectCorners(arm->getOffsets(), {-4, -8, -4, 8, 4, 8, 4, -8});
}

TEST_F(RegionAttachmentTest, WorldVerticesFollowTheBone) {
    auto arm = loader.newRegionAttachment(nullptr, "arm", "arm");
    eng::BoneData data;
    data.x = 100.f;
    data.y = 50.f;
    data.rotation = 90.f;
    data.scaleX = 2.f;
    eng::Bone bone(data, nullptr);
    bone.updateWorldTransform(false, false);
    float vertices[8];
    // The corner (-4, -8) becomes (-8, -8) after scaling, (8, -8) after the quarter turn and (108,
    // 42) after the move.
    arm->computeWorldVertices(bone, vertices);
    // Bone x (scaled 2) points up, bone y points left.
    expectCorners(vertices, {108, 42, 92, 42, 92, 58, 108, 58});
}

TEST(RegionAttachmentLoaderTest, AMissingRegionSkipsTheAttachment) {
    auto atlas = eng::Atlas::createFromText(kAtlas, "");
    eng::AtlasAttachmentLoader loader(*atlas);
    EXPECT_EQ(loader.newRegionAttachment(nullptr, "leg", "leg"), nullptr);
}

}  // namespace
