#pragma once

#include "engine/base/Ref.h"

// Target of the two one-shot session timers, 2 s after start-up and after a long resume.
class GameApplicationTimer : public eng::Ref {
public:
    GameApplicationTimer() = default;

    void sessionStart();   // onSessionStartTimer in 2 s
    void sessionResume();  // onSessionResumeTimer in 2 s

    void onSessionStartTimer(float dt);
    void onSessionResumeTimer(float dt);
};
