/*
 * Works out where a released train comes to rest: the flick first, then the limits.
 */
#include "game/home/WelcomeTrainGlide.h"

#include <algorithm>
#include <cmath>

float WelcomeTrainGlide::releaseTarget(float x, float dxWorld, float dxLayout, int64_t durationMs) {
    float target = x;
    if (durationMs > 0 && durationMs < kFlickMaxMs && std::fabs(dxWorld) > kFlickMinWorld)
        target += static_cast<float>(200 / durationMs) * dxLayout;
    return clampRest(target);
}

float WelcomeTrainGlide::clampRest(float x) {
    // std::clamp would let NaN through, so it gets a fixed end.
    if (std::isnan(x)) return kRestMaxX;
    return std::clamp(x, kRestMinX, kRestMaxX);
}
