#pragma once

// Layout tests: the headless GL fixture with the layouts of data/ and a folder of pictures written
// by the test on the search paths (then the Resources folder, for fonts).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "framework/layout/TQLayerJson.h"
#include "tests/support/HeadlessGLFixture.h"
#include "tests/support/TempFolder.h"

namespace yumbly::test {

class LayoutFixture : public HeadlessGLFixture {
protected:
    void SetUp() override {
        HeadlessGLFixture::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths(
            {m_files.path(), YUMBLY_TEST_DATA_DIR, YUMBLY_RESOURCES_DIR});
        for (const char* name : {"pics/a.png", "pics/b.png", "pics/c.png"}) picture(name, 40, 20);
    }

    void TearDown() override {
        HeadlessGLFixture::TearDown();
        eng::FileUtils::destroyInstance();
    }

    // Writes a white picture; answers the name to load it by.
    std::string picture(const std::string& name, int width, int height) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 255);
        std::filesystem::create_directories(std::filesystem::path(m_files / name).parent_path());
        eng::Image::createWithRawData(pixels.data(), width, height, false)->saveToFile(m_files / name);
        return name;
    }

    // Writes a document into the test's own folder; answers the name to load it by.
    std::string document(const std::string& name, const std::string& text) {
        m_files.write(name, text);
        return name;
    }

    // A layout of data/layouts/, kept alive by the running scene.
    TQLayerJson* load(const std::string& name) {
        TQLayerJson* layer = TQLayerJson::create(name);
        if (layer) scene()->addChild(layer);
        return layer;
    }

    const TempFolder& files() const { return m_files; }

private:
    TempFolder m_files;
};

}  // namespace yumbly::test
