#pragma once

namespace host {

struct HostOptions;

// The game in a desktop window. Interactive play paces frames at 60 per second on the wall
// clock; a script, monkey or frame count plays in the window as it would headless. False when
// no window can be opened (no display); otherwise `exitCode` is the run's result.
bool runWindow(const HostOptions& options, int& exitCode);

}  // namespace host
