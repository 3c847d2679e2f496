#pragma once

#include <functional>

namespace host {

class GameSession;
struct HostOptions;

// Plays what the options ask for on a started session, in this order: the script, the monkey,
// then --frames more frames. `frame` advances one frame (false: stop). Answers the exit code:
// 0 all went well, 1 an expectation failed or the monkey caused errors, 2 the script is unusable.
int runDriven(GameSession& session, const HostOptions& options, std::function<bool()> frame);

}  // namespace host
