#pragma once

#include <functional>

namespace host {

class GameSession;
class LogWatch;
struct HostOptions;

// Plays what the options ask for on a started session, in this order: the script, the monkey,
// then --frames more frames. `frame` advances one frame (false: stop). `watch` has counted the log
// since before the session started; the run ends by printing its counts. Answers the exit code:
// 0 all went well, 1 an expectation failed, the monkey caused errors or (--strict) anything logged
// an error, 2 the script is unusable.
int runDriven(GameSession& session, const HostOptions& options, const LogWatch& watch,
              std::function<bool()> frame);

}  // namespace host
