/*
 * Holds the repository to its committed content manifest, then uses small fixture trees to pin
 * down what the manifest class reports. Tests that call staleness() assert load() first, because a
 * failed load leaves nothing worth comparing. sourceFiles() is static and reads the tree without a
 * manifest.
 */
#include "ContentManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

}  // namespace

// The committed Resources/ must be what tools/content/generate makes from the committed sources.
TEST(ContentManifest, CommittedContentIsCurrent) {
    ContentManifest manifest;
    ASSERT_TRUE(manifest.load(YUMBLY_SOURCE_DIR "/tools/content/manifest.txt")) << manifest.error();
    EXPECT_FALSE(manifest.sources().empty());
    // With no outputs listed, none could be reported missing or edited, and the check below would
    // pass without looking at Resources/.
    EXPECT_FALSE(manifest.outputs().empty());
    const std::vector<std::string> problems = manifest.staleness(YUMBLY_SOURCE_DIR, "tools/content");
    EXPECT_TRUE(problems.empty()) << "run tools/content/generate and commit Resources/ and the manifest:"
                                  << joined(problems);
}

TEST(ContentManifest, NamesEveryKindOfStaleness) {
    const std::string repo = YUMBLY_TEST_DATA_DIR "/stale";
    ContentManifest manifest;
    ASSERT_TRUE(manifest.load(repo + "/tools/content/manifest.txt")) << manifest.error();
    // Whole vectors are compared, so wording and order both count: source lines come before output
    // lines.
    const std::vector<std::string> expected = {
        "source changed: tools/content/generate.py",
        "source removed: tools/content/families/gone.py",
        "source not in the manifest: tools/content/families/new.py",
        "output edited by hand: Resources/edited.txt",
        "output missing: Resources/missing.txt",
    };
    EXPECT_EQ(manifest.staleness(repo, "tools/content"), expected);
}

TEST(ContentManifest, SourceRuleLeavesOutNotesAndTheManifest) {
    // This lists what is on disk, so gone.py, which only the manifest names, is absent.
    const std::vector<std::string> expected = {"tools/content/families/new.py", "tools/content/generate.py"};
    EXPECT_EQ(ContentManifest::sourceFiles(YUMBLY_TEST_DATA_DIR "/stale", "tools/content"), expected);
}

TEST(ContentManifest, RejectsUnreadableAndMalformedManifests) {
    ContentManifest manifest;
    EXPECT_FALSE(manifest.load(YUMBLY_TEST_DATA_DIR "/no-such-manifest.txt"));
    EXPECT_NE(manifest.error().find("cannot read"), std::string::npos);
    // The same object is loaded again, so error() must now give this failure's reason.
    EXPECT_FALSE(manifest.load(YUMBLY_TEST_DATA_DIR "/malformed/manifest.txt"));
    EXPECT_NE(manifest.error().find("manifest.txt:2: malformed line"), std::string::npos) << manifest.error();
}
