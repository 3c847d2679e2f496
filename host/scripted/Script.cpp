/*
 * Turns the text of a play script into steps, line by line. parseScript skips blank lines and
 * comments and gives each other line to parseLine, which reads the verb and then the operands that
 * verb takes. Frame counts, finger ids and surface sizes are checked here, so the runner can cast
 * them to int without tests of its own.
 */
#include "host/scripted/Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace host {

namespace {

using Kind = ScriptStep::Kind;

// The longest run a script may ask for (about 190 days of frames), so every count fits an int.
constexpr float kMaxFrames = 1e9f;
// A float holds every whole number up to 16777216, so ids within this limit stay exact.
constexpr float kMaxFingerId = 1e6f;
// The resize message spells this limit out, so the two have to change together.
constexpr float kMaxSurfacePixels = 8192.f;

// Reads whole words so that `12abc` is refused: strtof stops at the a, and the end pointer shows
// it. strtof also accepts inf and nan, and turns overflow into infinity, hence the finite test.
bool readNumbers(std::istringstream& in, float* out, int count) {
    for (int i = 0; i < count; ++i) {
        std::string word;
        if (!(in >> word)) return false;
        char* end = nullptr;
        out[i] = std::strtof(word.c_str(), &end);
        if (*end != '\0' || !std::isfinite(out[i])) return false;
    }
    return true;
}

// Has to pass before a count is cast, since casting a float beyond the range of int is undefined.
bool isFrameCount(float frames) {
    return frames >= 0.f && frames <= kMaxFrames;
}

bool isWhole(float value) {
    return value == std::trunc(value);
}

// Trims both ends but keeps the spaces inside the text. If only blanks are left, the result is an
// empty string.
std::string restOfLine(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    size_t start = rest.find_first_not_of(" \t");
    size_t end = rest.find_last_not_of(" \t\r");
    return start == std::string::npos ? std::string() : rest.substr(start, end - start + 1);
}

// Consumes the word it finds, so it must come after the operands have been read.
bool hasMore(std::istringstream& in) {
    std::string extra;
    return static_cast<bool>(in >> extra);
}

// One step from one line; `error` names what is wrong.
bool parseLine(const std::string& line, ScriptStep& step, std::string& error) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    // The three helpers set the kind, read exactly the operands it takes and refuse leftovers, so
    // `tap 1 2 3` fails just as `tap 1` does.
    auto numbers = [&](Kind kind, int count) {
        step.kind = kind;
        if (!readNumbers(in, step.numbers, count) || hasMore(in)) {
            error = verb + " needs " + std::to_string(count) + " number(s)";
            return false;
        }
        return true;
    };
    auto word = [&](Kind kind, const char* what) {
        step.kind = kind;
        if (!(in >> step.name) || hasMore(in)) {
            error = verb + " needs " + what;
            return false;
        }
        return true;
    };
    auto bare = [&](Kind kind) {
        step.kind = kind;
        if (hasMore(in)) {
            error = verb + " takes nothing more";
            return false;
        }
        return true;
    };

    const float* n = step.numbers;
    // If the number reads well but the frame count is out of range, error is left untouched and
    // the caller's default message is reported. `wait 2` is checked as 120 frames.
    if (verb == "wait") return numbers(Kind::Wait, 1) && isFrameCount(n[0] * kScriptFramesPerSecond);
    if (verb == "frames") return numbers(Kind::Frames, 1) && isFrameCount(n[0]) && isWhole(n[0]);
    if (verb == "tap") return numbers(Kind::Tap, 2);
    if (verb == "drag") return numbers(Kind::Drag, 5) && isFrameCount(n[4] * kScriptFramesPerSecond);
    if (verb == "background") return bare(Kind::Background);
    if (verb == "foreground") return bare(Kind::Foreground);
    if (verb == "shot") return word(Kind::Shot, "a file name");
    if (verb == "dump") return word(Kind::Dump, "a file name");
    if (verb == "touch") {
        std::string phase;
        in >> phase;
        // An unknown phase gives TouchUp here, but the test below refuses the line before the kind
        // is stored.
        Kind kind = phase == "down" ? Kind::TouchDown : phase == "move" ? Kind::TouchMove : Kind::TouchUp;
        // Read into a local, so X and Y take the first two numbers of the step, as they do for a
        // tap.
        float finger = 0.f;
        if ((phase != "down" && phase != "move" && phase != "up") || !readNumbers(in, &finger, 1) ||
            !isWhole(finger) || std::fabs(finger) > kMaxFingerId || !readNumbers(in, step.numbers, 2) ||
            hasMore(in)) {
            error = "touch needs down|move|up FINGER X Y";
            return false;
        }
        step.kind = kind;
        step.finger = static_cast<int>(finger);
        return true;
    }
    if (verb == "key") {
        std::string key;
        in >> key;
        if ((key != "back" && key != "menu" && key != "fullscreen") || hasMore(in)) {
            error = "key needs back, menu or fullscreen";
            return false;
        }
        step.kind = key == "back" ? Kind::KeyBack : key == "menu" ? Kind::KeyMenu : Kind::KeyFullscreen;
        return true;
    }
    if (verb == "resize") {
        if (!numbers(Kind::Resize, 2)) return false;
        for (int i = 0; i < 2; ++i) {
            if (!isWhole(n[i]) || n[i] < 1.f || n[i] > kMaxSurfacePixels) {
                error = "resize needs a width and height in whole pixels, 1 to 8192";
                return false;
            }
        }
        return true;
    }
    if (verb == "expect") {
        std::string what;
        in >> what;
        if (what == "visible") return word(Kind::ExpectVisible, "a node name");
        if (what == "hidden") return word(Kind::ExpectHidden, "a node name");
        if (what == "scene") return word(Kind::ExpectScene, "a scene name");
        if (what == "text" || what == "setting") {
            step.kind = what == "text" ? Kind::ExpectText : Kind::ExpectSetting;
            in >> step.name;
            // Takes the rest of the line and not one word, so the value may contain spaces:
            // `expect text title Game over` looks for the node title with the text Game over.
            step.value = restOfLine(in);
            if (step.name.empty()) {
                error = "expect " + what + " needs a name and a value";
                return false;
            }
            return true;
        }
        error = "expect needs visible, hidden, text, setting or scene";
        return false;
    }
    error = "unknown step " + verb;
    return false;
}

}  // namespace

// Steps parsed before a bad line stay in the vector, so its contents mean a whole script only when
// the answer is true.
bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        size_t start = line.find_first_not_of(" \t\r");
        // A # starts a comment only as the first character after blanks. Skipped lines still
        // count, so the numbers in messages match the file.
        if (start == std::string::npos || line[start] == '#') continue;
        ScriptStep step{};
        step.line = number;
        step.source = line.substr(start);
        // getline leaves the carriage return of a Windows line ending, which would otherwise show
        // up in messages.
        if (!step.source.empty() && step.source.back() == '\r') step.source.pop_back();
        std::string message = "bad numbers";
        if (!parseLine(step.source, step, message)) {
            error = std::to_string(number) + ": " + message + " (" + step.source + ")";
            return false;
        }
        steps.push_back(std::move(step));
    }
    return true;
}

}  // namespace host
