/*
 * Checks how a skeleton resolves attachment names to attachments through its current skin and the
 * default one. The fixture reads one small document and builds a skeleton on it; shown reports
 * what a slot displays and fromSkin fetches the object a skin holds. Comparing the two pointers
 * proves which skin an attachment came from, even where both skins use the same name. The tests go
 * through the setup pose, skin switches, timeline keys that look names up when applied, and
 * failing lookups.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"
#include "tests/support/LogCapture.h"
#include "engine/skeleton/AttachmentTimeline.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SkeletonData.h"

namespace {


// Slot indices follow this order: head 0, hat 1, hand 2. The pirate skin redefines the hat, adds a
// patch to the head slot and lacks both "head" and "cup", so it exercises override, addition and
// fallback. Each colour channel is hex 80, or 128 of 255.
const char* kDocument = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "head", "bone": "root", "attachment": "head", "color": "80808080"},
            {"name": "hat", "bone": "root", "attachment": "hat"},
            {"name": "hand", "bone": "root"}],
  "skins": {
    "default": {"head": {"head": {}}, "hat": {"hat": {}}, "hand": {"cup": {}}},
    "pirate": {"hat": {"hat": {"width": 3}}, "head": {"patch": {}}}
  }
})";

class SkeletonTest : public ::testing::Test {
protected:
    // Declared before skeleton, which is built from a reference to it and must be destroyed first.
    std::unique_ptr<eng::SkeletonData> data = skeleton_test::readSkeleton(kDocument);
    eng::Skeleton skeleton{*data};

    eng::Attachment* shown(const char* slot) { return skeleton.findSlot(slot)->getAttachment(); }
    eng::Attachment* fromSkin(const char* skin, int slot, const char* name) {
        return data->findSkin(skin)->getAttachment(slot, name);
    }
};

TEST_F(SkeletonTest, StartsInTheSetupPoseWithDefaultSkinAttachments) {
    EXPECT_EQ(shown("head"), fromSkin("default", 0, "head"));
    EXPECT_EQ(shown("hat"), fromSkin("default", 1, "hat"));
    EXPECT_EQ(shown("hand"), nullptr);
    EXPECT_NEAR(skeleton.findSlot("head")->color.a, 128.f / 255.f, 1e-6f);
}

TEST_F(SkeletonTest, SkinsSwapShownAttachmentsAndFallBackToTheDefaultSkin) {
    ASSERT_TRUE(skeleton.setSkin("pirate"));
    EXPECT_EQ(shown("hat"), fromSkin("pirate", 1, "hat"));
    EXPECT_EQ(shown("head"), fromSkin("default", 0, "head"));  // pirate has no "head" of that name
    EXPECT_EQ(skeleton.getAttachment("hand", "cup"), fromSkin("default", 2, "cup"));
    EXPECT_EQ(skeleton.getAttachment("head", "patch"), fromSkin("pirate", 0, "patch"));
    EXPECT_TRUE(skeleton.setAttachment("head", "patch"));
    EXPECT_EQ(shown("head"), fromSkin("pirate", 0, "patch"));
    EXPECT_TRUE(skeleton.setAttachment("head", ""));
    EXPECT_EQ(shown("head"), nullptr);
    // The setup pose restores attachment names, not pointers: the hat is looked up again in the
    // pirate skin, and the cleared head comes back from the default one.
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(shown("hat"), fromSkin("pirate", 1, "hat"));
    EXPECT_EQ(shown("head"), fromSkin("default", 0, "head"));
}

// Keys remember what their names resolved to; a skin switch or a changed skin must not show a stale one.
TEST_F(SkeletonTest, AttachmentKeysFollowSkinSwitchesAndReplacedAttachments) {
    eng::AttachmentTimeline patch(1, 0);
    patch.setFrame(0, 0.f, "patch");
    // The head slot showed its setup attachment until now; a key whose name cannot be resolved
    // empties the slot.
    patch.apply(skeleton, 1.f, 1.f);
    EXPECT_EQ(shown("head"), nullptr) << "no skin but the default has a patch";
    ASSERT_TRUE(skeleton.setSkin("pirate"));
    patch.apply(skeleton, 1.f, 1.f);
    EXPECT_EQ(shown("head"), fromSkin("pirate", 0, "patch"));

    // findSkin hands out a const skin, but the data belongs to this fixture and is not const.
    // Adding under an existing slot and name replaces the attachment, so a pointer remembered by
    // the timeline would dangle.
    eng::Skin* pirate = const_cast<eng::Skin*>(data->findSkin("pirate"));
    pirate->addAttachment(0, "patch", std::make_unique<eng::RegionAttachment>("patch"));
    patch.apply(skeleton, 1.f, 1.f);
    EXPECT_EQ(shown("head"), fromSkin("pirate", 0, "patch")) << "the replacement, not the freed one";

    // This skeleton has no skin set, so the same key must fail here although it has just resolved
    // for the pirate skeleton.
    eng::Skeleton plain(*data);
    patch.apply(plain, 1.f, 1.f);
    EXPECT_EQ(plain.findSlot("head")->getAttachment(), nullptr) << "another skeleton, another skin";
}

TEST_F(SkeletonTest, UnknownNamesLogAndFail) {
    LogCapture log;
    EXPECT_FALSE(skeleton.setSkin("ninja"));
    EXPECT_EQ(skeleton.findBone("tail"), nullptr);
    EXPECT_EQ(skeleton.findSlot("tail"), nullptr);
    EXPECT_FALSE(skeleton.setAttachment("tail", "x"));
    EXPECT_FALSE(skeleton.setAttachment("hand", "spoon"));
    EXPECT_EQ(skeleton.getAttachment("hand", "spoon"), nullptr);
    // Six lookups fail above but exactly five lines are expected, so failures and log lines do not
    // match one to one.
    EXPECT_EQ(log.getLines().size(), 5u);
    EXPECT_NE(log.count("Skeleton: no skin named ninja"), 0u);
    EXPECT_NE(log.count("Skeleton: no attachment spoon for slot hand"), 0u);
}

}  // namespace
