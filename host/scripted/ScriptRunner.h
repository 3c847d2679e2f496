#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/scripted/Script.h"

namespace host {

class GameSession;

// Plays script steps against a running session, one fixed 1/60 s frame at a time, so a
// script repeats exactly. Steps other than wait, frames, tap and drag take no time.
class ScriptRunner {
public:
    // `frame` advances one frame; it answers false when the run must stop (window closed).
    ScriptRunner(GameSession& session, std::function<bool()> frame);

    // True when every step ran and every expectation held; otherwise `failure` says what was
    // expected and what was found.
    bool run(const std::vector<ScriptStep>& steps, std::string& failure);

    // Building blocks shared with the monkey.
    bool frames(int count);
    bool tap(float x, float y);
    bool drag(float x1, float y1, float x2, float y2, float seconds);
    static int framesFor(float seconds);

private:
    bool runStep(const ScriptStep& step, std::string& failure);
    bool check(const ScriptStep& step, std::string& found) const;

    GameSession& m_session;
    std::function<bool()> m_frame;
};

}  // namespace host
