#pragma once

#include <string>

// The text of a journey script whose "SHOTS/" paths point into `shotsDir`, so its
// screenshots land in the build folder, where a person can look at them.
std::string journeyScriptWithShotsIn(const std::string& scriptPath, const std::string& shotsDir);

// The same play on a screen where the station's layout is drawn at `layoutScale` around the
// design centre (512, 384), as on a 16:9 screen (1920 x 1080 gives 0.75): every point of a
// tap, drag or touch step, written in layout points, is moved to where that layout point is shown.
std::string journeyScriptForLayoutScale(const std::string& script, float layoutScale);
