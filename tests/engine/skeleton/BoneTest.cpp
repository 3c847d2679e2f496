/*
 * Builds a chain of three bones from JSON and checks their world transforms against values worked
 * out by hand, with and without inherited rotation and scale and with the skeleton mirrored. A
 * second test changes local values and restores them from the setup pose.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"
#include "engine/skeleton/Skeleton.h"

namespace {

// The flags are pasted in behind the child's last property, so a non-empty string has to begin
// with a comma.
std::string chain(const char* childFlags) {
    return std::string(R"({"bones": [
        {"name": "root", "x": 10, "y": 20, "rotation": 90, "scaleX": 2, "scaleY": 2},
        {"name": "child", "parent": "root", "x": 5, "rotation": 90, "scaleY": 3)") +
           childFlags + R"(},
        {"name": "tip", "parent": "child", "x": 1, "y": 1}]})";
}

TEST(BoneTest, WorldTransformsFollowTheParentChain) {
    struct Case {
        const char* name;
        const char* childFlags;
        bool flipX;
        float childX, childY, childRotation, childScaleX, childScaleY;
        float tipX, tipY;
    };
    // The root turns x upwards and doubles it, so the child's x of 5 ends at (10, 20 + 10). In the
    // first case the child has rotation 90 + 90 = 180 and scales 2 and 2 * 3 = 6, which puts the
    // tip at (10 - 2, 30 - 6) = (8, 24). With its own rotation of 90 the same lengths give (10 -
    // 6, 30 + 2).
    const Case cases[] = {
        {"inherits", "", false, 10, 30, 180, 2, 6, 8, 24},
        {"own rotation", R"(, "inheritRotation": false)", false, 10, 30, 90, 2, 6, 4, 32},
        {"own scale", R"(, "inheritScale": false)", false, 10, 30, 180, 1, 3, 9, 27},
        {"mirrored", "", true, -10, 30, 180, 2, 6, -8, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = skeleton_test::readSkeleton(chain(c.childFlags));
        ASSERT_TRUE(data);
        eng::Skeleton skeleton(*data);
        skeleton.setFlipX(c.flipX);
        skeleton.updateWorldTransform();
        const eng::Bone& child = *skeleton.findBone("child");
        EXPECT_NEAR(child.worldX, c.childX, 1e-4f);
        EXPECT_NEAR(child.worldY, c.childY, 1e-4f);
        EXPECT_NEAR(child.worldRotation, c.childRotation, 1e-4f);
        EXPECT_NEAR(child.worldScaleX, c.childScaleX, 1e-4f);
        EXPECT_NEAR(child.worldScaleY, c.childScaleY, 1e-4f);
        const eng::Bone& tip = *skeleton.findBone("tip");
        EXPECT_NEAR(tip.worldX, c.tipX, 1e-4f);
        EXPECT_NEAR(tip.worldY, c.tipY, 1e-4f);
    }
}

TEST(BoneTest, SetupPoseRestoresTheLocalPose) {
    auto data = skeleton_test::readSkeleton(chain(""));
    eng::Skeleton skeleton(*data);
    eng::Bone& child = *skeleton.findBone("child");
    child.x = 99.f;
    child.rotation = 3.f;
    child.scaleY = 0.f;
    skeleton.setBonesToSetupPose();
    EXPECT_FLOAT_EQ(child.x, 5.f);
    EXPECT_FLOAT_EQ(child.rotation, 90.f);
    EXPECT_FLOAT_EQ(child.scaleY, 3.f);
}

}  // namespace
