#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class GLContext;
}

class GameApplication;

namespace host {

class DesktopHost;
class HostAnswerThread;

// One run of the game on a desktop, windowed or headless: the engine's services, the
// application delegate, the desktop host and its answer thread. Main thread only.
class GameSession {
public:
    struct Config {
        std::string scene;         // start here instead of the splash ("" = splash)
        bool manualClock = false;  // scripted runs: the clock moves only with frames
        int64_t startMillis = 0;   // manual clock start
        bool fixedSeed = false;
        unsigned seed = 1;
        bool realAudio = false;  // SDL2_mixer; otherwise the recording null backend
        bool mayOpenUrls = false;
        bool mayQuit = true;  // a monkey keeps playing when it happens to confirm quitting
        // Written into the settings store (and flushed) before the game starts.
        std::vector<std::pair<std::string, std::string>> settings;
    };

    explicit GameSession(eng::GLContext& context);
    ~GameSession();  // ends the game and frees the engine's services
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False (one line on stderr) when the named scene is not registered.
    bool start(const Config& config, int widthPx, int heightPx);

    // One frame of exactly dt seconds (scripted runs) or of wall-clock time (interactive).
    void stepFrame(float dt);
    void mainLoopFrame();

    // The drawable size now, in pixels: the view is fitted again when it changed.
    void resize(int widthPx, int heightPx);
    // What the surface itself can do, set by the runner that made it: take a new size in pixels
    // (the window, or the off-screen framebuffer) and switch fullscreen (windows only).
    struct SurfaceControls {
        std::function<void(int widthPx, int heightPx)> resize;
        std::function<void()> toggleFullscreen;
    };
    void setSurfaceControls(SurfaceControls controls) { m_surface = std::move(controls); }
    // Scripted F11 and window sizes; one log line where the surface cannot.
    void resizeSurface(int widthPx, int heightPx);
    void toggleFullscreen();
    // The phone's background/foreground plus the audio-focus events the host sends with them.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_inBackground; }
    // Device keys: an open host dialog takes them first (back = No, menu ignored).
    void keyBack();
    void keyMenu();

    void requestQuit() { m_quitRequested = true; }
    bool isQuitRequested() const { return m_quitRequested; }

    DesktopHost& host() { return *m_host; }
    HostAnswerThread& answers() { return *m_answers; }
    eng::GLContext& context() { return m_context; }

    static const char* versionText();

private:
    void beforeFrame();

    eng::GLContext& m_context;
    std::unique_ptr<HostAnswerThread> m_answers;
    std::unique_ptr<DesktopHost> m_host;
    std::unique_ptr<GameApplication> m_app;
    SurfaceControls m_surface;
    bool m_inBackground = false;
    bool m_quitRequested = false;
};

}  // namespace host
