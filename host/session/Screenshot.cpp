/*
 * Draws the running scene again through a wrapper that suppresses presenting, reads the pixels
 * back from the same framebuffer and writes them to a file. The drawing has to come first, because
 * the read returns whatever that framebuffer holds.
 */
#include "host/session/Screenshot.h"

#include "engine/base/Log.h"
#include "engine/platform/GLContext.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePresenter.h"

namespace host {

namespace {

// The same surface with presenting left out, so a window's back buffer is read before a swap.
class UnpresentedContext : public eng::GLContext {
public:
    // Keeps a reference to the wrapped context, which must outlive this object; here both last for
    // the whole of saveScreenshot.
    explicit UnpresentedContext(eng::GLContext& inner) : m_inner(inner) {}
    bool makeCurrent() override { return m_inner.makeCurrent(); }
    void present() override {}
    unsigned getFramebuffer() const override { return m_inner.getFramebuffer(); }
    int getWidthInPixels() const override { return m_inner.getWidthInPixels(); }
    int getHeightInPixels() const override { return m_inner.getHeightInPixels(); }

private:
    eng::GLContext& m_inner;
};

}  // namespace

bool saveScreenshot(eng::GLContext& context, const std::string& path) {
    UnpresentedContext target(context);
    eng::FramePresenter::drawFrame(target, eng::Director::getInstance()->getRunningScene(),
                                   {0.f, 0.f, 0.f, 1.f});
    int width = context.getWidthInPixels();
    int height = context.getHeightInPixels();
    eng::Renderer* renderer = eng::Renderer::getInstance();
    // Makes the context's framebuffer the render target for the read, covering its full pixel
    // size. The pop follows at once, ahead of the failure check, so both outcomes restore the
    // previous target.
    renderer->pushTarget(context.getFramebuffer(),
                         eng::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                         eng::Size(static_cast<float>(width), static_cast<float>(height)));
    eng::Image* image = renderer->readPixels(0, 0, width, height);
    renderer->popTarget();
    // A failed read and a failed write end in the same log line and the same false result.
    if (!image || !image->saveToFile(path, false)) {
        ENG_LOGW("Screenshot", "cannot save the screen (%s)", path.c_str());
        return false;
    }
    return true;
}

}  // namespace host
