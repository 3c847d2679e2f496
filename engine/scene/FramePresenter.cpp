/*
 * Connects a GL context to the director through a lambda that holds the context pointer and a copy
 * of the clear colour. Installing also does the one-time GL work that needs a current context.
 * Afterwards a hook call either draws a full frame or, on a skipped one, only services the texture
 * cache. The skip interval is a file-wide variable, so it survives uninstall and applies to the
 * next hook too.
 */
#include "engine/scene/FramePresenter.h"

#include <GLES2/gl2.h>

#include "engine/platform/GLContext.h"
#include "engine/render/Image.h"
#include "engine/render/PipelineWarmUp.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

unsigned s_drawEvery = 1;

// The zero test comes first because it also keeps the modulo from dividing by zero. With 3, frames
// 0, 3 and 6 are drawn.
bool isDrawnFrame() {
    return s_drawEvery != 0 && Director::getInstance()->getTotalFrames() % s_drawEvery == 0;
}

}  // namespace

void FramePresenter::install(GLContext* context, const Color4F& clearColor) {
    if (!context) return;
    // If this fails, only the set-up is skipped: the hook is still installed and tries the context
    // again on each call.
    if (context->makeCurrent()) {
        GLint maxTextureSize = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
        Image::setRendererMaxTextureSize(maxTextureSize);
        PipelineWarmUp::run(context->getFramebuffer(), Size(static_cast<float>(context->getWidthInPixels()),
                                                            static_cast<float>(context->getHeightInPixels())));
    }
    Director::getInstance()->setDrawHook([context, clearColor](Scene* scene) {
        if (isDrawnFrame()) {
            drawFrame(*context, scene, clearColor);
        } else if (context->makeCurrent()) {
            TextureCache::getInstance()->processAsyncLoads();
        }
    });
}

void FramePresenter::setDrawEvery(unsigned frames) { s_drawEvery = frames; }

void FramePresenter::uninstall() { Director::getInstance()->setDrawHook(nullptr); }

void FramePresenter::drawFrame(GLContext& context, Scene* scene, const Color4F& clearColor) {
    if (!context.makeCurrent()) return;
    TextureCache::getInstance()->processAsyncLoads();
    Director* director = Director::getInstance();
    Renderer* renderer = Renderer::getInstance();
    renderer->beginFrame(context.getFramebuffer(), director->getViewport(), director->getWinSize(),
                         Size(static_cast<float>(context.getWidthInPixels()),
                              static_cast<float>(context.getHeightInPixels())));
    renderer->clear(clearColor);
    // Without a scene the frame is still cleared and presented.
    if (scene) scene->visit(*renderer, AffineTransform::identity());
    renderer->endFrame();
    context.present();
}

}  // namespace eng
