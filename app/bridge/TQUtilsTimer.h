#pragma once

#include "engine/base/Ref.h"

// Brings host answers onto the main thread: once started, onTimer runs every frame on the
// engine scheduler and hands whatever the host posted since the last frame to the game.
// Host threads never touch the scheduler; they only write to the guarded HostInbox.
class TQUtilsTimer : public eng::Ref {
public:
    static TQUtilsTimer* getInstance();  // kept until destroyInstance
    // Stops and drops the shared timer (the app's end); the next getInstance makes a new one.
    static void destroyInstance();

    // Schedules onTimer every frame (interval 0, not paused); nothing when already scheduled.
    void start();
    void onTimer(float dt);

    // While the game is in the background the frame loop is stopped, yet a low-memory signal,
    // a notification or an audio-focus event must not wait for it: the host calls this on the
    // main thread as long as the game is away. An answer keeps waiting for the next frame.
    static void handleEventsInBackground();

private:
    TQUtilsTimer() = default;
};
