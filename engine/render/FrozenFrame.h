#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace eng {

class Renderer;
class Texture2D;

// A copy of the pixels the frame's target shows, drawn back in one call: a picture that holds
// still under an overlay costs one draw instead of one per batch of its nodes. The copy is
// drawn back unscaled, unblended and sampled at the nearest texel, so the target gets exactly
// the pixels it had.
class FrozenFrame {
public:
    FrozenFrame() = default;
    FrozenFrame(const FrozenFrame&) = delete;
    FrozenFrame& operator=(const FrozenFrame&) = delete;
    ~FrozenFrame();

    // Copies what the frame's target shows so far (pending batches drawn first). False, with a log
    // line, when drawing goes to a render target or GL cannot make the copy.
    bool capture(Renderer& renderer);
    // Whether a copy is held of the frame's target as it is now (same framebuffer and pixels), with no
    // picture loaded in the background delivered since: one may have changed what was copied.
    bool fits(const Renderer& renderer) const;
    // The copy over the pixels it came from.
    void draw(Renderer& renderer) const;
    // Frees the copy.
    void release();
    bool isHeld() const { return m_texture != nullptr; }

private:
    Texture2D* m_texture = nullptr;  // retained
    unsigned m_framebuffer = 0;
    Rect m_pixels;              // of the target, where the copy came from
    uint64_t m_deliveries = 0;  // the texture cache's asynchronous deliveries at the copy
};

}  // namespace eng
