/*
 * Drives the frames, switches scenes and holds the mapping between window and design space.
 * mainLoop() measures dt and stepFrame() is given it; both pass it to frame(), which updates,
 * switches scenes, draws and drains the pool. replaceScene() only records the pending scene, and
 * setNextScene() swaps it in after the scheduler update, so a scene is not torn down from within
 * its own timers or actions. The view geometry is recomputed whole whenever the frame size, design
 * size or policy is set.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/CpuTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionScene.h"

namespace eng {

namespace {
Director* g_director = nullptr;

int64_t nowMicros() {
    int64_t seconds, micros;
    Clock::now(seconds, micros);
    return seconds * 1000000 + micros;
}
}  // namespace

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

void Director::destroyInstance() {
    if (!g_director) return;
    // Runs while the instance still exists, so scenes can reach the scheduler and action manager
    // in their exit callbacks.
    g_director->end();
    delete g_director;
    g_director = nullptr;
    AutoreleasePool::current().clear();
}

Director::Director() : m_scheduler(new Scheduler), m_actionManager(new ActionManager) {
    m_scheduler->scheduleUpdate(m_actionManager, kPrioritySystem, false);
    m_view = ViewGeometry::compute({1024.f, 768.f}, {1024.f, 768.f}, m_policy);
}

Director::~Director() {
    m_scheduler->release();
    m_actionManager->release();
}

// --- Scenes -----------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (m_runningScene) {
        ENG_LOGW("Director", "runWithScene: a scene is already running; replacing it");
    }
    // The scene is only pending after this; it becomes the running one during the next frame().
    replaceScene(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENG_LOGE("Director", "replaceScene: null scene");
        return;
    }
    // A second call before the switch replaces the pending scene, so the last request wins.
    assignRetained(m_nextScene, scene);
}

void Director::setNextScene() {
    Scene* previous = m_runningScene;
    Scene* next = m_nextScene;
    // The reference passes from m_nextScene to m_runningScene without a retain. Clearing the field
    // before the callbacks lets onEnter() ask for yet another scene.
    m_nextScene = nullptr;
    auto* previousTransition = dynamic_cast<TransitionScene*>(previous);
    auto* nextTransition = dynamic_cast<TransitionScene*>(next);
    // True when a finished transition gives way to its own incoming scene, which then gets no
    // enter calls here.
    bool handOver = previousTransition && previousTransition->getInScene() == next;
    // Running first: a leaving transition checks whether it handed over to its scene.
    m_runningScene = next;
    if (nextTransition) {
        // The transition takes charge of the old scene, so it is not exited here. It must be told
        // before the release below, while the Director's reference still holds.
        nextTransition->setOutScene(previous);
    } else if (previous) {
        leaveScene(previous);
    }
    if (previous) previous->release();
    if (!handOver) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::leaveScene(Scene* scene) {
    scene->onExitTransitionDidStart();
    scene->onExit();
    if (m_sendCleanupToScene) scene->cleanup();
}

void Director::end() {
    if (m_nextScene) {
        m_nextScene->release();
        m_nextScene = nullptr;
    }
    if (Scene* running = m_runningScene) {
        // Cleared first, so getRunningScene() is already null in the exit callbacks. Cleanup here
        // does not depend on m_sendCleanupToScene.
        m_runningScene = nullptr;
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        running->release();
    }
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    AutoreleasePool::current().clear();
}

// --- Frame loop -----------------------------------------------------------------------------

void Director::mainLoop() {
    if (!m_animating) return;
    int64_t now = nowMicros();
    float dt = 0.f;
    if (m_nextDeltaTimeZero) {
        // A clock that stands still or steps back also leaves dt at 0, through the test below.
        m_nextDeltaTimeZero = false;
    } else if (now > m_lastFrameMicros) {
        // Subtracting as integers keeps the precision a float would lose on large timestamps:
        // 1016667 - 1000000 is 16667 microseconds, or about 0.0167 s.
        dt = static_cast<float>(static_cast<double>(now - m_lastFrameMicros) / 1e6);
    }
    m_lastFrameMicros = now;
    frame(dt);
}

void Director::stepFrame(float dt) {
    if (dt < 0.f) dt = 0.f;
    if (Clock::isManual()) Clock::advanceSeconds(dt);
    if (!m_animating) return;
    // A later mainLoop() then measures from this frame and does not count the stepped time again.
    m_lastFrameMicros = nowMicros();
    m_nextDeltaTimeZero = false;
    frame(dt);
}

void Director::frame(float dt) {
    int64_t start = threadCpuMicros();
    m_deltaTime = dt;
    // Pausing skips the update alone; a pending scene change and the draw hook still run.
    if (!m_paused) m_scheduler->update(dt);
    if (m_nextScene) setNextScene();
    int64_t updated = threadCpuMicros();
    if (m_drawHook) m_drawHook(m_runningScene);
    int64_t drawn = threadCpuMicros();
    ++m_totalFrames;
    // Drained after drawing, so objects autoreleased during the update last through the draw hook.
    AutoreleasePool::current().clear();
    m_lastFrameTimes = {updated - start, drawn - updated, threadCpuMicros() - start};
}

void Director::pause() {
    m_paused = true;
}

void Director::resume() {
    if (!m_paused) return;
    m_paused = false;
    m_nextDeltaTimeZero = true;  // the time spent paused is not a frame
}

void Director::stopAnimation() {
    m_animating = false;
}

void Director::startAnimation() {
    // A redundant start returns early and so does not zero the dt of a loop already running.
    if (m_animating) return;
    m_animating = true;
    m_nextDeltaTimeZero = true;
}

// --- Window and design resolution --------------------------------------------------------------

void Director::setFrameSize(float widthPx, float heightPx) {
    m_view = ViewGeometry::compute({widthPx, heightPx}, m_view.designSize, m_policy);
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.f || height <= 0.f) {
        ENG_LOGE("Director", "setDesignResolutionSize: size must be positive (%gx%g)", width, height);
        // A rejected size leaves the previous policy and view in force.
        return;
    }
    m_policy = policy;
    m_view = ViewGeometry::compute(m_view.frameSize, {width, height}, policy);
}

}  // namespace eng
