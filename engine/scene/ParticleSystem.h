#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitterConfig.h"

namespace eng {

class GLProgram;
class Texture2D;

// A particle emitter drawn as one batch of textured quads. It simulates in its update
// (scheduled while it is running, so it pauses with its node), emits emissionRate
// particles per second up to totalParticles, stops emitting after `duration` seconds
// (never for kDurationInfinity) and, with auto-remove, leaves its parent once the last
// particle has died. Colours follow straight alpha as described; the emitter adapts the
// blend function to the engine's premultiplied textures.
class ParticleSystem : public Node {
public:
    using Mode = ParticleEmitterConfig::Mode;
    using PositionType = ParticleEmitterConfig::PositionType;

    // Null (one log line naming the file) for a missing or malformed description.
    static ParticleSystem* create(const std::string& plistFile);
    // An emitter of `config`; `textureFolder` is where its texture file is looked for.
    static ParticleSystem* createWithConfig(const ParticleEmitterConfig& config, const std::string& textureFolder = "");
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleEmitterConfig& config, const std::string& textureFolder);
    ~ParticleSystem() override;

    // --- Running ---
    // Emits again from the start; particles alive are dropped.
    void resetSystem();
    // Stops emitting; living particles finish their lives.
    void stopSystem();
    bool isActive() const { return m_active; }
    bool isFull() const { return m_particles.size() >= m_config.totalParticles; }
    unsigned getParticleCount() const { return static_cast<unsigned>(m_particles.size()); }
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    // --- Description (changes apply to particles emitted afterwards) ---
    const ParticleEmitterConfig& getConfig() const { return m_config; }
    ParticleEmitterConfig& config() { return m_config; }
    void setTotalParticles(unsigned count);
    unsigned getTotalParticles() const { return m_config.totalParticles; }
    void setDuration(float seconds) { m_config.duration = seconds; }
    float getDuration() const { return m_config.duration; }
    void setEmissionRate(float perSecond) { m_config.emissionRate = perSecond; }
    float getEmissionRate() const { return m_config.emissionRate; }
    void setStartSize(float size) { m_config.startSize = size; }
    float getStartSize() const { return m_config.startSize; }
    void setStartSizeVar(float size) { m_config.startSizeVar = size; }
    float getStartSizeVar() const { return m_config.startSizeVar; }
    void setEndSize(float size) { m_config.endSize = size; }
    float getEndSize() const { return m_config.endSize; }
    void setEndSizeVar(float size) { m_config.endSizeVar = size; }
    float getEndSizeVar() const { return m_config.endSizeVar; }
    void setPositionType(PositionType type) { m_config.positionType = type; }
    PositionType getPositionType() const { return m_config.positionType; }
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return m_config.blend; }
    // The whole texture becomes each particle's picture.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ParticleSystem() = default;

private:
    struct Particle {
        Vec2 pos;       // relative to the emitter's origin at emission
        Vec2 startPos;  // emitter's origin at emission (world or parent space)
        Color4F color, deltaColor;
        float size, deltaSize;
        float rotation, deltaRotation;
        float timeToLive;
        Vec2 dir;  // gravity mode: velocity
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius;  // radius mode (angle in radians)
    };

    float random11();
    void addParticle();
    void moveParticle(Particle& p, float dt);
    Vec2 emitterOrigin() const;
    void updateBlend();
    void buildQuads();

    ParticleEmitterConfig m_config;
    BlendFunc m_drawBlend;      // what GL gets, adapted to premultiplied textures
    bool m_premultiplyColors = false;
    Texture2D* m_texture = nullptr;  // retained
    GLProgram* m_program = nullptr;  // retained
    std::vector<Particle> m_particles;
    std::vector<V3F_C4B_T2F_Quad> m_quads;  // node space, rebuilt each update
    std::vector<V3F_C4B_T2F_Quad> m_worldQuads;
    std::minstd_rand m_random;
    float m_emitCounter = 0.f;
    float m_elapsed = 0.f;
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
};

}  // namespace eng
