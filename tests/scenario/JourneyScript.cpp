#include "tests/scenario/JourneyScript.h"

#include <fstream>
#include <sstream>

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
