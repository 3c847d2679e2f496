/*
 * Prepares the text of a journey script before it is played: one function loads it and fills in
 * the screenshot folder, the other rewrites the coordinates of its pointer steps line by line.
 * Both work on plain text, so either result is again a script.
 */
#include "tests/scenario/JourneyScript.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr float kCentreX = 512.f, kCentreY = 384.f;

// Index of the first coordinate of a step that takes points, and how many numbers it has.
bool pointArguments(const std::string& step, size_t& first, size_t& count) {
    if (step == "tap") return first = 1, count = 2, true;
    if (step == "drag") return first = 1, count = 4, true;
    if (step == "touch") return first = 3, count = 2, true;
    return false;
}

std::string scaledLine(const std::string& line, float scale) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    size_t first = 0, count = 0;
    // Other steps, blank lines and steps with too few words come back exactly as written; only a
    // rewritten step has its spacing reduced to single spaces.
    if (words.empty() || !pointArguments(words[0], first, count) || words.size() < first + count) return line;
    for (size_t i = 0; i < count; ++i) {
        const float centre = i % 2 == 0 ? kCentreX : kCentreY;
        std::ostringstream value;
        // Even offsets are x and odd ones y. At scale 0.75, "tap 112 84" becomes "tap 212 159":
        // 512 - 400 * 0.75 and 384 - 300 * 0.75.
        value << centre + (std::stof(words[first + i]) - centre) * scale;
        words[first + i] = value.str();
    }
    std::string out;
    for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
    return out;
}

}  // namespace

std::string journeyScriptWithShotsIn(const std::string& scriptPath, const std::string& shotsDir) {
    std::ifstream in(scriptPath);
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    const std::string placeholder = "SHOTS/";
    for (size_t at = script.find(placeholder); at != std::string::npos; at = script.find(placeholder, at)) {
        script.replace(at, placeholder.size(), shotsDir + "/");
    }
    return script;
}

std::string journeyScriptForLayoutScale(const std::string& script, float layoutScale) {
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) out += scaledLine(line, layoutScale) + "\n";
    return out;
}
