/*
 * Reads skeleton documents and checks the data that comes out: setup pose, skins, events,
 * animations and the effect of the reader's scale. Some tests go on to apply the "walk" animation
 * to a skeleton, which shows that the parsed keys do what they say. Content the reader cannot use
 * but can do without, such as an unsupported attachment type or a region absent from the atlas, is
 * logged and skipped. A fault in the document gives null data and one log line naming the place.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"
#include "tests/support/LogCapture.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/RotateTimeline.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonHooks.h"
#include "engine/skeleton/TranslateTimeline.h"

namespace {

using skeleton_test::readSkeleton;

// One document serves three tests, so changing a number here means updating expectations in each.
// It mixes spelled-out values with omitted ones to cover the defaults as well.
const char* kDocument = R"({
  "skeleton": {"hash": "abc", "width": 120, "height": 80},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "length": 20, "x": 10, "y": 5, "rotation": 30,
     "scaleX": 2, "scaleY": 0.5, "inheritScale": false, "inheritRotation": false}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body", "color": "ff000080"},
    {"name": "glow", "bone": "arm", "additive": true}
  ],
  "skins": {
    "default": {
      "body": {"body": {"x": 1, "y": 2, "width": 30, "height": 40, "rotation": 45, "scaleX": 2, "color": "00ff00ff"},
               "box": {"type": "boundingbox", "vertices": [0, 0]}},
      "glow": {"spark": {"path": "effects/spark"}}
    },
    "red": {"body": {"body": {"width": 10, "height": 10}}}
  },
  "events": {"step": {"int": 3, "float": 0.5, "string": "left"}},
  "animations": {
    "walk": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 10}, {"time": 1, "angle": 20, "curve": "stepped"}],
                        "translate": [{"time": 0.5, "x": 4, "y": 8}]}},
      "slots": {"glow": {"attachment": [{"time": 0.25, "name": "spark"}, {"time": 0.75, "name": null}]}},
      "events": [{"time": 0.2, "name": "step"}, {"time": 1.5, "name": "step", "int": 7, "string": "right"}],
      "drawOrder": [{"time": 0.1, "offsets": [{"slot": "body", "offset": 1}]}]
    }
  }
})";

TEST(SkeletonJsonTest, ReadsSetupPoseSkinsEventsAndAnimations) {
    LogCapture log;
    auto data = readSkeleton(kDocument);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->hash, "abc");
    EXPECT_FLOAT_EQ(data->width, 120.f);
    ASSERT_EQ(data->bones.size(), 2u);
    const eng::BoneData* arm = data->findBone("arm");
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->parent, data->findBone("root"));
    EXPECT_FLOAT_EQ(arm->rotation, 30.f);
    EXPECT_FLOAT_EQ(arm->scaleY, 0.5f);
    EXPECT_FALSE(arm->inheritScale);
    EXPECT_FALSE(arm->inheritRotation);

    const eng::SlotData* body = data->findSlot("body");
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body->color.r, 1.f);
    // The colour is RRGGBBAA in hex: the last pair, 80, is 128 of 255.
    EXPECT_NEAR(body->color.a, 128.f / 255.f, 1e-6f);
    EXPECT_EQ(body->attachmentName, "body");
    EXPECT_TRUE(data->findSlot("glow")->additive);

    ASSERT_TRUE(data->getDefaultSkin());
    // The number is the slot's index in the document, 0 for body and 1 for glow. The unchecked
    // cast relies on the entry being a region attachment.
    auto* region = static_cast<eng::RegionAttachment*>(data->getDefaultSkin()->getAttachment(0, "body"));
    ASSERT_TRUE(region);
    EXPECT_FLOAT_EQ(region->getRotation(), 45.f);
    EXPECT_FLOAT_EQ(region->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(region->getColor().g, 1.f);
    // The bounding box is left out of the skin without failing the rest of the document.
    EXPECT_EQ(data->getDefaultSkin()->getAttachment(0, "box"), nullptr);
    EXPECT_NE(log.count("skipped boundingbox attachment"), 0u);
    auto* spark = static_cast<eng::RegionAttachment*>(data->getDefaultSkin()->getAttachment(1, "spark"));
    ASSERT_TRUE(spark);
    // An attachment with a path of its own is found in the skin by its name, while the path says
    // which picture it shows.
    EXPECT_EQ(spark->getPath(), "effects/spark");
    EXPECT_TRUE(data->findSkin("red"));

    const eng::EventData* step = data->findEvent("step");
    ASSERT_TRUE(step);
    EXPECT_EQ(step->intValue, 3);
    const eng::SkeletalAnimation* walk = data->findAnimation("walk");
    ASSERT_TRUE(walk);
    EXPECT_FLOAT_EQ(walk->getDuration(), 1.5f);  // the last key is an event
    // Rotate, translate, attachment and draw order make one timeline each; the event keys are held
    // separately.
    EXPECT_EQ(walk->getTimelines().size(), 4u);
    ASSERT_EQ(walk->getEvents().size(), 2u);
    // The first key gives just a time and a name, so its values come from the event's definition.
    // The second overrides the number and the string.
    EXPECT_EQ(walk->getEvents()[0].stringValue, "left");
    EXPECT_FLOAT_EQ(walk->getEvents()[0].floatValue, 0.5f);
    EXPECT_EQ(walk->getEvents()[1].intValue, 7);
    EXPECT_EQ(walk->getEvents()[1].stringValue, "right");
    EXPECT_EQ(data->findAnimation("run"), nullptr);
}

TEST(SkeletonJsonTest, ScaleAppliesToLengthsAndPositionsOnly) {
    auto data = readSkeleton(kDocument, 2.f);
    ASSERT_TRUE(data);
    const eng::BoneData* arm = data->findBone("arm");
    EXPECT_FLOAT_EQ(arm->x, 20.f);
    EXPECT_FLOAT_EQ(arm->length, 40.f);
    EXPECT_FLOAT_EQ(arm->scaleX, 2.f);
    EXPECT_FLOAT_EQ(arm->rotation, 30.f);
    auto* region = static_cast<eng::RegionAttachment*>(data->getDefaultSkin()->getAttachment(0, "body"));
    EXPECT_FLOAT_EQ(region->getX(), 2.f);
    EXPECT_FLOAT_EQ(region->getWidth(), 60.f);
    // Factors and angles have no length, so they must come through unscaled; multiplying them as
    // well would enlarge the picture twice.
    EXPECT_FLOAT_EQ(region->getScaleX(), 2.f);

    eng::Skeleton skeleton(*data);
    data->findAnimation("walk")->apply(skeleton, 0.5f, false);
    // The translate key at 0.5 moves the bone by 4, scaled to 8, and that is added to its setup
    // position of 10, scaled to 20.
    EXPECT_FLOAT_EQ(skeleton.findBone("arm")->x, 20.f + 8.f);
}

TEST(SkeletonJsonTest, DrawOrderKeysMoveSlotsByTheirOffsets) {
    auto data = readSkeleton(kDocument);
    eng::Skeleton skeleton(*data);
    // At 0.2 the key at 0.1 has been passed. It moves body from place 0 by 1, so glow is drawn
    // first until the setup pose brings back the document's order.
    data->findAnimation("walk")->apply(skeleton, 0.2f, false);
    EXPECT_EQ(skeleton.getDrawOrder()[0]->getData().name, "glow");
    EXPECT_EQ(skeleton.getDrawOrder()[1]->getData().name, "body");
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(skeleton.getDrawOrder()[0]->getData().name, "body");
}

TEST(SkeletonJsonTest, FaultsGiveNullDataAndOneLineWithSourceAndPlace) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // The first two cases share one text because both the kind of fault and its position are
    // checked. Parents must be listed before their children, key times may not go back, as from 1
    // to 0.5, and an offset must stay inside the draw order, which 3 cannot in a list of one slot.
    const Case cases[] = {
        {"{\n  \"bones\": [\n    {\"name\": \"root\"},,\n  ]\n}", "malformed JSON"},
        {"{\n  \"bones\": [\n    {\"name\": \"root\"},,\n  ]\n}", "line 3, column"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "parent bone b is not listed before at bones[0]"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "x is not a number at bones[0]"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "no bone named b"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})", "RRGGBBAA"},
        {R"({"skins": {"default": {"nope": {}}}})", "no such slot at skins/default/nope"},
        {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "time is negative or goes back at animations/w/bones/a/rotate[1]"},
        {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"time": 0, "curve": "wobbly"}]}}}}})",
         "curve is not"},
        {R"({"animations": {"w": {"events": [{"time": 0, "name": "ghost"}]}}})", "no such event"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
            "animations": {"w": {"drawOrder": [{"offsets": [{"slot": "s", "offset": 3}]}]}}})",
         "offset leaves the draw order"},
        {"[1, 2]", "not an object"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(readSkeleton(c.json), nullptr) << c.json;
        // One fault gives one line, without follow-up messages. The check has to stop the test
        // when it fails, because the lines below index the first entry.
        ASSERT_EQ(log.getLines().size(), 1u);
        EXPECT_NE(log.getLines()[0].find(c.expected), std::string::npos) << log.getLines()[0];
        EXPECT_NE(log.getLines()[0].find("SkeletonJson: "), std::string::npos);
        EXPECT_NE(log.getLines()[0].find("(fixture)"), std::string::npos);
    }
}

TEST(SkeletonJsonTest, ReadsFilesThroughTheHookAndFindsRegionsInTheAtlas) {
    const std::string atlasText = "\np.png\nsize: 32,32\nbody\n  xy: 0, 0\n  size: 16, 16\n";
    auto atlas = eng::Atlas::createFromText(atlasText, "");
    ASSERT_TRUE(atlas);
    // Stands in for the file system: it knows a single name and reports a failed read for others.
    eng::SkeletonHooks::setReadFile([](const std::string& path, std::string& contents) {
        if (path != "hero.json") return false;
        contents =
            R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
                       "skins": {"default": {"body": {"body": {}, "hat": {}}}}})";
        return true;
    });
    LogCapture log;
    eng::SkeletonJson reader(*atlas);
    auto data = reader.readSkeletonDataFile("hero.json");
    // Reset before the first assertion that can leave the test early, since this test has no
    // fixture to do it. The read of other.json further down therefore no longer goes through the
    // hook above.
    eng::SkeletonHooks::reset();
    ASSERT_TRUE(data);
    auto* body = static_cast<eng::RegionAttachment*>(data->getDefaultSkin()->getAttachment(0, "body"));
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body->getWidth(), 16.f);  // no size in the document: the region's
    // The atlas has no region called hat, so that attachment is dropped while the skeleton still
    // loads.
    EXPECT_EQ(data->getDefaultSkin()->getAttachment(0, "hat"), nullptr);
    EXPECT_NE(log.count("no atlas region hat"), 0u);
    EXPECT_EQ(reader.readSkeletonDataFile("other.json"), nullptr);
    // The reader keeps the reason for its latest failure, here without the path.
    EXPECT_EQ(reader.getError(), "cannot read file");
}

}  // namespace
