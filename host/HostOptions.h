#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace host {

// What `yumbly` was asked to do.
// Frames between drawn ones in headless driven runs: one a second, so a drawing fault still surfaces.
constexpr int kDefaultDrawEvery = 60;

struct HostOptions {
    bool headless = false;
    int frames = -1;       // -1: not given
    std::string scene;     // start at this registered scene instead of the splash
    std::string script;    // script file to play
    int monkeyEvents = 0;  // random input events to send
    bool monkeyStays = false;  // the monkey goes back to the start scene whenever it leaves it
    unsigned seed = 1;     // random seed of the game and of the monkey
    bool seedGiven = false;
    std::string startTime = "2026-05-01T10:00:00";  // local time of the manual clock
    int64_t startMillis = 0;                        // startTime as milliseconds since the epoch
    int width = 1024;                               // frame size in pixels
    int height = 768;
    std::string layout;     // show this layout document (or plist node tree) alone
    std::string animation;  // play this timeline of the layout ("all": every one)
    std::string shot;    // headless: save the last frame as this PNG
    bool dump = false;   // list the layout's registered names
    bool stats = false;  // headless: print what every frame cost, and a summary
    bool strict = false; // a driven run that logged any error fails
    bool auditTargets = false;  // list and check the touch targets of the --scene, or of every scene
    int drawEvery = -1;  // headless driven runs draw every Nth frame besides what they look at; -1: default
    // Settings written into the store before the game starts (--set KEY=VALUE), in the given order.
    std::vector<std::pair<std::string, std::string>> settings;
    bool help = false;

    // A scripted, monkey or counted run: manual clock, fixed seed, ends by itself.
    bool isDriven() const { return !script.empty() || monkeyEvents > 0 || frames >= 0 || auditTargets; }
};

// Parses the command line; false with `error` set (one line) when it cannot be understood.
bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error);
// "2026-05-01T10:00:00" in local time -> milliseconds since the epoch; false when malformed.
// "KEY=VALUE" -> key and value; false unless the key is letters, digits and '_' (the value may be empty).
bool parseSetting(const std::string& text, std::pair<std::string, std::string>& setting);
bool parseStartTime(const std::string& text, int64_t& millis);
const char* hostUsage();

}  // namespace host
