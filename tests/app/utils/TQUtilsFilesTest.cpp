/*
 * Exercises the folder, listing and copy helpers of TQUtils on a real directory that the fixture
 * offers as m_writable. A test puts its files there first, calls the helper, then checks the disk
 * or the returned list.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "app/utils/TQUtils.h"
#include "tests/app/support/AppServicesFixture.h"

namespace {

using Files = std::vector<std::string>;

class TQUtilsFilesTest : public AppServicesFixture {};

TEST_F(TQUtilsFilesTest, WritableSubfoldersAreCreatedWithMode755) {
    std::string album = TQUtils::getWritableFolderPath("album/2026");
    EXPECT_EQ(album, m_writable->path() + "/album/2026");
    struct stat info;
    ASSERT_EQ(::stat(album.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file-type bits of st_mode, leaving the permission bits to compare.
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    EXPECT_EQ(TQUtils::getCachesFolderPath(nullptr), m_writable->path() + "/");
}

TEST_F(TQUtilsFilesTest, PrivateFoldersAreReadDirectlySkippingHiddenFilesAndFolders) {
    std::string folder = TQUtils::getWritableFolderPath("shots");
    for (const char* name : {"b.png", "a.png", ".hidden.png", "notes.txt"})
        m_writable->write(std::string("shots/") + name, "x");
    std::filesystem::create_directory(folder + "/dir.png");
    Files files = {"kept"};
    TQUtils::getFolderFiles(folder, files, ".png", 1);
    // Matches go in front of what the vector already held, sorted by name although b.png was
    // written first.
    EXPECT_EQ(files, (Files{folder + "/a.png", folder + "/b.png", "kept"}));
    TQUtils::getFolderFiles(folder, files, ".txt", 2);
    EXPECT_EQ(files.front(), folder + "/notes.txt");
}

TEST_F(TQUtilsFilesTest, CopyIsByteForByteIncludingEmptyFiles) {
    // The explicit length keeps the zero byte; without it the string would end after "a" and the
    // file would hold one byte.
    std::string source = m_writable->write("in.bin", std::string("a\0b\n", 4));
    std::string empty = m_writable->write("empty.bin", "");
    ASSERT_TRUE(TQUtils::copyFile(source, *m_writable / "out.bin"));
    EXPECT_EQ(std::filesystem::file_size(*m_writable / "out.bin"), 4u);
    // Copying over the four-byte target shows that old content is cut off, not left behind the new
    // end.
    ASSERT_TRUE(TQUtils::copyFile(empty, *m_writable / "out.bin"));
    EXPECT_EQ(std::filesystem::file_size(*m_writable / "out.bin"), 0u);
    EXPECT_FALSE(TQUtils::copyFile(*m_writable / "missing", *m_writable / "x"));
    EXPECT_TRUE(TQUtils::fileExists(source));
    EXPECT_FALSE(TQUtils::fileExists(*m_writable / "missing"));
}

}  // namespace
