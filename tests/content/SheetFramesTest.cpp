#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/PlistValue.h"
#include "engine/render/Image.h"

namespace {

namespace fs = std::filesystem;

// "{{x,y},{w,h}}" -> four numbers; false when it is not that.
bool readRect(const std::string& text, int& x, int& y, int& w, int& h) {
    return std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h) == 4;
}

// How far a frame's pixels lie from its single picture (the largest channel difference); -1 when
// the sizes differ.
int distance(const eng::Image& sheet, int x, int y, const eng::Image& picture) {
    int most = 0;
    for (int row = 0; row < picture.getHeight(); ++row) {
        for (int column = 0; column < picture.getWidth(); ++column) {
            const eng::Color4B a = sheet.getPixel(x + column, y + row), b = picture.getPixel(column, row);
            most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
    }
    return most;
}

}  // namespace

// Sheets hold copies of pictures named by their paths; a picture redrawn without regenerating its
// sheets (a merge that kept an old sheet) would draw its old look from the sheet.
TEST(SheetFrames, EveryFrameNamedByAPictureShowsThatPicture) {
    const fs::path resources(YUMBLY_RESOURCES_DIR);
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        if (entry.path().extension() != ".plist") continue;
        const eng::PlistValue root = eng::PlistReader::readFile(entry.path().string());
        const eng::PlistValue* frames = root.find("frames");
        const std::string pictureName = root["metadata"].getString("textureFileName");
        if (!frames || pictureName.empty()) continue;
        eng::Image* sheet = eng::Image::createWithImageFile((entry.path().parent_path() / pictureName).string());
        ASSERT_NE(sheet, nullptr) << entry.path();
        for (const auto& [name, frame] : frames->entries()) {
            if (!fs::is_regular_file(resources / name)) continue;
            int x = 0, y = 0, w = 0, h = 0;
            ASSERT_TRUE(readRect(frame.getString("frame"), x, y, w, h)) << entry.path() << ": " << name;
            eng::Image* picture = eng::Image::createWithImageFile((resources / name).string());
            ASSERT_NE(picture, nullptr) << name;
            ASSERT_EQ(w, picture->getWidth()) << entry.path() << ": " << name;
            ASSERT_EQ(h, picture->getHeight()) << entry.path() << ": " << name;
            EXPECT_LE(distance(*sheet, x, y, *picture), 1)
                << entry.path() << ": " << name << " differs from its picture; run tools/content/generate";
            ++checked;
        }
        eng::AutoreleasePool::current().clear();
    }
    EXPECT_GT(checked, 0);
}
