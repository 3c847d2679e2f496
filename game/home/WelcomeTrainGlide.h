#pragma once

#include <cstdint>

// Where the home scene's train may go, in the home layout's points: it rests between kRestMinX
// (the last carriage on screen) and kRestMaxX (the locomotive on screen), and a drag may pull it
// 100 points past either end before it springs back on release.
struct WelcomeTrainGlide {
    static constexpr float kRestMinX = -177.f;
    static constexpr float kRestMaxX = 3382.f;
    static constexpr float kDragMinX = -277.f;
    static constexpr float kDragMaxX = 3482.f;
    static constexpr int64_t kFlickMaxMs = 300;   // a release sooner than this may throw the train
    static constexpr float kFlickMinWorld = 30.f;  // ... when the finger went further than this
    static constexpr float kGlideSeconds = 0.5f;

    // Where the train glides to when released at x: a flick of d ms over dxWorld world points adds
    // (200 / d, whole milliseconds) x dxLayout, the same distance in the layout's points. A touch of
    // 0 ms (or a clock that went back) is no flick.
    static float releaseTarget(float x, float dxWorld, float dxLayout, int64_t durationMs);
    static float clampRest(float x);
    // The x of a parallax layer standing at layoutX in the layout when the train stands at trainX.
    static float parallaxX(float trainX, float diff, float factor) { return (trainX + diff) * factor; }
};
