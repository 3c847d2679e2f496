#pragma once

#include <memory>
#include <string>

#include "engine/platform/GLContext.h"

#include <SDL_rect.h>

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

    // Covering the window's screen, or back to where and how large the window was.
    void toggleFullscreen();
    // Asks for a window of that drawable size (a window manager may give another).
    void setSizeInPixels(int widthPx, int heightPx);
    // Window points to drawable pixels (differ on high-density screens).
    float pixelsPerPoint() const;

private:
    SdlGLWindow() = default;
    // The drawable's real size in pixels (this window's context is the current one).
    void drawableSize(int& width, int& height) const;

    SDL_Window* m_window = nullptr;
    bool m_fullscreen = false;
    SDL_Rect m_windowed{0, 0, 0, 0};  // points: where the window was before fullscreen
    void* m_context = nullptr;  // SDL_GLContext
};

}  // namespace host
