/*
 * Turns the command line into a HostOptions, or into a one-line error. parseHostOptions walks the
 * arguments once, handing numbers, sizes and settings to small strict parsers that refuse trailing
 * text and values out of range. Rules that span several options are checked after the walk, so the
 * order of the arguments does not matter to them. The start time is converted last, which gives
 * startMillis a value even when only the default text is present.
 */
#include "host/HostOptions.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace host {

namespace {

// Accepts a decimal number only if it uses up the whole text and lies in low ... high, both
// included. "12a" fails because `end` stops at the 'a', and a number too big for long fails
// through errno, which strtol sets but does not clear; hence the reset. `value` may be overwritten
// even when the answer is false.
bool parseInt(const char* text, long low, long high, long& value) {
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return errno == 0 && *end == '\0' && value >= low && value <= high;
}

// Splits at the first 'x': "1024x768" gives "1024" and "768", while "1024x768x2" fails because
// "768x2" is no number. Both sides must be 16 ... 16384, and width and height are written only
// when both are good, so a refused size leaves the old one in place.
bool parseSize(const char* text, int& width, int& height) {
    const char* x = text ? std::strchr(text, 'x') : nullptr;
    if (!x) return false;
    long w = 0, h = 0;
    if (!parseInt(std::string(text, x).c_str(), 16, 16384, w) || !parseInt(x + 1, 16, 16384, h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

bool parseSetting(const std::string& text, std::pair<std::string, std::string>& setting) {
    // The first '=' ends the key, so the value may hold more of them: "A=b=c" gives "A" and "b=c".
    // An '=' at index 0 would mean an empty key and is refused.
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos) return false;
    for (std::size_t i = 0; i < equals; ++i) {
        // isalnum is undefined for negative values, which a plain char can have for bytes above
        // 127.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '_') return false;
    }
    setting = {text.substr(0, equals), text.substr(equals + 1)};
    return true;
}

bool parseStartTime(const std::string& text, int64_t& millis) {
    std::tm local{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
    // strptime stops after the last field it matched, so anything left over, such as a zone
    // suffix, makes the time malformed.
    if (!end || *end != '\0') return false;
    // -1 lets mktime work out whether daylight saving applies on that date; the 0 left by the
    // initialiser would claim that it does not.
    local.tm_isdst = -1;
    std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return false;
    // Widened before multiplying, so the milliseconds cannot overflow a 32-bit time_t.
    millis = static_cast<int64_t>(seconds) * 1000;
    return true;
}

bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Peeks at the next argument without consuming it; null after the last one. The pointer is
        // taken before needsValue moves `i`, so it still names the right argument afterwards.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Consumes the value by stepping `i` past it, so the loop does not read it as an option.
        // Each option with a value must call this before using `value`, which may be null.
        auto needsValue = [&]() {
            if (value) {
                ++i;
                return true;
            }
            error = "option " + arg + " needs a value";
            return false;
        };
        auto fail = [&](const char* message) {
            error = message;
            return false;
        };
        long number = 0;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            if (!needsValue()) return false;
            // 0 is a valid count and differs from the default -1: it already makes the run a
            // driven one.
            if (!parseInt(value, 0, INT_MAX, number)) return fail("--frames needs a count");
            options.frames = static_cast<int>(number);
        } else if (arg == "--monkey") {
            if (!needsValue()) return false;
            // Starts at 1 because isDriven() takes 0 monkey events to mean that no monkey was
            // asked for.
            if (!parseInt(value, 1, INT_MAX, number)) return fail("--monkey needs a positive count");
            options.monkeyEvents = static_cast<int>(number);
        } else if (arg == "--monkey-stay") {
            options.monkeyStays = true;
        } else if (arg == "--seed") {
            if (!needsValue()) return false;
            if (!parseInt(value, 0, UINT_MAX, number)) return fail("--seed needs a number");
            options.seed = static_cast<unsigned>(number);
            options.seedGiven = true;
        } else if (arg == "--scene") {
            if (!needsValue()) return false;
            options.scene = value;
        } else if (arg == "--script") {
            if (!needsValue()) return false;
            options.script = value;
        } else if (arg == "--layout") {
            if (!needsValue()) return false;
            options.layout = value;
        } else if (arg == "--animation") {
            if (!needsValue()) return false;
            options.animation = value;
        } else if (arg == "--shot") {
            if (!needsValue()) return false;
            options.shot = value;
        } else if (arg == "--audit-targets") {
            options.auditTargets = true;
        } else if (arg == "--dump") {
            options.dump = true;
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--draw-every") {
            if (!needsValue()) return false;
            // 0 is kept as a real choice; only the negative default makes runHeadless pick an
            // interval itself.
            if (!parseInt(value, 0, INT_MAX, number)) return fail("--draw-every needs a frame count");
            options.drawEvery = static_cast<int>(number);
        } else if (arg == "--set") {
            if (!needsValue()) return false;
            std::pair<std::string, std::string> setting;
            if (!parseSetting(value, setting))
                return fail("--set needs KEY=VALUE (KEY of letters, digits and _)");
            // Settings pile up in the order given, whereas repeating another option with a value
            // replaces the earlier one.
            options.settings.push_back(std::move(setting));
        } else if (arg == "--start-time") {
            if (!needsValue()) return false;
            options.startTime = value;
        } else if (arg == "--size") {
            if (!needsValue()) return false;
            if (!parseSize(value, options.width, options.height)) return fail("--size needs WIDTHxHEIGHT");
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // These checks wait for the end of the loop, so "--dump --layout FILE" is as good as "--layout
    // FILE --dump".
    if (options.dump && options.layout.empty()) {
        error = "--dump lists the names of a --layout";
        return false;
    }
    if (options.auditTargets && !options.headless) {
        error = "--audit-targets runs headless";
        return false;
    }
    if (!options.animation.empty() && options.layout.empty()) {
        error = "--animation plays a timeline of a --layout";
        return false;
    }
    if (!parseStartTime(options.startTime, options.startMillis)) {
        error = "--start-time needs YYYY-MM-DDTHH:MM:SS (" + options.startTime + ")";
        return false;
    }
    return true;
}

// The text is typed by hand: the 60 given for --draw-every repeats kDefaultDrawEvery and has to
// change with it, as a new option in parseHostOptions needs its own line here.
const char* hostUsage() {
    return "usage: yumbly [--headless] [--scene NAME] [--script FILE] [--frames N] [--monkey N] [--seed S]\n"
           "              [--monkey-stay] [--start-time YYYY-MM-DDTHH:MM:SS] [--size WIDTHxHEIGHT]\n"
           "              [--set KEY=VALUE ...] [--layout FILE [--animation NAME|all] [--dump]] [--shot OUT.png]\n"
           "              [--draw-every N] [--stats] [--strict] [--audit-targets]\n"
           "Without --headless the game opens a window when a display is available.\n"
           "Scripted, monkey and counted runs use a manual clock (1/60 s per frame) and a fixed seed.\n"
           "--layout shows one layout document or plist node tree alone (--dump lists its names and\n"
           "timelines, --animation plays a timeline, again a second after it ends); headless, --shot\n"
           "saves the last frame.\n"
           "Headless scripted, monkey and counted runs draw the frames they take pictures of and every\n"
           "Nth frame besides (--draw-every, default 60; 1 draws all, 0 only the pictures).\n"
           "--set writes a setting into the store before the game starts (repeatable).\n"
           "--monkey-stay takes the monkey back to the --scene whenever it has left it.\n"
           "--stats prints each headless frame's draw calls, culled quads and CPU times, then a summary.\n"
           "Driven runs end by printing how many errors and warnings were logged from the start;\n"
           "--strict makes any logged error fail the run (exit code 1).\n"
           "--audit-targets lists every touch target of the --scene (else of every scene) at 4:3 and\n"
           "16:9 with its size, nearest neighbour and flags; any flag fails the run (exit code 1).\n";
}

}  // namespace host
