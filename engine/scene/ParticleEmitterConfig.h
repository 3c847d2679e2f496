#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

class PlistValue;

// Everything a particle emitter is described by. Each "Var" is the variance: a value is
// base + variance * r with r uniform in [-1, 1]. Angles in degrees, counter-clockwise
// from +x for the emission angle; rotations in degrees, clockwise.
struct ParticleEmitterConfig {
    enum class Mode { Gravity, Radius };
    // Free: emitted particles stay where they are in the world when the emitter moves;
    // Relative: they follow the emitter's parent; Grouped: they move with the emitter.
    enum class PositionType { Free, Relative, Grouped };
    static constexpr float kDurationInfinity = -1.f;
    static constexpr float kSizeEqualToStart = -1.f;  // end size (or end radius) unchanged

    Mode mode = Mode::Gravity;
    unsigned totalParticles = 0;
    float duration = kDurationInfinity;  // seconds of emission
    float emissionRate = 0.f;            // particles per second
    float life = 0.f, lifeVar = 0.f;     // seconds
    float angle = 0.f, angleVar = 0.f;
    Vec2 sourcePosition, posVar;  // emission point and spread around it, node space
    PositionType positionType = PositionType::Free;
    float startSize = 0.f, startSizeVar = 0.f;
    float endSize = 0.f, endSizeVar = 0.f;
    Color4F startColor, startColorVar{0.f, 0.f, 0.f, 0.f};
    Color4F endColor, endColorVar{0.f, 0.f, 0.f, 0.f};
    float startSpin = 0.f, startSpinVar = 0.f;
    float endSpin = 0.f, endSpinVar = 0.f;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;

    // Gravity mode, points per second (squared).
    Vec2 gravity;
    float speed = 0.f, speedVar = 0.f;
    float radialAccel = 0.f, radialAccelVar = 0.f;
    float tangentialAccel = 0.f, tangentialAccelVar = 0.f;
    bool rotationIsDir = false;

    // Radius mode: particles circle the emission point from the start to the end radius.
    float startRadius = 0.f, startRadiusVar = 0.f;
    float endRadius = 0.f, endRadiusVar = 0.f;
    float rotatePerSecond = 0.f, rotatePerSecondVar = 0.f;

    // Picture: a file beside the description, or PNG data embedded in it (base64, gzip).
    std::string textureFile;
    std::string textureData;

    // Reads a particle description; the emission rate is particles / life. False unless
    // it is a dictionary with at least one particle.
    static bool fromPlist(const PlistValue& plist, ParticleEmitterConfig& config);
};

}  // namespace eng
