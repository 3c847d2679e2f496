/*
 * Checks how command-line words become a HostOptions struct, and how a local date and time becomes
 * epoch milliseconds. The option tests go through one helper that puts a program name in front of
 * the words, then compare the filled fields, or expect a refusal with an error text. The start
 * time test calls its parser directly and switches the process time zone around each call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "host/HostOptions.h"

namespace {

// The words are copied into an argv-like array with a program name in slot 0, so an empty list
// still gives an argc of 1. Unlike main's argv, no null pointer follows the last word, so the
// parser has to stop at argc.
bool parse(std::vector<const char*> args, host::HostOptions& options, std::string& error) {
    args.insert(args.begin(), "yumbly");
    return host::parseHostOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), options,
                                  error);
}

TEST(HostOptionsTest, ReadsEveryOption) {
    host::HostOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--frames", "120", "--scene", "P001", "--script", "play.txt", "--monkey",
                       "50", "--monkey-stay", "--seed", "9", "--size", "1920x1080", "--draw-every", "0"},
                      options, error))
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 120);
    EXPECT_EQ(options.scene, "P001");
    EXPECT_EQ(options.script, "play.txt");
    EXPECT_EQ(options.monkeyEvents, 50);
    EXPECT_TRUE(options.monkeyStays);
    EXPECT_EQ(options.seed, 9u);
    EXPECT_TRUE(options.seedGiven);
    EXPECT_EQ(options.width, 1920);
    EXPECT_EQ(options.height, 1080);
    EXPECT_EQ(options.drawEvery, 0);
    EXPECT_TRUE(options.isDriven());
}

// Only the first equals sign splits a setting: "note=a=b" gives the name "note" and the value
// "a=b". An empty value is kept, while an empty name is refused further down.
TEST(HostOptionsTest, SettingsAreKeptInOrderWithTheirTextValues) {
    host::HostOptions options;
    std::string error;
    ASSERT_TRUE(
        parse({"--set", "learn5=false", "--set", "trainCC5=2", "--set", "note=a=b", "--set", "empty="},
              options, error))
        << error;
    using Setting = std::pair<std::string, std::string>;
    EXPECT_EQ(options.settings,
              (std::vector<Setting>{{"learn5", "false"}, {"trainCC5", "2"}, {"note", "a=b"}, {"empty", ""}}));
}

TEST(HostOptionsTest, ReadsTheLayoutViewerOptions) {
    host::HostOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--layout", "food/popup001.json", "--dump", "--shot", "out.png", "--animation", "all"},
                      options, error))
        << error;
    EXPECT_EQ(options.layout, "food/popup001.json");
    EXPECT_TRUE(options.dump);
    EXPECT_EQ(options.shot, "out.png");
    EXPECT_EQ(options.animation, "all");
    EXPECT_FALSE(options.isDriven());
    // Assigning {} first empties the struct, so the layout name read above cannot make this call
    // pass.
    EXPECT_FALSE(parse({"--dump"}, options = {}, error));  // names of no layout
    EXPECT_FALSE(parse({"--animation", "aniTrain"}, options = {}, error));  // a timeline of no layout
}

TEST(HostOptionsTest, PlainStartIsInteractive) {
    host::HostOptions options;
    std::string error;
    ASSERT_TRUE(parse({}, options, error));
    EXPECT_FALSE(options.isDriven());
    EXPECT_FALSE(options.headless);
    // The start time is filled in even when no option gives one.
    EXPECT_GT(options.startMillis, 0);
}

TEST(HostOptionsTest, RefusesWhatItCannotUse) {
    // Malformed words stand beside well-formed ones that are out of range, such as "4x4", a monkey
    // count of 0 or month 13.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},
        {"--frames", "-3"},
        {"--frames", "12x"},
        {"--monkey", "0"},
        {"--seed", "x"},
        {"--size", "100"},
        {"--size", "4x4"},
        {"--start-time", "2026-13-01T10:00:00"},
        {"--start-time", "today"},
        {"--draw-every", "-1"},
        {"--fly"},
        {"--set"},
        {"--set", "learn5"},
        {"--set", "=true"},
        {"--set", "a b=1"},
        {"--set", "../x=1"},
    };
    for (const auto& args : bad) {
        // Fresh objects for each case keep an earlier message from satisfying the error check.
        host::HostOptions options;
        std::string error;
        EXPECT_FALSE(parse(args, options, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(HostOptionsTest, StartTimeIsLocalTime) {
    setenv("TZ", "UTC", 1);
    tzset();
    int64_t millis = 0;
    ASSERT_TRUE(host::parseStartTime("2026-05-01T10:00:00", millis));
    EXPECT_EQ(millis, 1'777'629'600'000);
    // Berlin is two hours ahead of UTC in May, so 12:00 there is the same instant as 10:00 UTC
    // above. tzset makes the C library take up the changed TZ.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    ASSERT_TRUE(host::parseStartTime("2026-05-01T12:00:00", millis));
    EXPECT_EQ(millis, 1'777'629'600'000);
    unsetenv("TZ");
    tzset();
}

}  // namespace
