/*
 * Logs hostile-looking text through the ENG_LOG macros and reads back the captured line, checking
 * that control bytes come out as visible escapes and that very long text is cut cleanly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(LogTest, ControlCharactersFromOutsideAreEscapedAndTextStaysAsItIs) {
    struct Case {
        const char* name;
        const char* logged;
        const char* shown;
    };
    // Control bytes become \x and two hex digits, so \r\n gives \x0d\x0a and the message stays one
    // line; UTF-8 bytes and quotes pass unchanged.
    const Case cases[] = {{"terminal escape", "\x1b[2J\x1b[31mred", "\\x1b[2J\\x1b[31mred"},
                          {"line break", "one\r\ntwo", "one\\x0d\\x0atwo"},
                          {"bell, tab and delete", "\a\t\x7f", "\\x07\\x09\\x7f"},
                          {"accents and quotes", "cr\xc3\xa8me \"caf\xc3\xa9\"", "cr\xc3\xa8me \"caf\xc3\xa9\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ENG_LOGE("Atlas", "bad value for \"%s\" (x.atlas:3)", c.logged);
        ASSERT_EQ(log.getLines().size(), 1u);
        EXPECT_EQ(log.getLines()[0], std::string("Atlas: bad value for \"") + c.shown + "\" (x.atlas:3)");
    }
}

TEST(LogTest, ALongLineOfControlCharactersIsCutNotOverrun) {
    LogCapture log;
    ENG_LOGW("Test", "%s", std::string(5000, '\x01').c_str());
    ASSERT_EQ(log.getLines().size(), 1u);
    const std::string& line = log.getLines()[0];
    // Escaping would turn 5000 bytes into 20000 characters. The last escape must start 4 before
    // the end, so the cut never leaves half of one.
    EXPECT_EQ(line.rfind("\\x01"), line.size() - 4);
    EXPECT_EQ(line.find('\x01'), std::string::npos);
}

}  // namespace
