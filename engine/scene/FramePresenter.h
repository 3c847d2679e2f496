#pragma once

#include "engine/base/Color.h"

namespace eng {

class GLContext;
class Scene;

// The director's draw hook: each frame it runs the texture cache's asynchronous
// deliveries, clears the context's framebuffer, visits the running scene with the
// renderer (design space mapped onto the director's viewport), ends the frame and
// presents it.
class FramePresenter {
public:
    // The context must outlive the hook (uninstall before destroying it). Warms the driver's
    // pipelines up on the context's framebuffer, so first draws cost no more than later ones.
    static void install(GLContext* context, const Color4F& clearColor = {0.f, 0.f, 0.f, 1.f});
    static void uninstall();
    // Which frames the hook draws: 1 every frame (the default), N those whose number is a
    // multiple of N, 0 none. Undrawn frames still take their asynchronous texture deliveries,
    // so what plays never depends on what is drawn. Scripted runs draw only what they look at.
    static void setDrawEvery(unsigned frames);
    // One frame's drawing as the hook does it, without stepping the scheduler.
    static void drawFrame(GLContext& context, Scene* scene, const Color4F& clearColor);
};

}  // namespace eng
