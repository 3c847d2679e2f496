/*
 * Checks UserDefault, a key and value store kept in an XML file, mostly by writing through one
 * object and reading through a second one on the same path. Inner scopes end the first store
 * before the next opens, which matters because destruction also flushes pending changes. The
 * remaining tests cover defaults, damaged files, leftover temporaries, failed flushes and the
 * shared instance.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using eng::UserDefault;

class UserDefaultTest : public ::testing::Test {
protected:
    std::string path() const { return m_temp / UserDefault::kFileName; }
    // The path is absolute, so the search paths play no part in finding the file.
    std::string contents(const std::string& file) const {
        return eng::FileUtils::getInstance()->getStringFromFile(file);
    }

    TempFolder m_temp;
};

TEST_F(UserDefaultTest, EveryValueRoundTripsExactly) {
    // These are texts that XML tends to alter: markup characters, an already escaped ampersand
    // that must not be decoded twice, and carriage returns that a parser would turn into newlines.
    // The control character \x01 is not allowed in XML 1.0 at all, so it needs an encoding of its
    // own.
    const std::string strings[] = {
        "",
        "plain",
        "quotes \" and ' and <tag attr=\"x\"> & ]]> &amp;",
        "line one\nline two\r\nthree\rfour\ttab",
        "  leading and trailing spaces  ",
        "Grüße 🍔 日本語 \u00e9\u0301",
        "\x01\x1f control",
    };
    // The limits and the smallest subnormals need enough digits in the file to come back bit for
    // bit. 16777217 is already rounded to 16777216 by the float literal, so that is the value
    // expected back.
    const float floats[] = {0.1f, -2.5e-7f, FLT_MAX, FLT_MIN, 1e-45f, 16777217.f, 0.f};
    const double doubles[] = {0.1, 1.0 / 3.0, DBL_MAX, DBL_MIN, 5e-324, -123456789.123456789};
    const int ints[] = {0, -1, INT_MIN, INT_MAX, 250};
    {
        UserDefault store(path());
        for (size_t i = 0; i < std::size(strings); ++i)
            store.setStringForKey("s" + std::to_string(i), strings[i]);
        for (size_t i = 0; i < std::size(floats); ++i)
            store.setFloatForKey("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(doubles); ++i)
            store.setDoubleForKey("d" + std::to_string(i), doubles[i]);
        for (size_t i = 0; i < std::size(ints); ++i) store.setIntegerForKey("i" + std::to_string(i), ints[i]);
        store.setBoolForKey("yes", true);
        store.setBoolForKey("no", false);
        // Keys need the same escaping as values.
        store.setStringForKey("key with \"odd\" <chars>\n", "v");
        ASSERT_TRUE(store.flush());
    }
    UserDefault store(path());
    for (size_t i = 0; i < std::size(strings); ++i) {
        // The defaults in these loops occur in none of the arrays they are used with, so a lost
        // value cannot pass as a match.
        EXPECT_EQ(store.getStringForKey("s" + std::to_string(i), "default"), strings[i]) << i;
    }
    for (size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(store.getFloatForKey("f" + std::to_string(i), -1.f), floats[i]) << i;
    }
    for (size_t i = 0; i < std::size(doubles); ++i) {
        EXPECT_EQ(store.getDoubleForKey("d" + std::to_string(i), -1.0), doubles[i]) << i;
    }
    for (size_t i = 0; i < std::size(ints); ++i) {
        EXPECT_EQ(store.getIntegerForKey("i" + std::to_string(i), 7), ints[i]) << i;
    }
    // Each default is the opposite of the stored value, for the same reason.
    EXPECT_TRUE(store.getBoolForKey("yes", false));
    EXPECT_FALSE(store.getBoolForKey("no", true));
    EXPECT_EQ(store.getStringForKey("key with \"odd\" <chars>\n"), "v");
}

TEST_F(UserDefaultTest, MissingKeysAndValuesOfAnotherKindGiveTheDefault) {
    UserDefault store(path());
    store.setStringForKey("word", "abc");
    store.setDoubleForKey("half", 0.5);
    store.setIntegerForKey("one", 1);
    EXPECT_EQ(store.getIntegerForKey("absent", 42), 42);
    EXPECT_TRUE(store.getBoolForKey("absent", true));
    EXPECT_EQ(store.getStringForKey("absent", "fallback"), "fallback");
    // Text is not parsed into a number, and the caller's default comes back.
    EXPECT_EQ(store.getIntegerForKey("word", 3), 3);
    EXPECT_EQ(store.getIntegerForKey("half", 3), 3) << "a fraction is not an integer";
    EXPECT_TRUE(store.getBoolForKey("one", true)) << "an integer is not a bool";
    // Conversion goes one way: the integer 1 reads as 1.0, while the 0.5 above does not read as an
    // integer.
    EXPECT_EQ(store.getFloatForKey("one", 0.f), 1.f) << "an integer reads as a number";
    store.removeKey("one");
    EXPECT_FALSE(store.hasKey("one"));
}

TEST_F(UserDefaultTest, MissingFileIsAnEmptyStoreAndNothingIsWrittenUntilAChange) {
    LogCapture log;
    UserDefault store(path());
    EXPECT_FALSE(store.hasKey("gold"));
    // With nothing changed, flush succeeds without creating a file.
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(std::filesystem::exists(path()));
    EXPECT_TRUE(log.getLines().empty());
}

TEST_F(UserDefaultTest, CorruptOrUnreadableFilesAreKeptAsideAndTheStoreStartsEmpty) {
    LogCapture log;
    // The entry is cut off before its closing bracket, so the file cannot be parsed.
    m_temp.write(UserDefault::kFileName, "<userDefaultRoot><entry key=\"gold\" value=\"5\"");
    {
        UserDefault store(path());
        EXPECT_EQ(store.getIntegerForKey("gold", -1), -1);
        store.setIntegerForKey("gold", 9);
        EXPECT_TRUE(store.flush());
    }
    // The damaged text was moved aside before the flush wrote a new file under the original name.
    EXPECT_EQ(contents(path() + ".corrupt"), "<userDefaultRoot><entry key=\"gold\" value=\"5\"");
    EXPECT_EQ(UserDefault(path()).getIntegerForKey("gold"), 9);

    // A second bad file does not replace the first one kept aside; a folder is unreadable as a file.
    std::filesystem::remove(path());
    // The folder takes the store's own name, so it is found there but cannot be read as a file.
    std::filesystem::create_directories(path());
    EXPECT_FALSE(UserDefault(path()).hasKey("gold"));
    // The plain .corrupt name is taken by the first bad file, so a number is added.
    EXPECT_TRUE(std::filesystem::is_directory(path() + ".corrupt1"));
    // This XML is well formed but has the wrong root, which counts as corrupt too. The name is
    // free again because the folder was moved aside.
    m_temp.write(UserDefault::kFileName, "<otherRoot/>");
    EXPECT_FALSE(UserDefault(path()).hasKey("gold"));
    EXPECT_EQ(contents(path() + ".corrupt2"), "<otherRoot/>");
    // One message for each of the three bad files; opening the good file in between adds none.
    EXPECT_EQ(log.count("UserDefault: "), 3u);
}

TEST_F(UserDefaultTest, ATemporaryFileAKilledFlushLeftIsRemovedAtStart) {
    m_temp.write(UserDefault::kFileName, "<userDefaultRoot><entry key=\"gold\" value=\"5\"/></userDefaultRoot>");
    m_temp.write(std::string(UserDefault::kFileName) + ".tmp", "<userDefaultRoot><entry key=\"go");
    LogCapture log;
    UserDefault store(path());
    // The value comes from the complete file; the cut-off temporary is never used as a source.
    EXPECT_EQ(store.getIntegerForKey("gold"), 5);
    EXPECT_FALSE(std::filesystem::exists(path() + ".tmp"));
    EXPECT_EQ(log.count("removed a temporary file"), 1u);

    // A link in its place is not followed: what it points to stays.
    std::string elsewhere = m_temp.write("elsewhere.txt", "kept");
    std::filesystem::create_symlink(elsewhere, path() + ".tmp");
    UserDefault again(path());
    // Writing or truncating through the link would have changed this text.
    EXPECT_EQ(contents(elsewhere), "kept");
}

TEST_F(UserDefaultTest, FailedFlushKeepsChangesPendingAndDestructionFlushes) {
    std::string folder = m_temp / "later";
    {
        LogCapture log;
        UserDefault store(folder + "/" + UserDefault::kFileName);
        store.setIntegerForKey("gold", 12);
        // The parent folder does not exist yet, so the temporary file cannot be opened.
        EXPECT_FALSE(store.flush());
        std::filesystem::create_directories(folder);
        // No value is set again before this retry; the change from the failed flush is still
        // pending.
        EXPECT_TRUE(store.flush());
        // This is never flushed by hand, so reading 13 below proves that the destructor wrote it;
        // 12 would mean it did not.
        store.setIntegerForKey("gold", 13);
    }
    EXPECT_EQ(UserDefault(folder + "/" + UserDefault::kFileName).getIntegerForKey("gold"), 13);
}

TEST_F(UserDefaultTest, SharedStoreLivesInTheWritableFolder) {
    // Set before the shared store is first asked for, so that its file lands in the temporary
    // folder.
    eng::FileUtils::getInstance()->setWritablePath(m_temp / "data");
    UserDefault::getInstance()->setBoolForKey("isFirstPlay", false);
    EXPECT_EQ(UserDefault::getInstance()->getFilePath(), m_temp / "data/UserDefault.xml");
    UserDefault::destroyInstance();
    // The new instance has to load the false that destroyInstance saved, since the default here is
    // true.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("isFirstPlay", true));
    UserDefault::destroyInstance();
    eng::FileUtils::destroyInstance();
}

}  // namespace
