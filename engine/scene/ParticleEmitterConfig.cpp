/*
 * Turns a parsed plist dictionary into a ParticleEmitterConfig in a single pass. The particle
 * count is checked first; after that the output is reset and filled field by field, with colours
 * put together from four keys each. The settings of both emitter modes are read whatever the mode
 * is, and the picture is only recorded here as a name and as embedded text, which ParticleSystem
 * resolves later.
 */
#include "engine/scene/ParticleEmitterConfig.h"

#include "engine/platform/PlistValue.h"

namespace eng {

namespace {

// The prefix is completed with the channel name, so "startColor" reads startColorRed,
// startColorGreen, startColorBlue and startColorAlpha.
Color4F colorOf(const PlistValue& plist, const std::string& prefix) {
    return {plist.getFloat(prefix + "Red"), plist.getFloat(prefix + "Green"), plist.getFloat(prefix + "Blue"),
            plist.getFloat(prefix + "Alpha")};
}

}  // namespace

bool ParticleEmitterConfig::fromPlist(const PlistValue& p, ParticleEmitterConfig& c) {
    int maxParticles = p.getInt("maxParticles");
    float life = p.getFloat("particleLifespan");
    // Rejecting before the reset below leaves the caller's config untouched on failure.
    if (!p.isDictionary() || maxParticles <= 0) return false;
    c = ParticleEmitterConfig{};
    // Only 1 selects Radius; any other number ends up as Gravity.
    c.mode = p.getInt("emitterType") == 1 ? Mode::Radius : Mode::Gravity;
    c.totalParticles = static_cast<unsigned>(maxParticles);
    c.duration = p.getFloat("duration", kDurationInfinity);
    c.life = life;
    c.lifeVar = p.getFloat("particleLifespanVariance");
    // At this rate a full set is emitted in one average lifetime: 200 particles living 4 s give 50
    // per second. A life of zero or less gives rate 0 instead of a division by zero, and
    // ParticleSystem::update emits nothing at that rate.
    c.emissionRate = life > 0.f ? static_cast<float>(maxParticles) / life : 0.f;
    c.angle = p.getFloat("angle");
    c.angleVar = p.getFloat("angleVariance");
    c.sourcePosition = {p.getFloat("sourcePositionx"), p.getFloat("sourcePositiony")};
    c.posVar = {p.getFloat("sourcePositionVariancex"), p.getFloat("sourcePositionVariancey")};
    int positionType = p.getInt("positionType");
    c.positionType = positionType == 1 ? PositionType::Relative
                     : positionType == 2 ? PositionType::Grouped
                                         : PositionType::Free;
    c.startSize = p.getFloat("startParticleSize");
    c.startSizeVar = p.getFloat("startParticleSizeVariance");
    // A value equal to kSizeEqualToStart passes through unchanged; addParticle tests for it.
    c.endSize = p.getFloat("finishParticleSize");
    c.endSizeVar = p.getFloat("finishParticleSizeVariance");
    c.startColor = colorOf(p, "startColor");
    c.startColorVar = colorOf(p, "startColorVariance");
    c.endColor = colorOf(p, "finishColor");
    c.endColorVar = colorOf(p, "finishColorVariance");
    c.startSpin = p.getFloat("rotationStart");
    c.startSpinVar = p.getFloat("rotationStartVariance");
    c.endSpin = p.getFloat("rotationEnd");
    c.endSpinVar = p.getFloat("rotationEndVariance");
    // The factors are kept as raw GL numbers, because updateBlend compares the source factor with
    // GL constants.
    c.blend = {static_cast<uint32_t>(p.getInt("blendFuncSource", 1)),
               static_cast<uint32_t>(p.getInt("blendFuncDestination", 0x0303))};

    c.gravity = {p.getFloat("gravityx"), p.getFloat("gravityy")};
    c.speed = p.getFloat("speed");
    c.speedVar = p.getFloat("speedVariance");
    c.radialAccel = p.getFloat("radialAcceleration");
    c.radialAccelVar = p.getFloat("radialAccelVariance");
    c.tangentialAccel = p.getFloat("tangentialAcceleration");
    c.tangentialAccelVar = p.getFloat("tangentialAccelVariance");
    c.rotationIsDir = p.getBool("rotationIsDir");

    // The larger radius is the start and the smaller the end, so particles normally move inward:
    // from 100 to 20 in 2 s is -40 points per second.
    c.startRadius = p.getFloat("maxRadius");
    c.startRadiusVar = p.getFloat("maxRadiusVariance");
    c.endRadius = p.getFloat("minRadius");
    c.endRadiusVar = p.getFloat("minRadiusVariance");
    c.rotatePerSecond = p.getFloat("rotatePerSecond");
    c.rotatePerSecondVar = p.getFloat("rotatePerSecondVariance");

    c.textureFile = p.getString("textureFileName");
    c.textureData = p.getString("textureImageData");
    return true;
}

}  // namespace eng
