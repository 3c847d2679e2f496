#pragma once

#include <string>

namespace host {

class ScriptRunner;
class GameSession;

// Random input at a seeded rate: taps, drags, two-finger pinches, device keys and trips to the
// background. The same seed sends the same events at the same frames.
class Monkey {
public:
    struct Report {
        int sent = 0;
        int taps = 0, drags = 0, pinches = 0, keys = 0, trips = 0;
        int frames = 0;
        int returns = 0;  // times it was taken back to the scene it stays in
        bool quit = false;  // the game asked to quit (the player said yes)
        std::string summary() const;
    };

    // With `stayIn` set, every time the game has settled in another registered scene (the menu's
    // home button, the back key's question), the monkey starts `stayIn` again, so its events go
    // where it was sent.
    Monkey(GameSession& session, ScriptRunner& runner, unsigned seed, std::string stayIn = "");
    // False when the run stopped early for another reason than the game quitting.
    bool run(int events, Report& report);

private:
    bool pinch();
    // Back to the scene it stays in when another one runs; true when it went back.
    bool returnToStayScene();

    GameSession& m_session;
    ScriptRunner& m_runner;
    unsigned m_state;
    std::string m_stayIn;
    int next(int n);  // 0 ... n - 1
    float nextIn(float low, float high);
};

}  // namespace host
