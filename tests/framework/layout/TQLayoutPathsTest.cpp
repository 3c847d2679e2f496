/*
 * Checks how layout file names turn into paths: a name is looked up in the search folders in their
 * order, and one that is not found comes back unchanged. The fixture fills two temporary folders,
 * hands them to FileUtils and only then calls install(), an order the code needs because resolve()
 * works with the folders known at the last install. The remaining cases cover names relative to a
 * document's folder, the JSON reader's use of the same lookup, and resolving on a second thread.
 */
#include "framework/layout/TQLayoutPaths.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/FileUtils.h"
#include "framework/layout/Json.h"
#include "tests/support/TempFolder.h"

namespace {

class TQLayoutPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both folders hold the same name with different contents, so a test can tell by path or
        // by text which one was picked.
        first.write("both.json", "1");
        second.write("both.json", "2");
        second.write("deep/only.json", "[]");
        eng::FileUtils::getInstance()->setSearchPaths({first.path(), second.path()});
        TQLayoutPaths::install();
    }
    void TearDown() override {
        // The resolver and the FileUtils instance outlive a single test, so both are reset before
        // the temporary folders disappear with the fixture.
        zv::_setPathResolver(nullptr);
        eng::FileUtils::destroyInstance();
    }

    TempFolder first, second;
};

TEST_F(TQLayoutPathsTest, FollowsTheSearchPathsInOrder) {
    EXPECT_EQ(TQLayoutPaths::resolve("both.json"), first / "both.json");
    EXPECT_EQ(TQLayoutPaths::resolve("deep/only.json"), second / "deep/only.json");
    // Absolute and unknown names come back as given, so the reader's log line names them.
    EXPECT_EQ(TQLayoutPaths::resolve((second / "both.json").c_str()), second / "both.json");
    EXPECT_EQ(TQLayoutPaths::resolve("absent.json"), "absent.json");
    EXPECT_EQ(TQLayoutPaths::resolve("deep"), "deep");  // folders are not files
    EXPECT_EQ(TQLayoutPaths::resolve(nullptr), "");
}

// A document's own files by one name however a document names them, so a sheet two documents name
// is read (and its picture loaded) once.
TEST_F(TQLayoutPathsTest, ADocumentsFileHasOneNameInItsFolder) {
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    // In the second case ".." cancels "friedDrumstick/", leaving "food/". In the third "."
    // vanishes and "b/.." cancels itself out, leaving "food/a/".
    for (const Case& c : {Case{"food/", "x.sheet.plist", "food/x.sheet.plist"},
                          Case{"food/friedDrumstick/", "../x.sheet.plist", "food/x.sheet.plist"},
                          Case{"food/a/", "./b/../x.png", "food/a/x.png"}, Case{"", "x.png", "x.png"}}) {
        EXPECT_EQ(TQLayoutPaths::inFolder(c.folder, c.name), c.path) << c.folder << c.name;
    }
}

TEST_F(TQLayoutPathsTest, TheReaderFindsResourceNames) {
    size_t length = 0;
    // Going through the reader instead of resolve() shows that install() also hooked the lookup
    // into it; the text "1" comes from the first folder. The buffer belongs to the caller and goes
    // back through zv::_free.
    char* text = zv::_Util_readFile("both.json", &length);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "1");
    zv::_free(text);
}

TEST_F(TQLayoutPathsTest, SeesNewSearchPathsFromTheNextInstall) {
    eng::FileUtils::getInstance()->setSearchPaths({second.path()});
    // FileUtils already lists only the second folder, yet the answer is still the first one's file
    // until install() runs again.
    EXPECT_EQ(TQLayoutPaths::resolve("both.json"), first / "both.json");
    TQLayoutPaths::install();
    EXPECT_EQ(TQLayoutPaths::resolve("both.json"), second / "both.json");
}

TEST_F(TQLayoutPathsTest, ResolvesOnOtherThreadsWhileTheMainThreadInstalls) {
    // Only the worker writes this string and the main thread reads it after join(), so it needs no
    // lock. Each install sets up the same folders, so the expected path is the same whenever the
    // worker asks.
    std::string found;
    std::thread worker([&found] {
        for (int i = 0; i < 200; ++i) found = TQLayoutPaths::resolve("deep/only.json");
    });
    for (int i = 0; i < 200; ++i) TQLayoutPaths::install();
    worker.join();
    EXPECT_EQ(found, second / "deep/only.json");
}

}  // namespace
