/*
 * Builds emitters from description files written on the spot and checks how many particles live,
 * where they go and which picture they show. A typical test takes the keys of single(), changes a
 * few, writes them with writeDescription(), puts the emitter in the scene with addEmitter() and
 * lets time pass with stepSeconds(). Counts come from the emitter, positions and colours from the
 * drawn screen.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <map>

#include "engine/scene/ParticleSystem.h"
#include "tests/engine/render/RenderTestAssets.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace yumbly::test;

// Joins three bytes into 24 bits and cuts them into four 6-bit digits, top bits first; bytes
// missing at the end count as zero.
std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                     (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        // With one byte left, i is size - 1, so k = 2 and k = 3 pass the size and give "=="; with
        // two left only k = 3 does.
        for (size_t k = 0; k < 4; ++k) out += i + k <= bytes.size() + (k == 0) ? digits[(n >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

class ParticleSystemTest : public RenderTest {
protected:
    // One white, opaque particle of size 10 that lives 10 s, without variance. Its emission
    // rate (particles / life) is slow; tests that want it at once raise the rate.
    std::map<std::string, std::string> single() {
        return {{"maxParticles", "1"},           {"particleLifespan", "10"}, {"duration", "-1"},
                {"startParticleSize", "10"},     {"finishParticleSize", "10"}, {"startColorRed", "1"},
                {"startColorGreen", "1"},        {"startColorBlue", "1"},    {"startColorAlpha", "1"},
                {"finishColorRed", "1"},         {"finishColorGreen", "1"},  {"finishColorBlue", "1"},
                {"finishColorAlpha", "1"},       {"blendFuncSource", "770"}, {"blendFuncDestination", "771"},
                {"textureFileName", "dot.png"}};
    }
    // Also writes dot.png, so that the name in single() leads to a picture. Values go into the XML
    // unescaped and must hold no '<' or '&'.
    std::string writeDescription(const std::string& name, const std::map<std::string, std::string>& keys) {
        writeSolidPng(files, "dot.png", 8, 8, kWhite);
        std::string xml = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n";
        for (const auto& [key, value] : keys) {
            bool text = key.starts_with("texture");
            xml += "<key>" + key + "</key>" + (text ? "<string>" + value + "</string>" : "<real>" + value + "</real>") +
                   "\n";
        }
        return files.write(name, xml + "</dict></plist>\n");
    }
    eng::ParticleSystem* addEmitter(const std::string& description) {
        eng::ParticleSystem* emitter = eng::ParticleSystem::create(description);
        EXPECT_NE(emitter, nullptr);
        emitter->setPosition(512, 384);
        scene()->addChild(emitter);
        return emitter;
    }
    void stepSeconds(float seconds) {
        // The added half rounds to the nearest frame, so a product just short of 57 still gives 57
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) stepFrame();
    }
};

TEST_F(ParticleSystemTest, EmitsTheExpectedNumberOverTime) {
    auto keys = single();
    keys["maxParticles"] = "100";  // 100 particles over a 10 s life: 10 per second
    eng::ParticleSystem* emitter = addEmitter(writeDescription("rain.plist", keys));
    EXPECT_FLOAT_EQ(emitter->getEmissionRate(), 10.f);
    // Both counts are read midway between two births, where small timing errors cannot tip them:
    // 57 frames make 9.5 particles due, 87 frames 14.5.
    stepSeconds(0.95f);
    EXPECT_EQ(emitter->getParticleCount(), 9u);
    stepSeconds(0.5f);
    EXPECT_EQ(emitter->getParticleCount(), 14u);
}

TEST_F(ParticleSystemTest, FiniteDurationStopsAndAutoRemoveLeavesTheParent) {
    auto keys = single();
    keys["maxParticles"] = "20";
    keys["particleLifespan"] = "0.4";  // 50 per second
    keys["duration"] = "0.2";
    eng::ParticleSystem* emitter = addEmitter(writeDescription("burst.plist", keys));
    emitter->setAutoRemoveOnFinish(true);
    // Keeps the emitter alive once the scene lets go of it, so that its count and parent can still
    // be read.
    emitter->retain();
    stepSeconds(0.1f);
    EXPECT_TRUE(emitter->isActive());
    // At 0.25 s the 0.2 s of emission are over and gave 0.2 * 50 = 10 particles, none yet 0.4 s
    // old; the emitter must stay until they are gone.
    stepSeconds(0.15f);
    EXPECT_FALSE(emitter->isActive());
    EXPECT_EQ(emitter->getParticleCount(), 10u);
    EXPECT_EQ(emitter->getParent(), scene());
    stepSeconds(0.4f);
    EXPECT_EQ(emitter->getParticleCount(), 0u);
    EXPECT_EQ(emitter->getParent(), nullptr);
    emitter->release();
}

TEST_F(ParticleSystemTest, ResetAfterStopEmitsAgain) {
    eng::ParticleSystem* emitter = addEmitter(writeDescription("one.plist", single()));
    // At the default 0.1 per second no particle would be due within the half second, and the zero
    // below would prove nothing.
    emitter->setEmissionRate(1000);
    emitter->stopSystem();
    stepSeconds(0.5f);
    EXPECT_EQ(emitter->getParticleCount(), 0u);
    emitter->resetSystem();
    stepSeconds(0.5f);
    EXPECT_EQ(emitter->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, GravityAndRadiusModesMoveParticlesWhereExpected) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> extra;
        eng::Vec2 afterOneSecond;
    };
    // Gravity moves the particle 200 / 2 = 100 points in the first second. Being 10 wide, it still
    // covers the checked pixel when it is one frame's travel off, about 3.3 points at that speed.
    const Case cases[] = {
        {"gravity: 100 points per second to the right", {{"speed", "100"}, {"angle", "0"}}, {612, 384}},
        {"gravity pulls down", {{"speed", "0"}, {"gravityy", "-200"}}, {512, 284}},
        {"radius: a quarter turn at radius 100",
         {{"emitterType", "1"}, {"maxRadius", "100"}, {"minRadius", "100"}, {"rotatePerSecond", "90"}},
         {512, 284}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto keys = single();
        // insert() keeps values that are already there, so a case can add keys but not replace
        // those of single().
        keys.insert(c.extra.begin(), c.extra.end());
        eng::ParticleSystem* emitter = addEmitter(writeDescription("mode.plist", keys));
        emitter->setEmissionRate(1000);  // the one particle comes in the first frame
        stepSeconds(1.f);
        eng::Image* screen = readScreen();
        EXPECT_TRUE(near(screenPixel(screen, c.afterOneSecond.x, c.afterOneSecond.y), kWhite, 3));
        EXPECT_TRUE(near(screenPixel(screen, 512 + 3, 384 + 3), kBlack, 3) || c.afterOneSecond == eng::Vec2(512, 384));
        emitter->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, EmbeddedTextureDataIsUsed) {
    std::string png = writeSolidPng(files, "embedded-source.png", 8, 8, kGreen);
    std::vector<uint8_t> raw;
    {
        std::ifstream in(png, std::ios::binary);
        raw.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // compressBound() allows for the worst case; compress() then stores the real length in size,
    // to which the buffer is cut.
    uLongf size = compressBound(raw.size());
    std::vector<uint8_t> packed(size);
    ASSERT_EQ(compress(packed.data(), &size, raw.data(), raw.size()), Z_OK);
    packed.resize(size);
    auto keys = single();
    // No file of this name is written, so green can come only from the embedded data.
    keys["textureFileName"] = "not-a-file.png";
    keys["textureImageData"] = base64(packed);
    addEmitter(writeDescription("embedded.plist", keys))->setEmissionRate(1000);
    stepFrame();
    eng::Color4B centre = screenPixel(readScreen(), 512, 384);
    EXPECT_TRUE(near(centre, kGreen, 3)) << describe(centre);
}

TEST_F(ParticleSystemTest, MissingDescriptionOrPictureGivesNull) {
    auto keys = single();
    keys["textureFileName"] = "absent.png";
    std::string noPicture = writeDescription("nopicture.plist", keys);
    // The first file is never written; the second is there, but its picture is not and it embeds
    // none.
    for (const std::string& file : {files / "absent.plist", noPicture}) {
        SCOPED_TRACE(file);
        LogCapture log;
        EXPECT_EQ(eng::ParticleSystem::create(file), nullptr);
        EXPECT_GE(log.getLines().size(), 1u);
    }
}

}  // namespace
