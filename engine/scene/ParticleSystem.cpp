/*
 * Simulates a particle emitter on the CPU and hands its particles to the renderer as one batch of
 * quads. Both create functions end in initWithConfig, which finds the texture, copies the
 * description and starts the emitter. Each update emits new particles, ages and moves the living
 * ones, and rebuilds the node-space quads; draw only transforms a copy of those to world space.
 * m_config is read live during emission and movement, while the blend function and colour
 * premultiplication used for drawing are derived from it and the texture in updateBlend.
 */
#include "engine/scene/ParticleSystem.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/platform/PlistReader.h"
#include "engine/render/EmbeddedImage.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

constexpr const char* kTag = "ParticleSystem";
// Every emitter that initialises takes the next number, so emitters made one after another scatter
// differently, while the same order of creation repeats the same seeds.
unsigned g_nextSeed = 1;

// The slash is kept so that a file name can be appended directly: "fx/fire.plist" gives "fx/", and
// "fire.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// The description's picture file (beside it, or by its own name), else the picture embedded in it.
// The picture readers name one they cannot decode; a description that leads to no picture at all is
// named here.
Texture2D* loadTexture(const ParticleEmitterConfig& config, const std::string& folder) {
    TextureCache* cache = TextureCache::getInstance();
    if (!config.textureFile.empty()) {
        for (const std::string& candidate : {folder + config.textureFile, config.textureFile}) {
            // The first candidate that exists decides the result. If it then fails to load, the
            // embedded picture is not tried and initWithConfig fails.
            if (!resource_files::fullPathFor(candidate).empty()) return cache->addImage(candidate);
        }
        // No such file exists, but the picture may have been cached under this name before: the
        // embedded picture below is added with textureFile as its key whenever there is one.
        if (Texture2D* cached = cache->textureForKey(config.textureFile)) return cached;
    }
    if (config.textureData.empty()) {
        const std::string picture = folder + config.textureFile;
        logContentFault(LogLevel::Error, kTag, picture, "particle description without a usable picture (%s)",
                        picture.c_str());
        return nullptr;
    }
    Image* image = decodeEmbeddedImage(config.textureData, config.textureFile);
    if (!image) return nullptr;
    std::string key = config.textureFile.empty() ? "particle-data:" + config.textureData.substr(0, 64)
                                                 : config.textureFile;
    return cache->addImage(image, key);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return initOrDrop(new ParticleSystem(), [&](ParticleSystem& p) { return p.initWithFile(plistFile); });
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleEmitterConfig& config,
                                                 const std::string& textureFolder) {
    return initOrDrop(new ParticleSystem(), [&](ParticleSystem& p) { return p.initWithConfig(config, textureFolder); });
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    ParticleEmitterConfig config;
    if (!ParticleEmitterConfig::fromPlist(PlistReader::readFile(plistFile), config)) {
        logContentFault(LogLevel::Error, kTag, plistFile, "cannot read particle description (%s)",
                        plistFile.c_str());
        return false;
    }
    return initWithConfig(config, folderOf(plistFile));
}

bool ParticleSystem::initWithConfig(const ParticleEmitterConfig& config, const std::string& textureFolder) {
    // The texture is looked up before any member changes, so a failure here leaves the emitter as
    // it was.
    Texture2D* texture = loadTexture(config, textureFolder);
    if (!texture) return false;
    // The description has to be in place before setTexture, because updateBlend derives the draw
    // blend from m_config.blend.
    m_config = config;
    m_random.seed(g_nextSeed++);
    assignRetained(m_program, GLProgramCache::getInstance()->getProgram(GLProgramCache::kPositionTextureColor));
    setTotalParticles(config.totalParticles);
    setTexture(texture);
    setAnchorPoint({0.f, 0.f});
    resetSystem();
    return true;
}

ParticleSystem::~ParticleSystem() {
    if (m_texture) m_texture->release();
    if (m_program) m_program->release();
}

// --- Running -------------------------------------------------------------------------------

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
    m_particles.clear();
    m_quads.clear();
}

// Living particles are left alone: update goes on ageing them, and its auto-remove test can pass
// once they are gone.
void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_config.duration;
    m_emitCounter = 0.f;
}

// Lowering the count drops the surplus particles at the end of the list at once. The reserves let
// the vectors fill up to the limit without reallocating during a frame.
void ParticleSystem::setTotalParticles(unsigned count) {
    m_config.totalParticles = count;
    if (m_particles.size() > count) m_particles.resize(count);
    m_particles.reserve(count);
    m_quads.reserve(count);
    m_worldQuads.reserve(count);
}

// m_drawBlend is a derived copy, so a new blend function reaches the screen only through
// updateBlend.
void ParticleSystem::setBlendFunc(const BlendFunc& blend) {
    m_config.blend = blend;
    updateBlend();
}

void ParticleSystem::setTexture(Texture2D* texture) {
    assignRetained(m_texture, texture);
    updateBlend();
}

// Descriptions give straight-alpha blending; with premultiplied textures the vertex
// colours are premultiplied and a source factor of SRC_ALPHA becomes ONE, which draws
// the same result without darkening the edges twice.
void ParticleSystem::updateBlend() {
    m_drawBlend = m_config.blend;
    // Without a texture the colours stay straight; setTexture runs this again when one arrives.
    m_premultiplyColors = m_texture && m_texture->hasPremultipliedAlpha();
    if (m_premultiplyColors && m_drawBlend.src == GL_SRC_ALPHA) m_drawBlend.src = GL_ONE;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

// --- Simulation -------------------------------------------------------------------------------

float ParticleSystem::random11() {
    return std::uniform_real_distribution<float>(-1.f, 1.f)(m_random);
}

// The point that particle offsets are measured from, in world space for Free and in the parent's
// space for Relative. addParticle stores it at birth and buildQuads subtracts the current one, so
// the difference is how far the emitter has moved since. Grouped needs no such correction and gets
// zero.
Vec2 ParticleSystem::emitterOrigin() const {
    switch (m_config.positionType) {
        case PositionType::Free: return convertToWorldSpace({0.f, 0.f});
        case PositionType::Relative: return getPosition();
        case PositionType::Grouped: break;
    }
    return {};
}

void ParticleSystem::addParticle() {
    const ParticleEmitterConfig& c = m_config;
    Particle p{};
    p.timeToLive = std::max(0.f, c.life + c.lifeVar * random11());
    // The deltas below are divided by this floor, so a particle with no lifetime still gets finite
    // values. Its timeToLive stays 0, and the ageing pass of the same update removes it.
    float life = std::max(p.timeToLive, 1e-6f);
    p.pos = {c.sourcePosition.x + c.posVar.x * random11(), c.sourcePosition.y + c.posVar.y * random11()};
    auto vary = [&](const Color4F& base, const Color4F& var) {
        return Color4F{clamp01(base.r + var.r * random11()), clamp01(base.g + var.g * random11()),
                       clamp01(base.b + var.b * random11()), clamp01(base.a + var.a * random11())};
    };
    Color4F start = vary(c.startColor, c.startColorVar);
    Color4F end = vary(c.endColor, c.endColorVar);
    p.color = start;
    // Deltas are changes per second: red going from 1 to 0 over 2 s gives -0.5.
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};
    float startSize = std::max(0.f, c.startSize + c.startSizeVar * random11());
    p.size = startSize;
    // With the sentinel, deltaSize keeps the zero from the initialisation of p and the size stays
    // constant. The variance is not applied then either.
    if (c.endSize != ParticleEmitterConfig::kSizeEqualToStart) {
        float endSize = std::max(0.f, c.endSize + c.endSizeVar * random11());
        p.deltaSize = (endSize - startSize) / life;
    }
    float startSpin = c.startSpin + c.startSpinVar * random11();
    float endSpin = c.endSpin + c.endSpinVar * random11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;
    p.startPos = emitterOrigin();

    float angle = degreesToRadians(c.angle + c.angleVar * random11());
    if (c.mode == Mode::Gravity) {
        float speed = c.speed + c.speedVar * random11();
        p.dir = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVar * random11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * random11();
        // The direction is counter-clockwise and rotation clockwise, hence the sign: a particle
        // launched straight up gets -90. This replaces the start spin once, at emission;
        // deltaRotation still turns the particle afterwards.
        if (c.rotationIsDir) p.rotation = -radiansToDegrees(p.dir.angle());
    } else {
        float startRadius = c.startRadius + c.startRadiusVar * random11();
        float endRadius = c.endRadius + c.endRadiusVar * random11();
        p.radius = startRadius;
        // The test looks at the configured end radius, not the varied one, since the variance
        // would hide the sentinel.
        p.deltaRadius = c.endRadius == ParticleEmitterConfig::kSizeEqualToStart ? 0.f
                                                                                : (endRadius - startRadius) / life;
        p.angle = angle;
        // Despite its name the field holds radians per second, as moveParticle adds it to an angle
        // in radians: 180 degrees is stored as about 3.14.
        p.degreesPerSecond = degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVar * random11());
    }
    m_particles.push_back(p);
}

void ParticleSystem::moveParticle(Particle& p, float dt) {
    if (m_config.mode == Mode::Gravity) {
        Vec2 radial = p.pos.normalized();
        // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1). Both
        // directions are taken from the emission origin, which is the zero point of pos.
        Vec2 tangential{-radial.y, radial.x};
        Vec2 acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + m_config.gravity;
        // Velocity is advanced before position, so the acceleration of this step already counts in
        // this step's movement.
        p.dir += acceleration * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // The position is computed anew from angle and radius each step. Both signs are negative,
        // so angle 0 with radius 10 lies at (-10, 0).
        p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    // Channels may drift slightly outside 0 to 1 here; buildQuads clamps them when it packs the
    // bytes.
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
               p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    // A rate of 0 skips the whole block, which avoids dividing by it and also leaves m_elapsed
    // standing still.
    if (m_active && m_config.emissionRate > 0.f) {
        float interval = 1.f / m_config.emissionRate;
        // Time is not saved up while the emitter is full, otherwise a burst would follow as soon
        // as particles die. The remainder below the interval is carried over: at 100 per second a
        // step of 0.035 s emits 3 particles and keeps about 0.005 s.
        if (!isFull()) m_emitCounter += dt;
        while (!isFull() && m_emitCounter > interval) {
            addParticle();
            m_emitCounter -= interval;
        }
        m_elapsed += dt;
        if (m_config.duration != ParticleEmitterConfig::kDurationInfinity && m_config.duration < m_elapsed) {
            stopSystem();
        }
    }
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0.f) {
            moveParticle(p, dt);
            ++i;
        } else {
            // The last particle fills the gap, which makes removal cheap but does not keep the
            // order. The index stays put so that the moved particle is aged in this pass too.
            p = m_particles.back();
            m_particles.pop_back();
        }
    }
    buildQuads();
    if (!m_active && m_particles.empty() && m_autoRemoveOnFinish && getParent()) {
        // Leaving the parent may drop the last reference mid-update: keep this alive to the frame's end.
        retain();
        removeFromParentAndCleanup(true);
        autorelease();
    }
}

void ParticleSystem::buildQuads() {
    m_quads.clear();
    Vec2 origin = emitterOrigin();
    for (const Particle& p : m_particles) {
        // Adding the birth origin and subtracting the current one cancels the emitter's own
        // movement. A Free particle at offset 5, born with the emitter at x = 100, is placed at
        // -25 once the emitter stands at 130, which is still 105 in the world.
        Vec2 at = m_config.positionType == PositionType::Grouped ? p.pos : p.pos + p.startPos - origin;
        float half = p.size / 2.f;
        auto channel = [&](float value, float alpha) {
            // With premultiplied colours each channel is scaled by alpha before rounding: red 1 at
            // alpha 0.5 becomes 128. Alpha itself is passed with a factor of 1 so that it is not
            // multiplied by itself.
            return static_cast<uint8_t>(std::lround(clamp01(value) * (m_premultiplyColors ? alpha : 1.f) * 255.f));
        };
        float alpha = clamp01(p.color.a);
        Color4B color{channel(p.color.r, alpha), channel(p.color.g, alpha), channel(p.color.b, alpha),
                      channel(alpha, 1.f)};
        V3F_C4B_T2F_Quad quad{{-half, half, 0.f, color, 0.f, 0.f},
                              {-half, -half, 0.f, color, 0.f, 1.f},
                              {half, half, 0.f, color, 1.f, 0.f},
                              {half, -half, 0.f, color, 1.f, 1.f}};
        // Clockwise degrees, as for nodes.
        AffineTransform place = AffineTransform::translation(at.x, at.y).rotate(-degreesToRadians(p.rotation));
        transformQuad(place, quad);
        m_quads.push_back(quad);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (m_quads.empty() || !m_texture) return;
    // The copy keeps m_quads in node space, so drawing again without an update in between does not
    // apply the transform twice.
    m_worldQuads.assign(m_quads.begin(), m_quads.end());
    for (V3F_C4B_T2F_Quad& quad : m_worldQuads) transformQuad(nodeToWorld, quad);
    renderer.submitQuads(m_texture, m_program, m_drawBlend, m_worldQuads.data(), m_worldQuads.size());
}

}  // namespace eng
