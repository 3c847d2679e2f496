#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Geometry.h"
#include "engine/scene/ResolutionPolicy.h"

namespace eng {

class ActionManager;
class Scene;
class Scheduler;

// Main-thread CPU time of one frame, in microseconds.
struct FrameTimes {
    int64_t update = 0;  // scheduler update and scene change
    int64_t draw = 0;    // the draw hook (visit, GL submission, present)
    int64_t total = 0;   // the whole frame, autorelease drain included
};

// The frame loop and the scene being shown.
//
// One frame: scheduler update(dt) (actions first, then per-frame updates and timers;
// skipped while paused) -> a pending scene change -> the draw hook with the running
// scene -> the autorelease pool is drained. Scene changes asked for during a frame
// therefore happen in the next frame, after its scheduler update and before drawing.
class Director {
public:
    static Director* getInstance();
    // end(), then frees the scheduler and action manager.
    static void destroyInstance();

    // --- Scenes --------------------------------------------------------------------
    void runWithScene(Scene* scene);
    // Also with a transition scene, which hands over to its incoming scene when done.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene; }
    Scene* getNextScene() const { return m_nextScene; }
    // Whether an outgoing scene is cleaned up (actions and timers stopped) when replaced.
    bool isSendCleanupToScene() const { return m_sendCleanupToScene; }
    void setSendCleanupToScene(bool cleanup) { m_sendCleanupToScene = cleanup; }
    // Leaves the running scene (exit and cleanup), drops pending scenes, stops every timer
    // and action and drains the autorelease pool.
    void end();

    // --- Frame loop ---------------------------------------------------------------------
    // One frame with dt measured on the clock (0 for the first frame after a start).
    void mainLoop();
    // One frame of exactly dt seconds; advances the manual clock by dt when it is in use.
    // Does nothing but advance the clock while the animation is stopped.
    void stepFrame(float dt);
    void pause();  // timers and actions freeze; frames are still drawn
    void resume();
    bool isPaused() const { return m_paused; }
    void stopAnimation();  // no frames at all (the host keeps calling mainLoop cheaply)
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    // Seconds between frames the host aims for.
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    float getDeltaTime() const { return m_deltaTime; }
    uint64_t getTotalFrames() const { return m_totalFrames; }
    const FrameTimes& getLastFrameTimes() const { return m_lastFrameTimes; }
    // Called once per frame with the running scene (may be null) to draw and present it.
    void setDrawHook(std::function<void(Scene* runningScene)> hook) { m_drawHook = std::move(hook); }

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }

    // --- Window and design resolution ----------------------------------------------------
    void setFrameSize(float widthPx, float heightPx);
    Size getFrameSize() const { return m_view.frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    Size getWinSize() const { return m_view.designSize; }  // design points
    Size getVisibleSize() const { return m_view.visibleSize; }
    Vec2 getVisibleOrigin() const { return m_view.visibleOrigin; }
    float getScaleX() const { return m_view.scaleX; }  // pixels per design point
    float getScaleY() const { return m_view.scaleY; }
    Rect getViewport() const { return m_view.viewport; }
    // A window pixel (origin top-left, y down) as a design point (y up).
    Vec2 convertToDesign(const Vec2& pixelTopLeft) const { return m_view.toDesign(pixelTopLeft); }

private:
    Director();
    ~Director();
    void frame(float dt);
    void setNextScene();
    void leaveScene(Scene* scene);

    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    Scene* m_runningScene = nullptr;  // retained
    Scene* m_nextScene = nullptr;     // retained
    bool m_sendCleanupToScene = true;
    bool m_paused = false;
    bool m_animating = true;
    bool m_nextDeltaTimeZero = true;
    double m_animationInterval = 1.0 / 60.0;
    int64_t m_lastFrameMicros = 0;
    float m_deltaTime = 0.f;
    uint64_t m_totalFrames = 0;
    FrameTimes m_lastFrameTimes;
    std::function<void(Scene*)> m_drawHook;
    ResolutionPolicy m_policy = ResolutionPolicy::ExactFit;
    ViewGeometry m_view;
};

}  // namespace eng
