/*
 * Shows small layout documents in the viewer and checks what ends up in the running scene and in
 * the printed registry. The helpers build JSON text for a root panel with two named children and
 * for timelines that move one of them. Each test writes its document into a temporary folder that
 * the fixture makes the search path, then has the viewer show it by bare file name. Tests that
 * look at the scene step frames first, while the registry can be printed straight after show().
 */
#include "host/LayoutViewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessGLFixture.h"
#include "tests/support/TempFolder.h"

namespace yumbly::test {
namespace {

// A root panel of the given size holding two named panels.
std::string layoutOfSize(int width, int height, const std::string& animations = "") {
    // Each panel is anchored at its lower-left corner. The children text is pasted in as it
    // stands, so siblings need their own separating commas.
    auto panel = [](const char* name, int w, int h, const char* children) {
        return std::string(R"({"classname": "Panel", "options": {"classname": "Panel", "name": ")") + name +
               R"(", "width": )" + std::to_string(w) + R"(, "height": )" + std::to_string(h) +
               R"(, "anchorPointX": 0, "anchorPointY": 0}, "children": [)" + children + "]}";
    };
    const std::string children = panel("first", 10, 10, "") + "," + panel("second", 20, 20, "");
    return R"({"widgetTree": )" + panel("root", width, height, children.c_str()) +
           R"(, "animation": {"actionlist": [)" + animations + "]}}";
}

// "first" moves to x = 100 over `frames` tenths of a second.
std::string moveFirst(const char* name, int frames, bool loop) {
    // The keyframe at 0 names no position, so only the last one sets x. With ten frames to the
    // second, 10 frames last 1 s and 20 last 2 s.
    return std::string(R"({"name": ")") + name + R"(", "loop": )" + (loop ? "true" : "false") +
           R"(, "actionnodelist": [{"name": "first", "actionframelist": [{"frameid": 0}, {"frameid": )" +
           std::to_string(frames) + R"(, "positionx": 100}]}]})";
}

// Returns the registry listing as a string by way of a temporary file, cut at 4096 bytes. If no
// such file can be opened the result is empty, which fails the callers' text searches.
std::string printed(const host::LayoutViewer& viewer) {
    std::FILE* out = std::tmpfile();
    if (!out) return "";
    viewer.printRegistry(out);
    // The stream was just written to, so it must be repositioned before it can be read.
    std::rewind(out);
    std::string text(4096, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), out));
    std::fclose(out);
    return text;
}

class LayoutViewerTest : public HeadlessGLFixture {
protected:
    void SetUp() override {
        HeadlessGLFixture::SetUp();
        // The base set-up comes first, then the temporary folder becomes the only search path.
        eng::FileUtils::getInstance()->setSearchPaths({files.path()});
    }
    void TearDown() override {
        HeadlessGLFixture::TearDown();
        // The file utilities are a shared singleton, so they are destroyed here to keep this
        // test's folder from reaching the next one.
        eng::FileUtils::destroyInstance();
    }

    TempFolder files;
    host::LayoutViewer viewer;
};

TEST_F(LayoutViewerTest, ShowsTheLayoutAloneCentredAndShrunkToFit) {
    files.write("wide.json", layoutOfSize(2048, 440));
    ASSERT_TRUE(viewer.show("wide.json"));
    for (int i = 0; i < host::LayoutViewer::kSettleFrames; ++i) stepFrame();
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "LayoutViewer");
    eng::Node* layer = scene->getChildren().back();
    EXPECT_EQ(layer->getScale(), 0.5f);
    const eng::Rect box = layer->boundingBox();
    // Halving 2048 fills the 1024 wide window and turns the height of 440 into 220. The rest is
    // split evenly above and below: (768 - 220) / 2 = 274.
    EXPECT_EQ(box, eng::Rect(0.f, (768.f - 220.f) / 2.f, 1024.f, 220.f));
}

TEST_F(LayoutViewerTest, SmallLayoutsKeepTheirSize) {
    files.write("small.json", layoutOfSize(200, 100));
    ASSERT_TRUE(viewer.show("small.json"));
    stepFrame();
    eng::Node* layer = eng::Director::getInstance()->getRunningScene()->getChildren().back();
    EXPECT_EQ(layer->getScale(), 1.f);
    // A layout that already fits is centred but not enlarged: (1024 - 200) / 2 = 412 and (768 -
    // 100) / 2 = 334.
    EXPECT_EQ(layer->boundingBox(), eng::Rect(412.f, 334.f, 200.f, 100.f));
}

TEST_F(LayoutViewerTest, ListsTheRegisteredNamesInOrder) {
    files.write("small.json", layoutOfSize(200, 100));
    ASSERT_TRUE(viewer.show("small.json"));
    const std::string text = printed(viewer);
    // The document holds three panels but two names are counted: the root is left out.
    EXPECT_NE(text.find("small.json: 2 registered names"), std::string::npos) << text;
    const size_t first = text.find("first");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_LT(first, text.find("second"));
    EXPECT_NE(text.find("TQLayer"), std::string::npos);
}

TEST_F(LayoutViewerTest, PlaysATimelineAndAgainAfterAPause) {
    files.write("moving.json", layoutOfSize(200, 100, moveFirst("aniMove", 10, false) + "," +
                                                          moveFirst("aniLoop", 20, true)));
    ASSERT_TRUE(viewer.show("moving.json"));
    EXPECT_FALSE(viewer.playAnimation("aniNone"));
    ASSERT_TRUE(viewer.playAnimation("aniMove"));
    stepFrame();
    eng::Node* layer = eng::Director::getInstance()->getRunningScene()->getChildren().back();
    ASSERT_FALSE(layer->getChildren().empty());
    // This pointer is kept through all the steps below, so the replay has to move the same node,
    // not one from a rebuilt layout.
    eng::Node* first = layer->getChildren().front();
    ASSERT_EQ(first->getName(), "first");
    // The counts suit 60 steps a second: these pass the end of the 1 s timeline, and the 62 after
    // them pass the 1 s pause and go just a little way into the replay, where x is still small.
    for (int i = 0; i < 61; ++i) stepFrame();
    EXPECT_NEAR(first->getPositionX(), 100.f, 0.01f);
    // One second after the one-shot timeline ends it starts over.
    for (int i = 0; i < 62; ++i) stepFrame();
    EXPECT_LT(first->getPositionX(), 10.f);
    // This timeline was never played, so the listing covers what the document defines. Its 20
    // frames give 2.00 s, and the one moved node gives one track. The run of spaces is part of the
    // match.
    EXPECT_NE(printed(viewer).find("timeline aniLoop                2.00 s looping, 1 tracks"), std::string::npos)
        << printed(viewer);
}

TEST_F(LayoutViewerTest, ShowsAPlistNodeTreeWithItsSubSprites) {
    // The tree has one sub-sprite and one rectangle, and the listing must count and name both.
    files.write("tree.plist", R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
        <key>subSprite</key><dict><key>dot</key><dict><key>index</key><string>0</string>
        <key>position</key><string>{5,6}</string></dict></dict>
        <key>rects</key><dict><key>hit</key><dict><key>position</key><string>{1,2}</string>
        <key>size</key><string>{3,4}</string></dict></dict></dict></plist>)");
    ASSERT_TRUE(viewer.show("tree.plist"));
    // A node tree has no timelines, so even "all" finds nothing to play.
    EXPECT_FALSE(viewer.playAnimation("all"));
    const std::string text = printed(viewer);
    EXPECT_NE(text.find("tree.plist: 1 sub-sprites, 1 rectangles"), std::string::npos) << text;
    EXPECT_NE(text.find("dot"), std::string::npos) << text;
    EXPECT_NE(text.find("hit"), std::string::npos) << text;
    files.write("bare.plist", R"(<plist version="1.0"><dict/></plist>)");
    // An empty dictionary is refused although it is a well-formed plist.
    EXPECT_FALSE(viewer.show("bare.plist"));
}

TEST_F(LayoutViewerTest, RefusesDocumentsWithoutWidgets) {
    // This document is valid JSON, but its root panel lists no children.
    files.write("empty.json", R"({"widgetTree": {"options": {"classname": "Panel"}}})");
    EXPECT_FALSE(viewer.show("empty.json"));
    EXPECT_FALSE(viewer.show("absent.json"));
}

}  // namespace
}  // namespace yumbly::test
