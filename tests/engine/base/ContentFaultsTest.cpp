#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ContentFaults.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::LogLevel;

// A reader and the cache above it report one damaged file: the first line stands, the rest are
// dropped, and what could not be made from it says nothing more; another file is named again.
TEST(ContentFaultsTest, ADamagedFileIsNamedOnceAndWhatNeededItStaysQuiet) {
    LogCapture log;
    eng::logContentFault(LogLevel::Error, "Plist", "a.plist", "not well-formed XML (%s)", "a.plist");
    eng::logContentFault(LogLevel::Error, "Sheets", "a.plist", "cannot read sprite sheet (%s)", "a.plist");
    eng::logContentConsequence(LogLevel::Error, "Station", {"b.json", "a.plist"}, "no dish (%s)", "b.json");
    eng::logContentConsequence(LogLevel::Error, "Station", {"b.json"}, "no dish (%s)", "b.json");
    eng::logContentFault(LogLevel::Error, "Plist", "c.plist", "not well-formed XML (%s)", "c.plist");
    EXPECT_EQ(log.getLines(),
              (std::vector<std::string>{"Plist: not well-formed XML (a.plist)", "Station: no dish (b.json)",
                                        "Plist: not well-formed XML (c.plist)"}));
}

TEST(ContentFaultsTest, AFreshCaptureHearsAFileNamedBefore) {
    {
        LogCapture earlier;
        eng::logContentFault(LogLevel::Error, "Json", "d.json", "cannot read (%s)", "d.json");
    }
    LogCapture log;
    eng::logContentFault(LogLevel::Error, "Json", "d.json", "cannot read (%s)", "d.json");
    EXPECT_EQ(log.count("Json: cannot read (d.json)"), 1u);
}

}  // namespace
