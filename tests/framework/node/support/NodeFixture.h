#pragma once

// Node tests: the headless GL fixture with a running scene, the Resources folder and a folder of
// pictures written by the test on the search paths, and fingers in design points.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "framework/node/TQBase.h"
#include "tests/support/HeadlessGLFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TouchDriver.h"

namespace yumbly::test {

class NodeFixture : public HeadlessGLFixture {
protected:
    void SetUp() override {
        HeadlessGLFixture::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({m_pictures.path(), YUMBLY_RESOURCES_DIR});
        stepFrame(0.f);  // the scene enters
    }

    void TearDown() override {
        HeadlessGLFixture::TearDown();
        EXPECT_EQ(TQBase::globalMovingTouchId, -1) << "a node kept the moving touch after leaving the scene";
        TQBase::globalMovingTouchId = -1;
        eng::TouchDispatcher::destroyInstance();
        eng::FileUtils::destroyInstance();
    }

    // Writes a picture of one colour; answers the name to load it by.
    std::string picture(const std::string& name, int width = 40, int height = 40,
                        eng::Color4B color = {255, 255, 255, 255}) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = color.r, pixels[i + 1] = color.g, pixels[i + 2] = color.b, pixels[i + 3] = color.a;
        }
        std::filesystem::create_directories(std::filesystem::path(m_pictures / name).parent_path());
        eng::Image::createWithRawData(pixels.data(), width, height, false)->saveToFile(m_pictures / name);
        return name;
    }

    // Adds `node` to the running scene at `position`.
    template <typename T>
    T* place(T* node, const eng::Vec2& position) {
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }

    TouchDriver touches;

private:
    TempFolder m_pictures;
};

}  // namespace yumbly::test
