#pragma once

#include <cstdint>

class GameApplicationTimer;

// The game's application delegate. The host sets up the GL surface, the draw hook and the
// frame size, then forwards the three lifecycle events on the main thread.
class GameApplication {
public:
    GameApplication();
    virtual ~GameApplication();  // ends the audio engine
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // Design resolution, overlay scale, frame rate, first scene, random seed, session timer,
    // sound effects.
    virtual bool applicationDidFinishLaunching();
    // Stops the frame loop and the music; remembers when.
    virtual void applicationDidEnterBackground();
    // Restarts them; after 30 s away a new session starts; the showing screen checks its daily bonus.
    virtual void applicationWillEnterForeground();
    // A desktop window changed size (pixels): the view is fitted again as at start-up, the
    // overlay scale follows, and kScreenFitChangedNotification tells the showing screen.
    virtual void applicationScreenSizeChanged(int widthPx, int heightPx);

    GameApplicationTimer* getTimer() const { return m_timer; }

    // Milliseconds away after which a return counts as a new session.
    static constexpr int64_t kSessionResumeMillis = 30000;

private:
    int64_t m_backgroundTime = 0;
    // Shared with the scheduler, which retains its targets, so it lives on the heap.
    GameApplicationTimer* m_timer;
};
