/*
 * Pins down the text helpers of TQUtils: building numbered file names, swapping suffixes,
 * splitting paths, replacing, comparing and parsing. The tests need no fixture, since inputs and
 * results are plain strings, numbers and lists. Lists from createFileList are handed back to
 * deleteFileList with the same count.
 */
#include <gtest/gtest.h>

#include "app/utils/TQUtils.h"

namespace {

TEST(TQUtilsFileNamesTest, NumberedNamesArePaddedToTheDigitCount) {
    EXPECT_EQ(TQUtils::createFileName("food/x", 3, 2), "food/x03.png");
    // The digit count is a minimum width: 3 becomes 03, while 123 keeps its three digits.
    EXPECT_EQ(TQUtils::createFileName("food/x", 123, 2), "food/x123.png");
    EXPECT_EQ(TQUtils::createFileName("frame", 7, 3, ".jpg"), "frame007.jpg");
    // A null prefix counts as empty, and a width of 0 adds no padding.
    EXPECT_EQ(TQUtils::createFileName(nullptr, 1, 0), "1.png");

    std::string sauce = "sauce00";
    // The number is appended to the text as it stands; the zeros already there are not read as a
    // number, so "sauce00" and "1" give "sauce001".
    TQUtils::stringAddInt(sauce, 1, 1);
    EXPECT_EQ(sauce, "sauce001");
    EXPECT_EQ(TQUtils::stringAddInt("yellowButton", 4, 3), "yellowButton004");
}

TEST(TQUtilsFileNamesTest, LongPrefixesAreNotCutOrOverrun) {
    std::string prefix(300, 'p');
    EXPECT_EQ(TQUtils::createFileName(prefix.c_str(), 5, 4), prefix + "0005.png");
    // A width of 40 means 39 zeros and the digit 5, which a small fixed number buffer could not
    // hold.
    EXPECT_EQ(TQUtils::createFileName("a", 5, 40), "a" + std::string(39, '0') + "5.png");

    // Two names starting at 9 with width 1 cross from one digit to two, so the entries differ in
    // length.
    char** list = TQUtils::createFileList(prefix.c_str(), 2, 9, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::string(list[0]), prefix + "9.png");
    EXPECT_EQ(std::string(list[1]), prefix + "10.png");
    TQUtils::deleteFileList(list, 2);
}

TEST(TQUtilsFileNamesTest, FileListCountsFromTheStart) {
    char** list = TQUtils::createFileList("food/ui/Heart/", 13, 1, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list[0], "food/ui/Heart/1.png");
    EXPECT_STREQ(list[12], "food/ui/Heart/13.png");
    TQUtils::deleteFileList(list, 13);
    // A count of zero yields null, so there is no list to delete.
    EXPECT_EQ(TQUtils::createFileList("x", 0, 1, 1), nullptr);
}

TEST(TQUtilsFileNamesTest, SuffixesAreSwappedBeforeTheExtension) {
    struct Case {
        const char* file;
        const char* suffix;
        const char* removed;
        const char* added;  // with extra "selected"
    };
    // Adding gives the same result as removing first and then inserting suffix and extra text
    // before the last dot. For "food/cup_selected.png" and "_", removal leaves "food/cup.png" and
    // adding restores "_selected", so repeated calls do not pile up. A name without an extension
    // stays unchanged.
    const Case cases[] = {
        {"a/b_s.png", "_s", "a/b.png", "a/b_sselected.png"},
        {"x_s/a.png", "_s", "x_s/a.png", "x_s/a_sselected.png"},  // the suffix lies in the folder
        {"food/cup.png", "_", "food/cup.png", "food/cup_selected.png"},
        {"food/cup_selected.png", "_", "food/cup.png", "food/cup_selected.png"},
        {"noext_s", "_s", "noext_s", "noext_s"},
        {"a.b.c_s.png", "_s", "a.b.c.png", "a.b.c_sselected.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TQUtils::removeFileSuffix(c.file, c.suffix), c.removed) << c.file;
        EXPECT_EQ(TQUtils::addFileSuffix(c.file, c.suffix, "selected"), c.added) << c.file;
    }
    EXPECT_EQ(TQUtils::addFileSuffix("button/off.png", "_", 2), "button/off_2.png");
}

TEST(TQUtilsFileNamesTest, PathAndNameSplitAtTheLastSlash) {
    // The slash stays with the path, so path and name joined give the input again; without a slash
    // the path is empty.
    EXPECT_EQ(TQUtils::getFilePath("sound/a/b.mp3"), "sound/a/");
    EXPECT_EQ(TQUtils::getFileName("sound/a/b.mp3"), "b.mp3");
    EXPECT_EQ(TQUtils::getFilePath("b.mp3"), "");
    EXPECT_EQ(TQUtils::getFileName("b.mp3"), "b.mp3");
}

TEST(TQUtilsStringsTest, ReplaceChangesOnlyTheFirstOccurrence) {
    std::string text = "food005_food005";
    EXPECT_TRUE(TQUtils::replace(text, "food005", "food007"));
    EXPECT_EQ(text, "food007_food005");
    EXPECT_FALSE(TQUtils::replace(text, "none", "x"));
    // This overload returns the changed text, where the one above changes its argument and reports
    // whether it found a match.
    EXPECT_EQ(TQUtils::replace("a.png.png", ".png", ".mp3"), "a.mp3.png");
}

TEST(TQUtilsStringsTest, PrefixSuffixAndEquality) {
    EXPECT_TRUE(TQUtils::startWith("Android 14", "Android"));
    EXPECT_FALSE(TQUtils::startWith("An", "Android"));
    EXPECT_TRUE(TQUtils::endWith("cup.png", ".png"));
    EXPECT_TRUE(TQUtils::endWith("a.png.png", ".png"));
    // The text is shorter than the suffix, so the answer must be false without looking before its
    // start.
    EXPECT_FALSE(TQUtils::endWith("png", ".png"));
    EXPECT_TRUE(TQUtils::equals(std::string("Ab"), "Ab"));
    EXPECT_FALSE(TQUtils::equals("Ab", "ab"));
    EXPECT_FALSE(TQUtils::equals("Ab", nullptr));
}

TEST(TQUtilsParsingTest, PositionsAreReadBetweenTheBraces) {
    float x = 0.f, y = 0.f;
    TQUtils::parsePositionCString("{12.5,-3}", x, y);
    EXPECT_FLOAT_EQ(x, 12.5f);
    EXPECT_FLOAT_EQ(y, -3.f);
    // A blank after the comma is accepted.
    TQUtils::parsePositionString("{7, 8}", x, y);
    EXPECT_FLOAT_EQ(x, 7.f);
    EXPECT_FLOAT_EQ(y, 8.f);
    TQUtils::parsePositionCString("{42}", x, y);  // no comma: unchanged
    EXPECT_FLOAT_EQ(x, 7.f);
    EXPECT_FLOAT_EQ(y, 8.f);
    TQUtils::parsePositionCString(nullptr, x, y);
    EXPECT_FLOAT_EQ(x, 7.f);
}

TEST(TQUtilsParsingTest, IntegerListsAppend) {
    std::vector<int> list = {9};
    TQUtils::parseIntString("1,2,-3", list);
    EXPECT_EQ(list, (std::vector<int>{9, 1, 2, -3}));
    // Empty text adds no element, not even a zero, and the earlier four stay.
    TQUtils::parseIntString("", list);
    EXPECT_EQ(list.size(), 4u);
}

}  // namespace
