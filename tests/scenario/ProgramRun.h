#pragma once

#include <string>
#include <vector>

// Runs a program to its end without a shell: arguments go as they are, stdout and stderr
// land in files, the environment gets a few extra variables (replacing inherited ones).
struct ProgramRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together

    static ProgramRun run(const std::vector<std::string>& argv,
                          const std::vector<std::string>& extraEnvironment, const std::string& outputFile);
    // For window runs: SDL mixes sound for a device that plays nothing, so the mixer's thread runs
    // alike on every machine, with or without a sound card, and a test makes no noise.
    static constexpr const char* kSilentAudio = "SDL_AUDIODRIVER=dummy";
    // The full path of `name` along $PATH; "" when it is not installed.
    static std::string findInPath(const std::string& name);
};
