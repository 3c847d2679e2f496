/*
 * Pins the exact text built for an atlas page with one region covering the whole page, and the
 * input that is turned down with an empty string and a log line. The length limit is worked out
 * from the output itself, so a change to the fixed text moves the longest name with it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/skeleton/TQSlotAtlasText.h"
#include "tests/support/LogCapture.h"

namespace {

// The empty first line counts as a line, while the closing newline adds no thirteenth.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(TQSlotAtlasText, TenByTwentyPageIsTwelveLinesWithSixDecimals) {
    const std::string text = tqslot::oneRegionAtlasText("a.png", "RGBA8888", 10.f, 20.f);
    EXPECT_EQ(text,
              "\na.png\nformat: RGBA8888\nfilter: Nearest,Nearest\nrepeat: none\ntqattachment\n"
              "  rotate: false\n  xy: 0, 0\n  size: 10.000000, 20.000000\n  orig: 10.000000, 20.000000\n"
              "  offset: 0, 0\n  index: -1\n");
    EXPECT_EQ(linesOf(text).size(), 12u);
    EXPECT_EQ(text.back(), '\n');
}

TEST(TQSlotAtlasText, LongestNameThatFitsStaysWithin511Bytes) {
    // Taking off the one-byte name leaves the bytes that do not depend on it. The sizes must stay
    // the same in these calls, as their digits count too.
    const size_t fixed = tqslot::oneRegionAtlasText("x", "RGBA8888", 10.f, 20.f).size() - 1;
    const std::string longest(511 - fixed, 'n');
    EXPECT_EQ(tqslot::oneRegionAtlasText(longest, "RGBA8888", 10.f, 20.f).size(), 511u);

    LogCapture log;
    EXPECT_EQ(tqslot::oneRegionAtlasText(longest + "n", "RGBA8888", 10.f, 20.f), "");
    EXPECT_EQ(log.count("TQSlotAtlasText: page name too long"), 1u);
}

// Atlas syntax in a name would add pages, regions or keys of its caller's choosing.
TEST(TQSlotAtlasText, NamesThatWouldBeReadAsAtlasSyntaxAreRefused) {
    LogCapture log;
    for (const char* name : {"", "a.png\nsize: 1,1", "C:/a.png", "a\r.png"}) {
        EXPECT_EQ(tqslot::oneRegionAtlasText(name, "RGBA8888", 10.f, 20.f), "") << name;
    }
    EXPECT_EQ(tqslot::oneRegionAtlasText("a.png", "RGBA8888\nx", 10.f, 20.f), "");
    // Four names and one format are refused: 4 + 1 = 5.
    EXPECT_EQ(log.count("cannot stand in an atlas"), 5u);
}

}  // namespace
