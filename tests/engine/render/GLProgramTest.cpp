/*
 * Builds shader programs and checks what callers get back: null and a logged message for source
 * that does not compile, usable uniform locations for source that does, and the same program for
 * the same cache key.
 */
#include <gtest/gtest.h>

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Shaders.h"
#include "tests/support/HeadlessGLFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using yumbly::test::HeadlessGLFixture;

// Adds nothing to the base fixture; it gives these tests their own suite name.
class GLProgramTest : public HeadlessGLFixture {};

TEST_F(GLProgramTest, ShaderThatFailsToCompileLogsTheGLMessage) {
    LogCapture log;
    EXPECT_EQ(eng::GLProgram::create(eng::shaders::kPositionTextureColorVert, "void main() { gl_FragColor = oops; }"),
              nullptr);
    // An ASSERT, since the lines below index the first entry.
    ASSERT_EQ(log.getLines().size(), 1u);
    EXPECT_NE(log.getLines()[0].find("GLProgram: fragment shader does not compile"), std::string::npos);
    EXPECT_NE(log.getLines()[0].find("oops"), std::string::npos) << log.getLines()[0];
}

// Fragment programs written without a default precision still build (GLES requires one).
TEST_F(GLProgramTest, FragmentProgramWithoutPrecisionBuildsWithBuiltInUniforms) {
    // The main function has to use u_mask: GL may drop a uniform that does not affect the result,
    // and its location would then be -1.
    const char* fragment = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_mask;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(u_mask, v_texCoord).a; }
)";
    eng::GLProgram* program = eng::GLProgram::create(eng::shaders::kPositionTextureColorVert, fragment);
    ASSERT_NE(program, nullptr);
    EXPECT_GE(program->getUniformLocation("u_mask"), 0);
    EXPECT_GE(program->getUniformLocation(eng::GLProgram::kUniformMVPMatrix), 0);
}

TEST_F(GLProgramTest, CacheKeepsProgramsByKey) {
    eng::GLProgramCache* cache = eng::GLProgramCache::getInstance();
    eng::GLProgram* engineProgram = cache->getProgram(eng::GLProgramCache::kPositionTextureColor);
    ASSERT_NE(engineProgram, nullptr);
    EXPECT_EQ(cache->getProgram(eng::GLProgramCache::kPositionTextureColor), engineProgram);
    EXPECT_NE(cache->getProgram(eng::GLProgramCache::kPositionColor), nullptr);
    EXPECT_EQ(cache->getProgram("unknown"), nullptr);

    eng::GLProgram* own = eng::GLProgram::create(eng::shaders::kPositionColorVert, eng::shaders::kPositionColorFrag);
    // The cache is a shared instance, so the key added here is removed again below and does not
    // reach later tests.
    cache->addProgram(own, "own");
    EXPECT_EQ(cache->getProgram("own"), own);
    cache->removeProgram("own");
    EXPECT_EQ(cache->getProgram("own"), nullptr);
}

}  // namespace
