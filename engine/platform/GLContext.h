#pragma once

namespace eng {

// The drawing surface the host gives the engine: a window's GLES 2 context, or an
// off-screen framebuffer for headless runs. The engine draws a frame into
// getFramebuffer() and then calls present().
class GLContext {
public:
    virtual ~GLContext() = default;

    virtual bool makeCurrent() = 0;
    // Shows the finished frame (swaps a window's buffers; nothing off-screen).
    virtual void present() = 0;
    // Framebuffer object the screen is drawn into; 0 is the window's own.
    virtual unsigned getFramebuffer() const = 0;
    virtual int getWidthInPixels() const = 0;
    virtual int getHeightInPixels() const = 0;
};

}  // namespace eng
