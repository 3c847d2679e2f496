#pragma once

#include <memory>
#include <string>

#include "engine/platform/GLContext.h"

struct SDL_Window;

namespace host {

// The desktop window with a GLES 2 context (also under Xvfb with Mesa). Frames are swapped
// with vsync when the driver offers it.
class SdlGLWindow : public eng::GLContext {
public:
    // Null with `error` set when there is no display or no GLES 2 context.
    static std::unique_ptr<SdlGLWindow> open(const char* title, int width, int height, std::string& error);
    ~SdlGLWindow() override;

    bool makeCurrent() override;
    void present() override;
    unsigned getFramebuffer() const override { return 0; }
    int getWidthInPixels() const override;
    int getHeightInPixels() const override;

    void toggleFullscreen();
    // Window points to drawable pixels (differ on high-density screens).
    float pixelsPerPoint() const;

private:
    SdlGLWindow() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;  // SDL_GLContext
};

}  // namespace host
