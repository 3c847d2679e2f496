#pragma once

#include <string>

// The text of a journey script whose "SHOTS/" paths point into `shotsDir`, so its
// screenshots land in the build folder, where a person can look at them.
std::string journeyScriptWithShotsIn(const std::string& scriptPath, const std::string& shotsDir);
