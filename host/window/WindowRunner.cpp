/*
 * Runs one game session in a desktop window, either played by hand or driven by a script, monkey
 * or frame count. runWindow opens the window, builds the session on it and picks a loop:
 * playInteractively, with mouse, keys and wall-clock pacing, or a frame callback handed to
 * runDriven. Both loops empty SDL's event queue, then fit the view to the window, then run a
 * frame. Passing fingers to handleWindowEvent or not decides whether focus changes send the game
 * to the background.
 */
#include "host/window/WindowRunner.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "host/HostOptions.h"
#include "host/LayoutViewer.h"
#include "host/scripted/DrivenRun.h"
#include "host/scripted/LogWatch.h"
#include "host/session/DesktopHost.h"
#include "host/session/GameSession.h"
#include "host/session/HostAnswerThread.h"
#include "host/window/LoadedLibraries.h"
#include "host/window/MouseFingers.h"
#include "host/window/SdlGLWindow.h"

namespace host {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The view follows the window's real drawable size, asked every frame rather than told by a
// size event: leaving or entering fullscreen without a window manager sends none.
void fitToWindow(GameSession& session, const SdlGLWindow& window) {
    session.resize(window.getWidthInPixels(), window.getHeightInPixels());
}

// Window events every run handles; false when the window was closed.
bool handleWindowEvent(const SDL_Event& event, GameSession& session, MouseFingers* fingers) {
    if (event.type == SDL_QUIT) return false;
    if (event.type != SDL_WINDOWEVENT) return true;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Driven runs (no fingers) decide themselves when the game is away.
            if (!fingers) break;
            // The button's release may not reach this window once the focus is gone, so the
            // fingers end here, before the session goes away.
            fingers->cancel();
            session.enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (fingers) session.enterForeground();
            break;
        default:
            break;
    }
    return true;
}

void handlePlayerInput(const SDL_Event& event, GameSession& session, SdlGLWindow& window,
                       MouseFingers& fingers) {
    // SDL reports the mouse in window points, while the fingers expect drawable pixels. With a
    // scale of 2, a click at point 100 is pressed at pixel 200.
    float scale = window.pixelsPerPoint();
    eng::Size frame(static_cast<float>(window.getWidthInPixels()),
                    static_cast<float>(window.getHeightInPixels()));
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Ctrl is read at the press alone; letting go of it during a drag does not lift
                // the second finger.
                bool second = (SDL_GetModState() & KMOD_CTRL) != 0;
                fingers.press({event.button.x * scale, event.button.y * scale}, second, frame);
            }
            break;
        case SDL_MOUSEMOTION:
            fingers.move({event.motion.x * scale, event.motion.y * scale}, frame);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                fingers.release({event.button.x * scale, event.button.y * scale}, frame);
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE) session.keyBack();
            if (event.key.keysym.sym == SDLK_F1) session.keyMenu();
            if (event.key.keysym.sym == SDLK_F11) window.toggleFullscreen();
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                session.host().answerDialog(true);
            break;
        default:
            break;
    }
}

int playInteractively(GameSession& session, SdlGLWindow& window) {
    MouseFingers fingers;
    Uint64 frequency = SDL_GetPerformanceFrequency();
    while (!session.isQuitRequested()) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        // The wait takes an event off the queue, so it is pushed back for the poll loop below to
        // handle. After 100 ms without one the loop goes on, so a quit request is still noticed.
        SDL_Event event;
        // Away in the background nothing is drawn, so wait for the window instead of spinning.
        if (session.isInBackground() && SDL_WaitEventTimeout(&event, 100)) SDL_PushEvent(&event);
        while (SDL_PollEvent(&event)) {
            if (!handleWindowEvent(event, session, &fingers)) return 0;
            handlePlayerInput(event, session, window, fingers);
        }
        fitToWindow(session, window);
        session.mainLoopFrame();
        // Vsync paces the swap; without it (or on a faster screen) wait out the rest of 1/60 s.
        double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
        // The cast drops the fraction: a frame that took 10 ms has 6.67 ms left and sleeps for 6.
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    }
    return 0;
}

}  // namespace

bool runWindow(const HostOptions& options, int& exitCode) {
    std::string error;
    std::unique_ptr<SdlGLWindow> window = SdlGLWindow::open("Yumbly", options.width, options.height, error);
    if (!window) {
        ENG_LOGD("Window", "no window (%s)", error.c_str());
        return false;
    }
    // The context has to be current before the size is read, because the window asks the current
    // EGL surface for it.
    window->makeCurrent();
    bool driven = options.isDriven();
    {
        // Locals are destroyed in reverse order, the session before the watch and both before the
        // window. The surface pointer captured below therefore stays valid as long as the session
        // lives.
        LogWatch watch;
        GameSession session(*window);
        SdlGLWindow* surface = window.get();
        // The view follows through fitToWindow on the next frame.
        session.setSurfaceControls(
            {[surface](int widthPx, int heightPx) { surface->setSizeInPixels(widthPx, heightPx); },
             [surface] { surface->toggleFullscreen(); }});
        GameSession::Config config;
        config.scene = options.scene;
        config.manualClock = driven;
        config.startMillis = options.startMillis;
        config.fixedSeed = driven || options.seedGiven;
        config.seed = options.seed;
        config.mayQuit = options.monkeyEvents == 0;
        config.settings = options.settings;
        config.realAudio = true;
        config.mayOpenUrls = !driven;
        LayoutViewer viewer;
        // Checked left to right up to the first failure: the game has to start before a layout is
        // shown, and the layout comes before the animation. Empty names skip their step.
        if (!session.start(config, window->getWidthInPixels(), window->getHeightInPixels()) ||
            (!options.layout.empty() && !viewer.show(options.layout)) ||
            (!options.animation.empty() && !viewer.playAnimation(options.animation))) {
            // The window did open, so the function still returns true and the failure travels in
            // the exit code.
            exitCode = 2;
            return true;
        }
        pinLoadedLibraries();
        if (options.dump) viewer.printRegistry(stdout);
        if (!driven) {
            exitCode = playInteractively(session, *window);
            return true;
        }
        // The callback plays one frame and returns false once the window is closed. Mouse and key
        // events are taken off the queue and dropped, so a person at the window does not steer the
        // run.
        exitCode = runDriven(session, options, watch, [&] {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (!handleWindowEvent(event, session, nullptr)) return false;
            }
            fitToWindow(session, *window);
            session.answers().drain();
            session.stepFrame(1.f / 60.f);
            return true;
        });
    }
    return true;
}

}  // namespace host
