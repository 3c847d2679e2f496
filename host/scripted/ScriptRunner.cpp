/*
 * Plays parsed steps against a live session and stops at the first that fails. runStep either
 * acts, through the injector, the session or the dump and screenshot helpers, or leaves an
 * expectation to check. Time advances here only by calling the frame callback, which wait, frames,
 * tap and drag do; after touch, key and similar steps a script has to let frames pass itself
 * before it expects a reaction. The monkey uses the same frame, tap and drag methods.
 */
#include "host/scripted/ScriptRunner.h"

#include <cmath>

#include "app/utils/TQUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/scripted/NodeQuery.h"
#include "host/scripted/SceneDump.h"
#include "host/session/GameSession.h"
#include "host/session/InputInjector.h"
#include "host/session/Screenshot.h"

namespace host {

namespace {

using Kind = ScriptStep::Kind;
using Phase = InputInjector::Phase;

eng::Scene* runningScene() {
    return eng::Director::getInstance()->getRunningScene();
}

// Settings keep every value as text: 1, true, 0.5, a date.
std::string settingText(const std::string& key) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // A missing key reads as (unset), so a script can expect exactly that.
    return store->hasKey(key) ? store->getStringForKey(key) : "(unset)";
}

}  // namespace

ScriptRunner::ScriptRunner(GameSession& session, std::function<bool()> frame)
    : m_session(session), m_frame(std::move(frame)) {}

// Rounds to the nearest frame: 0.1 s gives 6 frames, while 0.005 s gives 0.
int ScriptRunner::framesFor(float seconds) {
    return static_cast<int>(std::lround(seconds * kScriptFramesPerSecond));
}

// False as soon as the callback asks to stop; a count of 0 runs nothing and succeeds.
bool ScriptRunner::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!m_frame()) return false;
    }
    return true;
}

// A frame runs after the press and another after the release, so the game meets them in separate
// frames.
bool ScriptRunner::tap(float x, float y) {
    InputInjector::touchDesign(Phase::Down, 0, {x, y});
    if (!frames(1)) return false;
    InputInjector::touchDesign(Phase::Up, 0, {x, y});
    return frames(1);
}

bool ScriptRunner::drag(float x1, float y1, float x2, float y2, float seconds) {
    // At least one move, even for 0 seconds; this also keeps the division below away from zero.
    int count = std::max(1, framesFor(seconds));
    InputInjector::touchDesign(Phase::Down, 0, {x1, y1});
    // A straight line with one move per frame: x from 100 to 400 in 0.05 s makes 3 moves, to 200,
    // 300 and 400. With the frames before and after the release, that drag takes 5 frames.
    for (int i = 1; i <= count; ++i) {
        if (!frames(1)) return false;
        float t = static_cast<float>(i) / static_cast<float>(count);
        InputInjector::touchDesign(Phase::Move, 0, {x1 + (x2 - x1) * t, y1 + (y2 - y1) * t});
    }
    if (!frames(1)) return false;
    InputInjector::touchDesign(Phase::Up, 0, {x2, y2});
    return frames(1);
}

bool ScriptRunner::run(const std::vector<ScriptStep>& steps, std::string& failure) {
    for (const ScriptStep& step : steps) {
        // Asked before each step, so a game that quits during the last step does not fail the
        // script.
        if (m_session.isQuitRequested()) {
            failure = "line " + std::to_string(step.line) + ": the game quit before this step";
            return false;
        }
        if (!runStep(step, failure)) {
            if (failure.empty()) failure = "the run stopped";
            failure = "line " + std::to_string(step.line) + ": " + step.source + ": " + failure;
            return false;
        }
    }
    return true;
}

bool ScriptRunner::runStep(const ScriptStep& step, std::string& failure) {
    const float* n = step.numbers;
    switch (step.kind) {
        case Kind::Wait:
            return frames(framesFor(n[0]));
        case Kind::Frames:
            // The parser admits only whole counts up to 1e9, so the cast is exact and fits an int.
            return frames(static_cast<int>(n[0]));
        case Kind::Tap:
            return tap(n[0], n[1]);
        case Kind::Drag:
            return drag(n[0], n[1], n[2], n[3], n[4]);
        case Kind::TouchDown:
            // No frame runs here, so several fingers can change before the game's next frame.
            InputInjector::touchDesign(Phase::Down, step.finger, {n[0], n[1]});
            return true;
        case Kind::TouchMove:
            InputInjector::touchDesign(Phase::Move, step.finger, {n[0], n[1]});
            return true;
        case Kind::TouchUp:
            InputInjector::touchDesign(Phase::Up, step.finger, {n[0], n[1]});
            return true;
        case Kind::KeyBack:
            m_session.keyBack();
            return true;
        case Kind::KeyMenu:
            m_session.keyMenu();
            return true;
        case Kind::KeyFullscreen:
            m_session.toggleFullscreen();
            return true;
        case Kind::Resize:
            m_session.resizeSurface(static_cast<int>(n[0]), static_cast<int>(n[1]));
            return true;
        case Kind::Background:
            m_session.enterBackground();
            return true;
        case Kind::Foreground:
            m_session.enterForeground();
            return true;
        case Kind::Shot:
            if (saveScreenshot(m_session.context(), step.name)) return true;
            failure = "cannot save the screenshot";
            return false;
        case Kind::Dump:
            if (saveSceneDump(runningScene(), step.name)) return true;
            failure = "cannot write the dump";
            return false;
        // The expect kinds go on to check below. A new kind of action needs its own case, or it
        // would be treated as an expectation.
        default:
            break;
    }
    std::string found;
    if (check(step, found)) return true;
    failure = "found " + found;
    return false;
}

// Describes in found what is there, for the failure message; the caller ignores it when the
// expectation holds. Scenes and settings are settled first because they need no node lookup.
bool ScriptRunner::check(const ScriptStep& step, std::string& found) const {
    eng::Scene* scene = runningScene();
    if (step.kind == Kind::ExpectScene) {
        found =
            scene ? "scene \"" + scene->getName() + "\" (" + NodeQuery::className(*scene) + ")" : "no scene";
        // The class name counts as well, so a scene that has no name can still be expected.
        return scene && (scene->getName() == step.name || NodeQuery::className(*scene) == step.name);
    }
    if (step.kind == Kind::ExpectSetting) {
        std::string text = settingText(step.name);
        found = "\"" + text + "\"";
        return text == step.value;
    }
    // Without a running scene the search gets null and finds nothing. A missing node fails `expect
    // hidden` too: it has to exist and not be showing.
    eng::Node* node = NodeQuery::findByName(scene, step.name);
    if (!node) {
        found = "no node named \"" + step.name + "\"";
        return false;
    }
    bool showing = TQUtils::isVisibleInParent(node);
    switch (step.kind) {
        case Kind::ExpectVisible:
            // Worded to follow the caller's prefix, which gives "found it hidden".
            found = "it hidden";
            return showing;
        case Kind::ExpectHidden:
            found = "it visible";
            return !showing;
        case Kind::ExpectText: {
            std::string text;
            if (!NodeQuery::labelText(*node, text)) {
                found = "a " + NodeQuery::className(*node) + ", not a label";
                return false;
            }
            found = "\"" + text + "\"";
            return text == step.value;
        }
        default:
            return false;
    }
}

}  // namespace host
