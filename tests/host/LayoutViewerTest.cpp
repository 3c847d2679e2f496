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
std::string layoutOfSize(int width, int height) {
    auto panel = [](const char* name, int w, int h, const char* children) {
        return std::string(R"({"classname": "Panel", "options": {"classname": "Panel", "name": ")") + name +
               R"(", "width": )" + std::to_string(w) + R"(, "height": )" + std::to_string(h) +
               R"(, "anchorPointX": 0, "anchorPointY": 0}, "children": [)" + children + "]}";
    };
    const std::string children = panel("first", 10, 10, "") + "," + panel("second", 20, 20, "");
    return R"({"widgetTree": )" + panel("root", width, height, children.c_str()) + "}";
}

class LayoutViewerTest : public HeadlessGLFixture {
protected:
    void SetUp() override {
        HeadlessGLFixture::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({files.path()});
    }
    void TearDown() override {
        HeadlessGLFixture::TearDown();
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
    EXPECT_EQ(box, eng::Rect(0.f, (768.f - 220.f) / 2.f, 1024.f, 220.f));
}

TEST_F(LayoutViewerTest, SmallLayoutsKeepTheirSize) {
    files.write("small.json", layoutOfSize(200, 100));
    ASSERT_TRUE(viewer.show("small.json"));
    stepFrame();
    eng::Node* layer = eng::Director::getInstance()->getRunningScene()->getChildren().back();
    EXPECT_EQ(layer->getScale(), 1.f);
    EXPECT_EQ(layer->boundingBox(), eng::Rect(412.f, 334.f, 200.f, 100.f));
}

TEST_F(LayoutViewerTest, ListsTheRegisteredNamesInOrder) {
    files.write("small.json", layoutOfSize(200, 100));
    ASSERT_TRUE(viewer.show("small.json"));
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    viewer.printRegistry(out);
    std::rewind(out);
    std::string text(4096, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), out));
    std::fclose(out);
    EXPECT_NE(text.find("small.json: 2 registered names"), std::string::npos) << text;
    const size_t first = text.find("first");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_LT(first, text.find("second"));
    EXPECT_NE(text.find("TQLayer"), std::string::npos);
}

TEST_F(LayoutViewerTest, RefusesDocumentsWithoutWidgets) {
    files.write("empty.json", R"({"widgetTree": {"options": {"classname": "Panel"}}})");
    EXPECT_FALSE(viewer.show("empty.json"));
    EXPECT_FALSE(viewer.show("absent.json"));
}

}  // namespace
}  // namespace yumbly::test
