/*
 * Applies single timelines to a small skeleton at chosen times and weights, and compares the bone
 * or slot with values worked out by hand. Each timeline is built with a key count and a bone or
 * slot index, filled key by key, then applied directly with no animation around it. Bone keys are
 * relative to the setup pose, and a weight below 1 mixes from the current value towards the keyed
 * one. The fixture gives each test a fresh skeleton, but within a test poses carry over from one
 * apply to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonTestSupport.h"
#include "engine/skeleton/AttachmentTimeline.h"
#include "engine/skeleton/ColorTimeline.h"
#include "engine/skeleton/RotateTimeline.h"
#include "engine/skeleton/ScaleTimeline.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TranslateTimeline.h"

namespace {

const char* kDocument = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 3, "y": 4, "rotation": 30, "scaleX": 2}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "open"}],
  "skins": {"default": {"hand": {"open": {}, "fist": {}}}}
})";

class TimelineTest : public ::testing::Test {
protected:
    std::unique_ptr<eng::SkeletonData> data = skeleton_test::readSkeleton(kDocument);
    eng::Skeleton skeleton{*data};
    // Bone 1 is the arm. Both references point into the skeleton, so they have to be declared
    // after it.
    eng::Bone& arm = skeleton.getBones()[1];
    eng::Slot& hand = skeleton.getSlots()[0];
};

TEST_F(TimelineTest, RotationInterpolatesLinearSteppedAndBezierKeysTheShortWay) {
    eng::RotateTimeline timeline(4, 1);
    timeline.setFrame(0, 1.f, 10.f);
    timeline.setFrame(1, 2.f, 350.f);  // -20 degrees away: turns back through 0
    timeline.setFrame(2, 3.f, 100.f);
    timeline.setFrame(3, 4.f, 200.f);
    // A curve belongs to the key that starts the span: this one holds from time 2 up to 3, the
    // next shapes 3 to 4.
    timeline.setCurve(1, eng::Curve::stepped());
    timeline.setCurve(2, eng::Curve::bezier(0.25f, 0.f, 0.75f, 1.f));
    struct Sample {
        float time, rotation;
    };
    // Each value is the setup rotation of 30 plus the key angle. At 1.5 the turn from 10 to -10 is
    // at 0, giving 30; at 2.99 the stepped key still holds 350 + 30 = 380, or 20. The bezier is
    // symmetric, so 3.5 is halfway from 130 to 230. After the last key its value stays.
    const Sample samples[] = {{1.f, 40.f},   {1.5f, 30.f}, {1.75f, 25.f}, {2.f, 20.f},  {2.5f, 20.f},
                              {2.99f, 20.f}, {3.f, 130.f}, {3.5f, 180.f}, {4.f, 230.f}, {9.f, 230.f}};
    for (const Sample& sample : samples) {
        arm.rotation = 0.f;
        timeline.apply(skeleton, sample.time, 1.f);
        // The remainder compares angles modulo 360, so 380 and 20 count as equal.
        EXPECT_NEAR(std::remainder(arm.rotation - sample.rotation, 360.f), 0.f, 1e-3f)
            << "at " << sample.time;
    }
    arm.rotation = 77.f;
    timeline.apply(skeleton, 0.5f, 1.f);
    EXPECT_FLOAT_EQ(arm.rotation, 77.f);  // before the first key
    arm.rotation = 30.f;
    timeline.apply(skeleton, 1.f, 0.25f);
    EXPECT_NEAR(arm.rotation, 32.5f, 1e-4f);  // a quarter of the way to 40
}

TEST_F(TimelineTest, TranslationAddsToAndScaleMultipliesTheSetupPose) {
    eng::TranslateTimeline translate(2, 1);
    translate.setFrame(0, 0.f, 0.f, 0.f);
    translate.setFrame(1, 1.f, 10.f, -20.f);
    eng::ScaleTimeline scale(2, 1);
    scale.setFrame(0, 0.f, 1.f, 1.f);
    scale.setFrame(1, 1.f, 3.f, 0.5f);
    // Halfway, the offset is (5, -10), so the arm moves from (3, 4) to (8, -6). The scale keys
    // give 2 and 0.75, which multiply the setup scales 2 and 1.
    translate.apply(skeleton, 0.5f, 1.f);
    scale.apply(skeleton, 0.5f, 1.f);
    EXPECT_FLOAT_EQ(arm.x, 8.f);
    EXPECT_FLOAT_EQ(arm.y, -6.f);
    EXPECT_FLOAT_EQ(arm.scaleX, 4.f);
    EXPECT_FLOAT_EQ(arm.scaleY, 0.75f);
    // The full target is 3 + 10 = 13; half weight goes from the current 8, not from the setup 3,
    // to 10.5.
    translate.apply(skeleton, 1.f, 0.5f);
    EXPECT_FLOAT_EQ(arm.x, 10.5f);
}

TEST_F(TimelineTest, SlotTimelinesTintAndSwitchAttachments) {
    eng::ColorTimeline color(2, 0);
    color.setFrame(0, 0.f, {1.f, 1.f, 1.f, 1.f});
    color.setFrame(1, 2.f, {0.f, 0.5f, 1.f, 0.f});
    color.apply(skeleton, 1.f, 1.f);
    EXPECT_FLOAT_EQ(hand.color.r, 0.5f);
    EXPECT_FLOAT_EQ(hand.color.g, 0.75f);
    EXPECT_FLOAT_EQ(hand.color.a, 0.5f);

    eng::AttachmentTimeline attachment(3, 0);
    attachment.setFrame(0, 0.5f, "fist");
    attachment.setFrame(1, 1.f, "");
    attachment.setFrame(2, 1.5f, "open");
    // Kept before any key applies, to prove that time 0.2, ahead of the first key, leaves the slot
    // alone.
    eng::Attachment* open = hand.getAttachment();
    attachment.apply(skeleton, 0.2f, 1.f);
    EXPECT_EQ(hand.getAttachment(), open);
    attachment.apply(skeleton, 0.7f, 1.f);
    EXPECT_EQ(hand.getAttachment(), skeleton.getAttachment(0, "fist"));
    attachment.apply(skeleton, 1.2f, 1.f);
    EXPECT_EQ(hand.getAttachment(), nullptr);
    // An attachment cannot be mixed, so even a weight of 0.1 switches it completely.
    attachment.apply(skeleton, 5.f, 0.1f);
    EXPECT_EQ(hand.getAttachment(), open);
}

}  // namespace
