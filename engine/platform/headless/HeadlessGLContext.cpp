/*
 * Runs GLES 2 without a window: create() opens the display and context, then builds an off-screen
 * framebuffer that stands in for a window surface. Setup stops at the first step that fails, and
 * the destructor copes with whatever was reached by testing for null handles. GL calls act on the
 * current context, so resize() and the destructor go through makeCurrent() before they touch GL
 * objects.
 */
#include "engine/platform/headless/HeadlessGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr const char* kTag = "HeadlessGLContext";

EGLDisplay surfacelessDisplay() {
    // An extension entry point has to be looked up at run time; a null result is reported to
    // initDisplay() as "no display".
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

std::unique_ptr<HeadlessGLContext> HeadlessGLContext::create(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) {
        ENG_LOGE(kTag, "invalid size (%dx%d)", widthPx, heightPx);
        return nullptr;
    }
    // The private constructor rules out std::make_unique. With the object owned from here on, a
    // failed step destroys the half-built context through the normal destructor.
    std::unique_ptr<HeadlessGLContext> context(new HeadlessGLContext());
    if (!context->initDisplay() || !context->initFramebuffer(widthPx, heightPx)) return nullptr;
    return context;
}

HeadlessGLContext::~HeadlessGLContext() {
    if (!m_display) return;
    // Object names belong to one context: with another current, these calls would delete that
    // one's objects. Names still 0 after an early failure are ignored by GL.
    if (m_context && makeCurrent()) {
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_colorBuffer);
        glDeleteRenderbuffers(1, &m_depthStencilBuffer);
    }
    // EGL only marks a context for destruction while it is current, so it is unbound first.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context) eglDestroyContext(m_display, m_context);
    // The display is the process's one surfaceless display, shared by every context;
    // terminating it would pull it from under the others, so it lives until exit.
}

bool HeadlessGLContext::initDisplay() {
    EGLDisplay display = surfacelessDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        ENG_LOGE(kTag, "no surfaceless EGL display (error 0x%x)", eglGetError());
        return false;
    }
    // Stored only once eglInitialize has succeeded; a null m_display tells the destructor that
    // there is nothing to undo.
    m_display = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        ENG_LOGE(kTag, "GLES API not available (error 0x%x)", eglGetError());
        return false;
    }
    // EGL_SURFACE_TYPE defaults to EGL_WINDOW_BIT when left out, so another type is named here. No
    // colour or depth sizes are asked for, because resize() picks those formats itself.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // EGL counts "no match" as success with a count of 0, so both are tested; the error logged for
    // that case is EGL_SUCCESS (0x3000).
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount < 1) {
        ENG_LOGE(kTag, "no GLES 2 config (error 0x%x)", eglGetError());
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (m_context == EGL_NO_CONTEXT) {
        m_context = nullptr;
        ENG_LOGE(kTag, "cannot create a GLES 2 context (error 0x%x)", eglGetError());
        return false;
    }
    return makeCurrent();
}

// Only reserves names; resize() binds them, gives them storage and attaches them, so setup and
// later size changes share one path. The context must be current, as initDisplay() leaves it.
bool HeadlessGLContext::initFramebuffer(int widthPx, int heightPx) {
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(1, &m_colorBuffer);
    glGenRenderbuffers(1, &m_depthStencilBuffer);
    return resize(widthPx, heightPx);
}

bool HeadlessGLContext::resize(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0 || !makeCurrent()) {
        ENG_LOGE(kTag, "cannot resize (%dx%d)", widthPx, heightPx);
        return false;
    }
    glBindRenderbuffer(GL_RENDERBUFFER, m_colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, widthPx, heightPx);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, widthPx, heightPx);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthStencilBuffer);
    // GLES 2 has no combined depth-stencil attachment point, so the one packed buffer is attached
    // twice.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencilBuffer);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        ENG_LOGE(kTag, "off-screen framebuffer incomplete (status 0x%x, %dx%d)", status, widthPx, heightPx);
        return false;
    }
    // Recorded last, once the framebuffer is known to be complete. It is still bound on return.
    m_width = widthPx;
    m_height = heightPx;
    return true;
}

bool HeadlessGLContext::makeCurrent() {
    if (eglGetCurrentContext() == m_context) return true;
    if (!eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
        ENG_LOGE(kTag, "cannot make the context current (error 0x%x)", eglGetError());
        return false;
    }
    return true;
}

void HeadlessGLContext::present() {
    // With no surface there are no buffers to swap; flushing hands the queued commands to GL
    // without waiting for them to finish.
    glFlush();
}

}  // namespace eng
