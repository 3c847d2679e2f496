/*
 * Checks that headless GL contexts in one process do not depend on each other's lifetime, and that
 * creation gives null for a size with a zero or negative side.
 */
#include "engine/platform/headless/HeadlessGLContext.h"

#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>

namespace {

// Clears the context's framebuffer to a colour and reads one pixel back.
std::array<uint8_t, 4> clearAndRead(eng::HeadlessGLContext& context, float red) {
    std::array<uint8_t, 4> pixel{};
    // On failure the pixel stays all zero, so its alpha of 0 fails the callers' checks for 255.
    if (!context.makeCurrent()) return pixel;
    glBindFramebuffer(GL_FRAMEBUFFER, context.getFramebuffer());
    glViewport(0, 0, context.getWidthInPixels(), context.getHeightInPixels());
    glClearColor(red, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

TEST(HeadlessGLContextTest, ContextKeepsDrawingAfterAnotherOneIsGone) {
    std::unique_ptr<eng::HeadlessGLContext> first = eng::HeadlessGLContext::create(16, 16);
    ASSERT_NE(first, nullptr) << "no headless EGL context (Mesa surfaceless platform missing?)";
    {
        // Both share the process's one EGL display.
        std::unique_ptr<eng::HeadlessGLContext> second = eng::HeadlessGLContext::create(8, 8);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(clearAndRead(*second, 0.f)[3], 255);
    }
    // The second context was the last one made current and is destroyed by now, so the first has
    // to be made current before any GL call.
    ASSERT_TRUE(first->makeCurrent());
    std::array<uint8_t, 4> pixel = clearAndRead(*first, 1.f);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[3], 255);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(HeadlessGLContextTest, RejectsAnEmptySize) {
    EXPECT_EQ(eng::HeadlessGLContext::create(0, 768), nullptr);
    EXPECT_EQ(eng::HeadlessGLContext::create(1024, -1), nullptr);
}

}  // namespace
