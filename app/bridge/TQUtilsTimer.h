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

private:
    TQUtilsTimer() = default;
};
