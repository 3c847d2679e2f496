#pragma once

namespace host {

// Registers every scene a run can start at (--scene NAME) or the splash can lead to.
void registerGameScenes();

}  // namespace host
