#pragma once

#include <memory>

#include "engine/platform/GLContext.h"

namespace eng {

// A GLES 2 context on Mesa's surfaceless EGL platform drawing into an off-screen
// framebuffer (RGBA8 colour, 24-bit depth with 8-bit stencil). Needs no display or GPU.
class HeadlessGLContext : public GLContext {
public:
    // Null (with one log line) when EGL or the framebuffer cannot be set up.
    static std::unique_ptr<HeadlessGLContext> create(int widthPx, int heightPx);
    ~HeadlessGLContext() override;

    // Replaces the off-screen framebuffer's storage; the contents are undefined afterwards.
    bool resize(int widthPx, int heightPx);

    bool makeCurrent() override;
    void present() override;
    unsigned getFramebuffer() const override { return m_framebuffer; }
    int getWidthInPixels() const override { return m_width; }
    int getHeightInPixels() const override { return m_height; }

private:
    HeadlessGLContext() = default;
    bool initDisplay();
    bool initFramebuffer(int widthPx, int heightPx);

    void* m_display = nullptr;  // EGLDisplay
    void* m_context = nullptr;  // EGLContext
    unsigned m_framebuffer = 0;
    unsigned m_colorBuffer = 0;
    unsigned m_depthStencilBuffer = 0;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace eng
