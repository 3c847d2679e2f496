#pragma once

#include "engine/base/Geometry.h"

namespace host {

// Sends fingers to the engine the way a phone's host does. Positions are
// either window pixels (origin top-left, as the window reports the mouse) or design points
// (origin bottom-left, as scripts and scene dumps use them).
class InputInjector {
public:
    enum class Phase { Down, Move, Up, Cancel };

    static void touchPixels(Phase phase, int count, const int ids[], const eng::Vec2 pixels[]);
    static void touchDesign(Phase phase, int finger, const eng::Vec2& designPoint);
    static eng::Vec2 designToPixels(const eng::Vec2& designPoint);
};

}  // namespace host
