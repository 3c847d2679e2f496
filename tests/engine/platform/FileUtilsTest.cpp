/*
 * Runs the file helper against a temporary folder holding two search roots, first and second, and
 * checks lookup, whole-file reads, listing, the writable and resource folders, and atomic writes.
 * The fixture plants the files and sets the search paths before a test body runs, then destroys
 * the shared FileUtils so that paths set by one test do not reach the next. Tests that depend on
 * environment variables change them through ScopedEnv, which puts the old values back on scope
 * exit.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/platform/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using eng::FileUtils;

// Sets or clears an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    // An empty optional unsets the variable, which is a different state from setting it to an
    // empty string.
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        // The old value is copied because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A variable that did not exist before is removed again, not left behind as an empty one.
    ~ScopedEnv() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals passed in
    // these tests do.
    const char* m_name;
    std::optional<std::string> m_old;
};

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_temp.write("first/shared.txt", "from first");
        m_temp.write("second/shared.txt", "from second");
        // The length is given because the text starts with a NUL byte; without it the string would
        // be built empty.
        m_temp.write("second/only.bin", std::string("\0\x01\xff\n", 4));
        m_temp.write("second/sound/b.mp3", "");
        m_temp.write("first/sound/a.mp3", "");
        m_temp.write("first/sound/c.wav", "");
        // The same name as in first, so that a listing has a duplicate to merge.
        m_temp.write("second/sound/a.mp3", "");
        // A folder that carries the suffix, so that a listing which filters by name alone would
        // wrongly include it.
        std::filesystem::create_directories(m_temp / "first/sound/folder.mp3");
        files()->setSearchPaths({m_temp / "first", m_temp / "second"});
    }
    void TearDown() override { FileUtils::destroyInstance(); }

    static FileUtils* files() { return FileUtils::getInstance(); }

    // Outlives TearDown, since gtest destroys the fixture object afterwards.
    TempFolder m_temp;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    EXPECT_EQ(files()->fullPathForFilename("shared.txt"), m_temp / "first/shared.txt");
    EXPECT_EQ(files()->fullPathForFilename("only.bin"), m_temp / "second/only.bin");
    EXPECT_EQ(files()->fullPathForFilename("missing.txt"), "");
    EXPECT_EQ(files()->fullPathForFilename("sound"), "") << "folders are not files";

    files()->addSearchPath(m_temp / "second", true);
    EXPECT_EQ(files()->getSearchPaths().size(), 2u) << "a path already present is not added twice";
    files()->setSearchPaths({m_temp / "second", m_temp / "first"});
    // This name was already looked up under the old order, so a result remembered from then would
    // give "from first" here.
    EXPECT_EQ(files()->getStringFromFile("shared.txt"), "from second");

    // A path that is already absolute comes back as it is, not joined to a search root.
    std::string absolute = m_temp / "first/shared.txt";
    EXPECT_EQ(files()->fullPathForFilename(absolute), absolute);
    EXPECT_TRUE(files()->isFileExist("only.bin"));
    EXPECT_FALSE(files()->isFileExist("nope.bin"));
}

TEST_F(FileUtilsTest, ReadsWholeFilesByteForByte) {
    std::vector<uint8_t> data = files()->getDataFromFile("only.bin");
    EXPECT_EQ(data, (std::vector<uint8_t>{0x00, 0x01, 0xff, '\n'}));
    // The preset text shows that reading an empty file clears the output and still counts as
    // success.
    std::string empty = "not touched";
    EXPECT_TRUE(files()->readFile("sound/b.mp3", empty));
    EXPECT_EQ(empty, "");

    LogCapture log;
    EXPECT_TRUE(files()->getDataFromFile("missing.png").empty());
    EXPECT_EQ(files()->getStringFromFile("missing.png"), "");
    // Named once, however often it is asked for.
    EXPECT_EQ(log.count("FileUtils: file not found (missing.png)"), 1u);
}

TEST_F(FileUtilsTest, ListsFilesOfEverySearchPathWithASuffixFilter) {
    // The roots are merged into one list in name order: a.mp3 exists in both but appears once, and
    // b.mp3 from second stands before c.wav from first.
    EXPECT_EQ(files()->listFiles("sound", ".mp3"), (std::vector<std::string>{"a.mp3", "b.mp3"}));
    EXPECT_EQ(files()->listFiles("sound"), (std::vector<std::string>{"a.mp3", "b.mp3", "c.wav"}));
    EXPECT_TRUE(files()->listFiles("nowhere", ".mp3").empty());
}

TEST_F(FileUtilsTest, WritableFolderFollowsTheEnvironmentAndIsCreated) {
    struct Case {
        std::optional<std::string> dataDir, xdgHome, home;
        std::string expected;
    };
    const std::string root = m_temp.path();
    // The rows go down in precedence: YUMBLY_DATA_DIR is used as given, XDG_DATA_HOME gets yumbly/
    // appended, and HOME comes last. The third row has a relative XDG_DATA_HOME, which is passed
    // over in favour of HOME.
    const Case cases[] = {
        {root + "/data/deep", root + "/xdg", root + "/home", root + "/data/deep/"},
        {std::nullopt, root + "/xdg", root + "/home", root + "/xdg/yumbly/"},
        {std::nullopt, std::string("relative/xdg"), root + "/home", root + "/home/.local/share/yumbly/"},
        {std::nullopt, std::nullopt, root + "/home", root + "/home/.local/share/yumbly/"},
    };
    // One FileUtils serves all rows, so the folder has to be worked out again after the variables
    // change and not remembered from the first call.
    for (const Case& c : cases) {
        ScopedEnv data("YUMBLY_DATA_DIR", c.dataDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(files()->getWritablePath(), c.expected);
        EXPECT_TRUE(FileUtils::isDirectoryExist(c.expected)) << c.expected;
    }
    files()->setWritablePath(root + "/override");
    EXPECT_EQ(files()->getWritablePath(), root + "/override/");
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    std::string target = m_temp / "save.xml";
    std::string failure;
    ASSERT_TRUE(FileUtils::writeFileAtomically(target, "old", failure));
    // The second write meets an existing file, which must be replaced whole.
    ASSERT_TRUE(FileUtils::writeFileAtomically(target, "new contents", failure));
    EXPECT_EQ(files()->getStringFromFile(target), "new contents");
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));

    // Parent folders are not created by the write. The failure text names the step that failed,
    // followed by the system's error message.
    EXPECT_FALSE(FileUtils::writeFileAtomically(m_temp / "no/such/folder/save.xml", "x", failure));
    EXPECT_EQ(failure, "open temporary: No such file or directory");
}

TEST_F(FileUtilsTest, AtomicWriteGoesThroughLinksAndLeavesOtherKindsOfFilesAlone) {
    namespace fs = std::filesystem;
    std::string target = m_temp / "real.xml";
    std::string link = m_temp / "link.xml";
    m_temp.write("real.xml", "old");
    fs::create_symlink(target, link);
    std::string failure;
    ASSERT_TRUE(FileUtils::writeFileAtomically(link, "new", failure));
    // Renaming the temporary over the link's own path would turn the link into a plain file and
    // leave real.xml old.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(files()->getStringFromFile(target), "new");

    // A rename over a pipe would succeed and silently replace it, so the refusal has to come from
    // a check of the file's kind.
    std::string pipe = m_temp / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& other : {pipe, m_temp / "first"}) {
        EXPECT_FALSE(FileUtils::writeFileAtomically(other, "x", failure)) << other;
        EXPECT_EQ(failure, "not a regular file, left alone") << other;
        EXPECT_FALSE(fs::exists(other + ".tmp")) << other;
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_directory(m_temp / "first"));
}

TEST_F(FileUtilsTest, ResourceFolderComesFromTheEnvironmentThenBesideTheProgram) {
    {
        ScopedEnv resources("YUMBLY_RESOURCES", m_temp / "second");
        EXPECT_EQ(FileUtils::locateResourceFolder(), m_temp / "second");
    }
    ScopedEnv resources("YUMBLY_RESOURCES", std::nullopt);
    // Found beside the program in a build tree inside the sources, or else through the fallback.
    std::string found = FileUtils::locateResourceFolder(YUMBLY_RESOURCES_DIR);
    ASSERT_FALSE(found.empty());
    // Compares the folders themselves, because the two paths may be spelled differently.
    EXPECT_TRUE(std::filesystem::equivalent(found, YUMBLY_RESOURCES_DIR));
    // With a fallback that does not exist the answer depends on where the test program was built,
    // so both outcomes are accepted.
    std::string withoutFallback = FileUtils::locateResourceFolder(m_temp / "not-there");
    EXPECT_TRUE(withoutFallback.empty() || withoutFallback.ends_with("/Resources")) << withoutFallback;
}

}  // namespace
