/*
 * Checks how atlas text becomes pages and regions, and how the outside world is reached through
 * the skeleton hooks. The hooks are shared state: a test installs its own, builds an atlas from a
 * file or from a string, and the fixture resets them afterwards. Loading a page calls the create
 * hook and destroying the atlas calls the dispose hook, so the tests can follow a texture's life
 * without a renderer. Malformed input gives a null atlas and a log message.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"
#include "tests/support/LogCapture.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonHooks.h"

namespace {

using eng::Atlas;
using eng::AtlasPage;

class AtlasTest : public ::testing::Test {
protected:
    // The hooks capture local variables of a test by reference, so they must not stay installed
    // once it has returned.
    void TearDown() override { eng::SkeletonHooks::reset(); }
};

TEST_F(AtlasTest, ReadsPagesAndRegionsFromAFileWithItsFolderAsPrefix) {
    std::vector<std::string> created;
    int disposed = 0;
    eng::SkeletonHooks::setCreatePageTexture(
        [&](AtlasPage& page, const std::string& path) { created.push_back(path + "@" + page.name); });
    eng::SkeletonHooks::setDisposePageTexture([&](AtlasPage&) { ++disposed; });
    {
        // The atlas lives in this inner block so that its destruction can be observed: nothing is
        // disposed at the end of the block, and both pages are once it is left.
        auto atlas = Atlas::createFromFile(std::string(YUMBLY_TEST_DATA_DIR) + "/fixture.atlas");
        ASSERT_TRUE(atlas);
        ASSERT_EQ(atlas->getPages().size(), 2u);
        EXPECT_EQ(created,
                  (std::vector<std::string>{std::string(YUMBLY_TEST_DATA_DIR) + "/pictures.png@pictures.png",
                                            std::string(YUMBLY_TEST_DATA_DIR) + "/second.png@second.png"}));
        const AtlasPage& second = *atlas->getPages()[1];
        EXPECT_EQ(second.format, eng::AtlasFormat::RGBA4444);
        EXPECT_EQ(second.minFilter, eng::AtlasFilter::Nearest);
        EXPECT_EQ(second.uWrap, eng::AtlasWrap::Repeat);
        EXPECT_EQ(second.vWrap, eng::AtlasWrap::Repeat);
        EXPECT_EQ(atlas->getPages()[0]->magFilter, eng::AtlasFilter::Linear);

        const eng::AtlasRegion* body = atlas->findRegion("body");
        ASSERT_TRUE(body);
        EXPECT_EQ(body->page, atlas->getPages()[0].get());
        EXPECT_EQ(body->width, 16);
        EXPECT_EQ(body->originalWidth, 20);
        EXPECT_EQ(body->offsetX, 2);
        EXPECT_EQ(body->offsetY, 1);
        // Texture coordinates are fractions of the page, here 64 by 32. They use the packed width
        // of 16, not the original 20 that still counts the stripped edges.
        EXPECT_FLOAT_EQ(body->u2, 16.f / 64.f);
        EXPECT_FLOAT_EQ(body->v2, 8.f / 32.f);

        // A rotated region lies across its height in the page.
        const eng::AtlasRegion* arm = atlas->findRegion("arm");
        ASSERT_TRUE(arm);
        EXPECT_TRUE(arm->rotate);
        EXPECT_FLOAT_EQ(arm->u, 0.5f);
        EXPECT_FLOAT_EQ(arm->u2, 48.f / 64.f);
        EXPECT_FLOAT_EQ(arm->v2, 8.f / 32.f);

        const eng::AtlasRegion* dot = atlas->findRegion("dot");
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->originalWidth, 8);  // orig defaults to size
        EXPECT_EQ(atlas->findRegion("missing"), nullptr);
        EXPECT_EQ(disposed, 0);
    }
    EXPECT_EQ(disposed, 2);
}

TEST_F(AtlasTest, OneRegionTextInMemoryTakesThePageSizeFromTheHook) {
    const std::string text =
        "\nkey\nformat: RGBA8888\nfilter: Nearest,Nearest\nrepeat: none\ntqattachment\n  rotate: false\n"
        "  xy: 0, 0\n  size: 128.000000, 64.000000\n  orig: 128.000000, 64.000000\n  offset: 0, 0\n  index: "
        "-1\n";
    std::string seenPath;
    // The text has no size line for its page, so the hook has to fill in the size before the
    // regions' coordinates are worked out: 128 / 256 = 0.5 and 64 / 64 = 1.
    eng::SkeletonHooks::setCreatePageTexture([&](AtlasPage& page, const std::string& path) {
        seenPath = path;
        page.width = 256;
        page.height = 64;
    });
    auto atlas = Atlas::createFromText(text, "");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(seenPath, "key");
    const eng::AtlasRegion* region = atlas->findRegion("tqattachment");
    ASSERT_TRUE(region);
    EXPECT_EQ(region->width, 128);
    EXPECT_FLOAT_EQ(region->u2, 0.5f);
    EXPECT_FLOAT_EQ(region->v2, 1.f);
}

TEST_F(AtlasTest, MalformedTextGivesNullAndNamesTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"\np.png\nsize: 8,8\nr\n  xy: 0, zero\n  size: 1, 1\n", "(bad.atlas:5)"},
        {"\np.png\nsize: 8,8\nr\n  xy: 0, 0\n", "lacks xy or size"},
        {"\np.png\nsize: 8\n", "(bad.atlas:3)"},
        {"\np.png\nsize: 8,8\nfilter: Blurry,Linear\n", "filter"},
        {"\np.png\nr\n  xy: 0, 0\n  size: 1, 1\n", "page has no size"},
        {"", "no page"},
        {"\np.png\nsize: 8,8\nr\n  rotate: maybe\n  xy: 0, 0\n  size: 1, 1\n", "rotate"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a message of an earlier case from satisfying this
        // one.
        LogCapture log;
        EXPECT_EQ(Atlas::createFromText(c.text, "", "bad.atlas"), nullptr) << c.text;
        EXPECT_NE(log.count(c.expected), 0u);
        EXPECT_NE(log.count("Atlas: "), 0u);
    }
}

TEST_F(AtlasTest, AMissingFileIsReportedThroughTheReadHook) {
    std::string asked;
    // Returning false is how the hook reports a failed read; the path reaches it unchanged.
    eng::SkeletonHooks::setReadFile([&](const std::string& path, std::string&) {
        asked = path;
        return false;
    });
    LogCapture log;
    EXPECT_EQ(Atlas::createFromFile("nowhere/x.atlas"), nullptr);
    EXPECT_EQ(asked, "nowhere/x.atlas");
    EXPECT_NE(log.count("cannot read file (nowhere/x.atlas)"), 0u);
}

}  // namespace
