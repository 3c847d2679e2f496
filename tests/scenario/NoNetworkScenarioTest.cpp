/*
 * Lists the undefined dynamic symbols of the program with nm and compares each name with a list of
 * network functions. It looks at what the binary imports, not at what a run happens to call, and
 * is skipped where nm is not installed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

// The game talks to no network: the program imports no socket or name-lookup function.
TEST(NoNetworkScenarioTest, TheProgramLinksNoSocketOrNameLookupFunction) {
    std::string nm = ProgramRun::findInPath("nm");
    if (nm.empty()) GTEST_SKIP() << "nm is not installed";
    TempFolder folder;
    ProgramRun run = ProgramRun::run({nm, "-D", "--undefined-only", YUMBLY_BINARY}, {}, folder / "symbols.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const char* const kNetwork[] = {"socket", "connect", "bind",    "listen",      "accept",        "accept4",
                                    "send",   "sendto",  "sendmsg", "recv",        "recvfrom",      "recvmsg",
                                    "getaddrinfo", "getnameinfo", "gethostbyname", "gethostbyname_r", "gethostbyaddr"};
    std::istringstream lines(run.output);
    size_t symbols = 0;
    for (std::string line; std::getline(lines, line);) {
        // The name is the last word of the line, without any version suffix: "U socket@VERSION"
        // gives "socket", which must match a listed name in full.
        std::string name = line.substr(line.find_last_of(' ') + 1);
        name = name.substr(0, name.find('@'));
        ++symbols;
        for (const char* network : kNetwork) EXPECT_NE(name, network) << line;
    }
    EXPECT_GT(symbols, 10u) << run.output;  // the listing was read
}

}  // namespace
