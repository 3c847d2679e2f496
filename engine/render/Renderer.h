#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Mat4.h"
#include "engine/render/Quad.h"

namespace eng {

class GLProgram;
class Image;
class Ref;
class Texture2D;

// What a frame sent to GL, and what it left out.
struct RenderStats {
    unsigned drawCalls = 0;
    unsigned quads = 0;
    unsigned vertices = 0;
    unsigned culled = 0;           // submissions (a node's quads) wholly outside the view, not drawn
    unsigned textureSwitches = 0;  // draw calls whose texture differs from the previous call's
    int64_t glMicros = 0;          // main-thread CPU time spent in GL draw calls and uploads of quads
};

// The batching renderer. Nodes hand it quads in world (design) coordinates while they
// are visited; quads with the same texture, program and blend function are merged into
// one draw call when they arrive one after another, and also when a submission can join
// an earlier batch of its kind because nothing submitted since overlaps it: the pixels
// are the same as drawing everything in order. Pending batches are flushed (drawn, in
// order) when:
//   - flush() is called: custom draws call it before touching GL themselves,
//   - a scissor rectangle is pushed or popped,
//   - a render target is pushed or popped, the target is cleared or read back,
//   - the frame ends.
// Quads wholly outside the view (the current target's visible pixels, narrowed by the
// scissor) are left out and counted as culled; what is drawn, and in which order, stays
// the same. Counters cover the frame since beginFrame().
class Renderer {
public:
    static Renderer* getInstance();
    // Frees the GL buffers; the context must still be current.
    static void destroyInstance();

    // --- Frames and render targets ------------------------------------------------
    // Starts a frame drawing into `framebuffer`: the design box (0, 0)-(viewSize) fills
    // `viewportPx` (which may reach past the framebuffer). Resets the counters.
    void beginFrame(unsigned framebuffer, const Rect& viewportPx, const Size& viewSize);
    // The same, with the framebuffer's size, so what the viewport leaves past its edges is culled.
    void beginFrame(unsigned framebuffer, const Rect& viewportPx, const Size& viewSize, const Size& framebufferPx);
    // Flushes and keeps the frame's counters as the last frame's.
    void endFrame();
    // Draws into another framebuffer until popTarget(); starts without a scissor.
    void pushTarget(unsigned framebuffer, const Rect& viewportPx, const Size& viewSize);
    void popTarget();
    // Clears colour, depth and stencil of the whole current target.
    void clear(const Color4F& color);
    // Upright RGBA copy of a pixel rectangle of the current target (autoreleased, premultiplied).
    Image* readPixels(int x, int y, int widthPx, int heightPx);
    const Mat4& getProjection() const { return m_projection; }
    // Whether drawing goes to the frame's own target (no render target pushed over it).
    bool isDrawingFrameTarget() const { return m_targets.size() == 1; }
    // The current target's framebuffer, and the pixels of it the view lands on.
    unsigned getTargetFramebuffer() const { return m_targets.empty() ? 0 : m_targets.back().framebuffer; }
    Rect getTargetVisiblePixels() const { return m_targets.empty() ? Rect() : m_targets.back().visible; }

    // --- Quads --------------------------------------------------------------------
    // A null texture draws untextured quads (position-colour programs).
    void submitQuads(Texture2D* texture, GLProgram* program, BlendFunc blend, const V3F_C4B_T2F_Quad* quads,
                     size_t count);
    void flush();
    // Flushes, then draws these quads at once with a program the caller has prepared
    // (extra textures bound to other units, own uniforms). Counts as one draw call.
    void drawQuadsNow(Texture2D* texture, GLProgram* program, BlendFunc blend, const V3F_C4B_T2F_Quad* quads,
                      size_t count);

    // --- Scissor ------------------------------------------------------------------
    // Clips what follows to a world rectangle (intersected with any enclosing clip).
    void pushScissor(const Rect& worldRect);
    // The same with a rectangle already in pixels of the current target.
    void pushScissorPixels(const Rect& pixelRect);
    void popScissor();
    bool isScissorActive() const;
    // Pixel rectangle of the innermost clip of the current target.
    Rect getScissorPixels() const;
    // World (design) rectangle to pixels of the current target, edges rounded.
    Rect worldToPixels(const Rect& worldRect) const;
    // Pixels of the current target to world (design) coordinates, unrounded.
    Rect pixelsToWorld(const Rect& pixelRect) const;

    // --- Counters -----------------------------------------------------------------
    const RenderStats& getFrameStats() const { return m_stats; }
    const RenderStats& getLastFrameStats() const { return m_lastStats; }
    // Frames ended so far (a screenshot's extra drawing counts as one).
    uint64_t getFramesEnded() const { return m_framesEnded; }

    // A texture or program about to be deleted or rewritten: pending batches that use it are
    // drawn first. Batches hold no references, so nothing is retained per batch.
    static void willChange(const Ref* textureOrProgram);

    ~Renderer();

private:
    struct Target {
        unsigned framebuffer;
        Rect viewport;
        Rect visible;        // pixels of the viewport that land on the framebuffer
        Size viewSize;
        size_t scissorBase;  // scissor stack depth when the target was pushed
    };
    struct BatchKey {
        Texture2D* texture = nullptr;
        GLProgram* program = nullptr;
        BlendFunc blend;
        bool operator==(const BatchKey& o) const {
            return texture == o.texture && program == o.program && blend == o.blend;
        }
    };

    struct Batch {
        BatchKey key;
        Rect bounds;                           // world box over its quads
        std::vector<V3F_C4B_T2F_Quad> quads;  // keeps its capacity from frame to frame
    };
    // How far back a submission looks for a batch to join; bounds the work per submission.
    static constexpr size_t kJoinLookBack = 32;

    Renderer() = default;
    void applyTarget(const Target& target);
    void applyScissor();
    void ensureBuffers(size_t quadCount);
    void updateCullRect();
    bool isOutsideView(const Rect& bounds) const;
    Batch& batchToJoin(const BatchKey& key, const Rect& bounds);
    bool isPending(const Ref* textureOrProgram) const;
    void draw(const BatchKey& key, const V3F_C4B_T2F_Quad* quads, size_t count);

    std::vector<Target> m_targets;
    std::vector<Rect> m_scissors;
    Mat4 m_projection;
    Rect m_cullRect;                           // world rectangle of the current target's visible pixels
    const Texture2D* m_lastDrawnTexture = nullptr;  // compared only, never dereferenced
    std::vector<Batch> m_batches;  // pending batches in draw order, then spare ones with their storage
    size_t m_pendingBatches = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    size_t m_indexCapacity = 0;  // quads the index buffer covers
    bool m_wideIndices = false;  // 32-bit indices (no 16384-quad limit per draw)
    bool m_buffersChecked = false;
    RenderStats m_stats;
    RenderStats m_lastStats;
    uint64_t m_framesEnded = 0;
};

}  // namespace eng
