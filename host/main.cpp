/*
 * Parses the options, then prints the help, plays in a window, or runs headless when no window can
 * be had; unusable options exit with 2.
 */
#include <cstdio>
#include <string>

#include "host/HeadlessRunner.h"
#include "host/HostOptions.h"
#include "host/window/WindowRunner.h"

int main(int argc, char** argv) {
    host::HostOptions options;
    std::string error;
    if (!host::parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "yumbly: %s\n%s", error.c_str(), host::hostUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(host::hostUsage(), stdout);
        return 0;
    }
    if (!options.headless) {
        int exitCode = 0;
        // On true, exitCode holds the result of the window run; false falls through to headless.
        if (host::runWindow(options, exitCode)) return exitCode;
        std::puts("yumbly: no display found, running headless");
    }
    return host::runHeadless(options);
}
