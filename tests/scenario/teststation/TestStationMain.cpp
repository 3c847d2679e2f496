#include <cstdio>
#include <string>

#include "app/SceneRegistry.h"
#include "host/HeadlessRunner.h"
#include "host/HostOptions.h"
#include "tests/game/core/station/TestStation.h"

// yumbly's headless runner with the test station registered, so scripts can start it
// with --scene TestStation (or LockedTestStation, the locked carriage).
int main(int argc, char** argv) {
    host::HostOptions options;
    std::string error;
    if (!host::parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "yumbly_teststation: %s\n%s", error.c_str(), host::hostUsage());
        return 2;
    }
    SceneRegistry::registerScene(TestStation::kSceneName, &TestStation::scene);
    SceneRegistry::registerScene(TestStation::kLockedSceneName, &TestStation::lockedScene);
    return host::runHeadless(options);
}
