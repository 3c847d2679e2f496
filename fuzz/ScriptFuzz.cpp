// Fuzz target of the play-script language: any text parses into steps or fails with one error.

#include <vector>

#include "fuzz/FuzzSetup.h"
#include "host/scripted/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<host::ScriptStep> steps;
    std::string error;
    if (!host::parseScript(fuzzText(data, size), steps, error) && error.empty()) __builtin_trap();
    return 0;
}
