#pragma once

namespace host {

struct HostOptions;

// The game without a display: an off-screen GL context, the manual clock at 1/60 s per frame
// from the start time, a fixed seed, and a script, monkey or frame count to play. A plain
// headless run plays kDefaultFrames. Answers the exit code.
int runHeadless(const HostOptions& options);

constexpr int kDefaultHeadlessFrames = 600;

}  // namespace host
