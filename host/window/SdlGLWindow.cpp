#include "host/window/SdlGLWindow.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace host {

namespace {

SDL_Window* createWindow(const char* title, int width, int height, void*& context) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return nullptr;
    context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return window;
}

}  // namespace

std::unique_ptr<SdlGLWindow> SdlGLWindow::open(const char* title, int width, int height, std::string& error) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drivers without a screen; for the player that is no display at all.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy") ||
        !std::strcmp(driver, "evdev")) {
        error = std::string("no display (video driver ") + (driver ? driver : "none") + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<SdlGLWindow> window(new SdlGLWindow());
    // GLES through EGL, as the headless context draws; plain GLX profiles are the fallback.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    window->m_window = createWindow(title, width, height, window->m_context);
    if (!window->m_window) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        window->m_window = createWindow(title, width, height, window->m_context);
    }
    if (!window->m_window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);  // refused without vsync; the frame loop paces itself then
    return window;
}

SdlGLWindow::~SdlGLWindow() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlGLWindow::makeCurrent() {
    return SDL_GL_MakeCurrent(m_window, m_context) == 0;
}

void SdlGLWindow::present() {
    SDL_GL_SwapWindow(m_window);
}

void SdlGLWindow::drawableSize(int& width, int& height) const {
    // Without a window manager SDL reports the size it asked for when switching fullscreen,
    // not the size the window has; the EGL surface knows the real one.
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint w = 0, h = 0;
    if (display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
        eglQuerySurface(display, surface, EGL_WIDTH, &w) &&
        eglQuerySurface(display, surface, EGL_HEIGHT, &h) && w > 0 && h > 0) {
        width = w;
        height = h;
        return;
    }
    SDL_GL_GetDrawableSize(m_window, &width, &height);
}

int SdlGLWindow::getWidthInPixels() const {
    int w = 0, h = 0;
    drawableSize(w, h);
    return w;
}

int SdlGLWindow::getHeightInPixels() const {
    int w = 0, h = 0;
    drawableSize(w, h);
    return h;
}

void SdlGLWindow::toggleFullscreen() {
    // A borderless window over the whole screen rather than the window manager's fullscreen
    // state: without a window manager nobody would honour that state, and the window would
    // keep its size while SDL reported the screen's.
    if (!m_fullscreen) {
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(m_window), &screen) != 0) return;
        SDL_GetWindowPosition(m_window, &m_windowed.x, &m_windowed.y);
        SDL_GetWindowSize(m_window, &m_windowed.w, &m_windowed.h);
        SDL_SetWindowBordered(m_window, SDL_FALSE);
        SDL_SetWindowPosition(m_window, screen.x, screen.y);
        SDL_SetWindowSize(m_window, screen.w, screen.h);
    } else {
        SDL_SetWindowBordered(m_window, SDL_TRUE);
        SDL_SetWindowSize(m_window, m_windowed.w, m_windowed.h);
        SDL_SetWindowPosition(m_window, m_windowed.x, m_windowed.y);
    }
    m_fullscreen = !m_fullscreen;
}

void SdlGLWindow::setSizeInPixels(int widthPx, int heightPx) {
    const float scale = pixelsPerPoint();
    SDL_SetWindowSize(m_window, static_cast<int>(static_cast<float>(widthPx) / scale),
                      static_cast<int>(static_cast<float>(heightPx) / scale));
}

float SdlGLWindow::pixelsPerPoint() const {
    // Both sizes as SDL has them, so the ratio holds even while SDL's idea of the size is stale.
    int points = 0, pixels = 0, h = 0;
    SDL_GetWindowSize(m_window, &points, &h);
    SDL_GL_GetDrawableSize(m_window, &pixels, &h);
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.f;
}

}  // namespace host
