/*
 * Feeds script text to the parser and checks both outcomes. A script with twenty steps must come
 * back as twenty records in the same order, with numbers, names and values in their places.
 * Scripts with one bad line must be refused with an error that opens with that line's number. Both
 * tests walk a table, so a new step needs an entry in the text and in the list of kinds.
 */
#include <gtest/gtest.h>

#include "host/scripted/Script.h"

namespace {

using Kind = host::ScriptStep::Kind;

TEST(ScriptTest, ParsesEveryStep) {
    const char* text =
        "# a comment\n"
        "wait 1.5\n"
        "\n"
        "frames 3\n"
        "tap 512 384\n"
        "drag 10 20 30 40 0.5\n"
        "touch down 1 100 200\n"
        "touch move 2 110 210\n"
        "touch up 1 120 220\n"
        "key back\n"
        "key menu\n"
        "background\n"
        "foreground\n"
        "shot out/home.png\n"
        "dump out/home.json\n"
        "expect visible buttonOK\n"
        "expect hidden lock\n"
        "expect text goldLabel  120 gold \r\n"
        "expect setting lastDay 20260501\n"
        "expect scene Welcome\n"
        "key fullscreen\n"
        "resize 1280 720\n";
    std::vector<host::ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(host::parseScript(text, steps, error)) << error;
    const Kind kinds[] = {Kind::Wait,          Kind::Frames,        Kind::Tap,          Kind::Drag,
                          Kind::TouchDown,     Kind::TouchMove,     Kind::TouchUp,      Kind::KeyBack,
                          Kind::KeyMenu,       Kind::Background,    Kind::Foreground,   Kind::Shot,
                          Kind::Dump,          Kind::ExpectVisible, Kind::ExpectHidden, Kind::ExpectText,
                          Kind::ExpectSetting, Kind::ExpectScene,   Kind::KeyFullscreen, Kind::Resize};
    // Stops the test on a wrong count, because the checks below index into the steps directly.
    ASSERT_EQ(steps.size(), std::size(kinds));
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].kind, kinds[i]) << steps[i].source;
    EXPECT_FLOAT_EQ(steps[0].numbers[0], 1.5f);
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_FLOAT_EQ(steps[3].numbers[4], 0.5f);
    // The finger is kept apart from the coordinates, so for "touch move 2 110 210" the finger is 2
    // and numbers[1] is 210.
    EXPECT_EQ(steps[5].finger, 2);
    EXPECT_FLOAT_EQ(steps[5].numbers[1], 210.f);
    EXPECT_EQ(steps[11].name, "out/home.png");
    EXPECT_EQ(steps[15].name, "goldLabel");
    // The script has two spaces before this value and a space and a carriage return after it.
    // Those are dropped, while the space inside "120 gold" stays.
    EXPECT_EQ(steps[15].value, "120 gold");
    EXPECT_EQ(steps[16].value, "20260501");
    EXPECT_FLOAT_EQ(steps[19].numbers[1], 720.f);
}

TEST(ScriptTest, NamesTheFirstBadLine) {
    struct Case {
        const char* text;
        const char* line;
    };
    // Besides missing and surplus words, the table holds numbers that C's own conversion would
    // accept but a step must not: nan, inf, negative times, fractions where whole counts are
    // needed, and sizes out of range.
    const Case cases[] = {
        {"wait\n", "1:"},
        {"wait 1\ntap 1\n", "2:"},
        {"tap 1 2 3\n", "1:"},
        {"drag 1 2 3 4\n", "1:"},
        {"touch press 1 2 3\n", "1:"},
        {"key home\n", "1:"},
        {"shot\n", "1:"},
        {"expect text\n", "1:"},
        {"expect maybe x\n", "1:"},
        {"wait -1\n", "1:"},
        {"wait nan\n", "1:"},
        {"wait 1e30\n", "1:"},
        {"frames 2.5\n", "1:"},
        {"frames 1e12\n", "1:"},
        {"tap inf 2\n", "1:"},
        {"drag 1 2 3 4 -1\n", "1:"},
        {"touch down 1.5 2 3\n", "1:"},
        {"touch down 1e30 2 3\n", "1:"},
        {"jump 3\n", "1:"},
        {"background now\n", "1:"},
        {"resize 1280\n", "1:"},
        {"resize 1280.5 720\n", "1:"},
        {"resize 0 720\n", "1:"},
        {"resize 1280 9000\n", "1:"},
    };
    for (const Case& c : cases) {
        std::vector<host::ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(host::parseScript(c.text, steps, error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << error;
    }
}

}  // namespace
