#pragma once

#include "engine/base/Geometry.h"

namespace eng {

// A software GL driver builds a pipeline for each new mix of program, blend function and
// texture shape (power-of-two or not, clamped or repeated) the first time it draws with it:
// about 5 ms for the first one and 0.3-0.7 ms for each after it on a software rasteriser.
// Drawing one invisible quad with each mix the engine's nodes use, before the first frame,
// moves that cost out of the frames of play.
class PipelineWarmUp {
public:
    // Draws into `framebuffer` (the one frames will draw into, so the driver's pipelines match
    // its format) and clears it to transparent black. Needs the context current; cheap when the
    // pipelines exist already.
    static void run(unsigned framebuffer, const Size& framebufferPx);
};

}  // namespace eng
