/*
 * Drives a game session with pseudo-random input. The run loop lets some frames pass, rolls for
 * the kind of event, performs it through the script runner, the injector or the session, counts
 * it, and then may bring back the scene it stays in. All the random numbers come from one integer
 * state, so adding or removing a draw changes the events that follow for a given seed.
 */
#include "host/scripted/Monkey.h"

#include <array>
#include <cmath>
#include <utility>

#include "app/SceneRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/scripted/ScriptRunner.h"
#include "host/session/GameSession.h"
#include "host/session/InputInjector.h"

namespace host {

namespace {

using Phase = InputInjector::Phase;

}  // namespace

std::string Monkey::Report::summary() const {
    return "sent " + std::to_string(sent) + " events over " + std::to_string(frames) + " frames (" +
           std::to_string(taps) + " taps, " + std::to_string(drags) + " drags, " + std::to_string(pinches) +
           " pinches, " + std::to_string(keys) + " keys, " + std::to_string(trips) + " background trips)" +
           (returns ? "; taken back " + std::to_string(returns) + " times" : "") +
           (quit ? "; the game quit" : "");
}

// A seed of 0 becomes 1, because xorshift can never leave a state of zero.
Monkey::Monkey(GameSession& session, ScriptRunner& runner, unsigned seed, std::string stayIn)
    : m_session(session), m_runner(runner), m_state(seed ? seed : 1u), m_stayIn(std::move(stayIn)) {}

bool Monkey::returnToStayScene() {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = director->getRunningScene();
    // A fade in progress is unnamed; only a settled, registered scene counts as elsewhere.
    if (m_stayIn.empty() || !scene || scene->getName() == m_stayIn || !SceneRegistry::hasScene(scene->getName()))
        return false;
    eng::Scene* next = SceneRegistry::create(m_stayIn);
    // When no scene can be created, the running one stays and no return is counted.
    if (!next) return false;
    director->replaceScene(next);
    return true;
}

// n must be positive, as it is the divisor. Each call advances the state, even when n is 1.
int Monkey::next(int n) {
    // xorshift32: small, and the same sequence on every machine.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<int>(m_state % static_cast<unsigned>(n));
}

// Both ends can occur: a draw of 5000 between 0 and 1024 gives 512.
float Monkey::nextIn(float low, float high) {
    return low + (high - low) * static_cast<float>(next(10001)) / 10000.f;
}

// Two fingers lie opposite each other around a centre and turn while their distance changes, one
// move per frame. With spread 100 and grow 50, step 10 puts each finger 125 points from the
// centre, turned by 0.3 radians.
bool Monkey::pinch() {
    eng::Vec2 centre{nextIn(200.f, 824.f), nextIn(150.f, 618.f)};
    float spread = nextIn(40.f, 160.f);
    // The smallest spread, 40, shrunk by the full 30 leaves 10, so the fingers never meet.
    float grow = nextIn(-30.f, 60.f);
    int ids[2] = {0, 1};
    auto fingers = [&](float d, float turn) {
        eng::Vec2 offset{d * std::cos(turn), d * std::sin(turn)};
        return std::array<eng::Vec2, 2>{InputInjector::designToPixels(centre + offset),
                                        InputInjector::designToPixels(centre - offset)};
    };
    auto at = fingers(spread, 0.f);
    InputInjector::touchPixels(Phase::Down, 2, ids, at.data());
    for (int i = 1; i <= 20; ++i) {
        if (!m_runner.frames(1)) return false;
        at = fingers(spread + grow * static_cast<float>(i) / 20.f, 0.03f * static_cast<float>(i));
        InputInjector::touchPixels(Phase::Move, 2, ids, at.data());
    }
    InputInjector::touchPixels(Phase::Up, 2, ids, at.data());
    return m_runner.frames(1);
}

bool Monkey::run(int events, Report& report) {
    uint64_t startFrame = eng::Director::getInstance()->getTotalFrames();
    bool alive = true;
    for (int i = 0; i < events && alive && !m_session.isQuitRequested(); ++i) {
        // Between 1 and 30 frames pass before an event; a stop during them leaves that event
        // unsent and uncounted.
        alive = m_runner.frames(1 + next(30));
        if (!alive) break;
        // Of 100 rolls, 50 are taps, 25 drags, 5 pinches, 15 keys (8 back, 7 menu) and 5
        // background trips.
        int roll = next(100);
        if (roll < 50) {
            alive = m_runner.tap(nextIn(0.f, 1024.f), nextIn(0.f, 768.f));
            ++report.taps;
        } else if (roll < 75) {
            alive = m_runner.drag(nextIn(0.f, 1024.f), nextIn(0.f, 768.f), nextIn(0.f, 1024.f),
                                  nextIn(0.f, 768.f), nextIn(0.1f, 1.f));
            ++report.drags;
        } else if (roll < 80) {
            alive = pinch();
            ++report.pinches;
        } else if (roll < 95) {
            if (roll < 88) {
                m_session.keyBack();
            } else {
                m_session.keyMenu();
            }
            ++report.keys;
        } else {
            m_session.enterBackground();
            // Between 30 and 2400 frames. The session returns to the foreground even if the frames
            // stop.
            alive = m_runner.frames(ScriptRunner::framesFor(nextIn(0.5f, 40.f)));
            m_session.enterForeground();
            ++report.trips;
        }
        ++report.sent;
        report.returns += returnToStayScene();
    }
    report.frames = static_cast<int>(eng::Director::getInstance()->getTotalFrames() - startFrame);
    report.quit = m_session.isQuitRequested();
    // Frames that stop because the game asked to quit still count as a finished run.
    return alive || report.quit;
}

}  // namespace host
