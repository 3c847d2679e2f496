/*
 * Collects quads into batches that share texture, program and blend, and draws each batch with as
 * few GL calls as it can. submitQuads drops what is out of view and queues the rest; flush draws
 * the queue in order. Targets and scissors are two stacks that decide where pixels go, and the
 * visible area used for culling is derived from both. Pending quads rely on the state current when
 * they were submitted, so whatever changes target, scissor or framebuffer contents flushes first.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/CpuTime.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

constexpr const char* kTag = "Renderer";
constexpr size_t kNarrowIndexQuadLimit = 16384;  // 65536 vertices addressable by 16-bit indices
constexpr uint32_t kAllAttribs = 0x7;

Renderer* g_instance = nullptr;

Rect intersection(const Rect& a, const Rect& b) {
    float minX = std::max(a.getMinX(), b.getMinX());
    float minY = std::max(a.getMinY(), b.getMinY());
    float maxX = std::min(a.getMaxX(), b.getMaxX());
    float maxY = std::min(a.getMaxY(), b.getMaxY());
    return {minX, minY, std::max(0.f, maxX - minX), std::max(0.f, maxY - minY)};
}

// Clips follow node sizes read from files: an edge past int's range (or not a number) has no int, so
// edges are pinned to a range far beyond any framebuffer first.
int scissorEdge(float value) {
    constexpr int kLimit = 1 << 24;
    // Written as a negated test so that a NaN, for which every comparison is false, is caught here
    // too and never reaches the cast.
    if (!(value > -kLimit)) return -kLimit;
    return value < kLimit ? static_cast<int>(value) : kLimit;
}

// One box over all the quads' corners.
Rect boundsOf(const V3F_C4B_T2F_Quad* quads, size_t count) {
    // Starts from a real corner, so count must be at least 1; submitQuads returns early on an
    // empty submission.
    float minX = quads[0].bl.x, maxX = minX, minY = quads[0].bl.y, maxY = minY;
    for (size_t i = 0; i < count; ++i) {
        for (const V3F_C4B_T2F* corner : {&quads[i].bl, &quads[i].br, &quads[i].tl, &quads[i].tr}) {
            minX = std::min(minX, corner->x);
            maxX = std::max(maxX, corner->x);
            minY = std::min(minY, corner->y);
            maxY = std::max(maxY, corner->y);
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Boxes that touch count as overlapping: a shared edge's pixels must keep their order too.
bool overlaps(const Rect& a, const Rect& b) {
    return a.getMinX() <= b.getMaxX() && b.getMinX() <= a.getMaxX() && a.getMinY() <= b.getMaxY() &&
           b.getMinY() <= a.getMaxY();
}

Rect unionOf(const Rect& a, const Rect& b) {
    float minX = std::min(a.getMinX(), b.getMinX());
    float minY = std::min(a.getMinY(), b.getMinY());
    return {minX, minY, std::max(a.getMaxX(), b.getMaxX()) - minX, std::max(a.getMaxY(), b.getMaxY()) - minY};
}

// Two triangles for each quad over four vertices stored as tl, bl, tr, br. Quad 1 starts at vertex
// 4 and gives 4, 5, 6 and 7, 6, 5. With 16-bit indices the last quad allowed, 16383, ends at
// vertex 65535, the largest value that fits.
template <typename Index>
std::vector<Index> quadIndices(size_t quads) {
    std::vector<Index> indices(quads * 6);
    for (size_t i = 0; i < quads; ++i) {
        Index base = static_cast<Index>(i * 4);
        Index* out = &indices[i * 6];
        out[0] = base;  // tl, bl, tr
        out[1] = base + 1;
        out[2] = base + 2;
        out[3] = base + 3;  // br, tr, bl
        out[4] = base + 2;
        out[5] = base + 1;
    }
    return indices;
}

}  // namespace

Renderer* Renderer::getInstance() {
    if (!g_instance) g_instance = new Renderer();
    return g_instance;
}

void Renderer::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

// Pending quads are dropped, not drawn. If the buffers were ever made, the GL context must still
// be current here.
Renderer::~Renderer() {
    m_batches.clear();
    if (m_vertexBuffer) glDeleteBuffers(1, &m_vertexBuffer);
    if (m_indexBuffer) glDeleteBuffers(1, &m_indexBuffer);
}

// To be called before a texture or program is altered or goes away: quads already submitted with
// it are drawn first, with its old contents. It does not create a renderer when there is none.
void Renderer::willChange(const Ref* textureOrProgram) {
    if (g_instance && g_instance->isPending(textureOrProgram)) g_instance->flush();
}

bool Renderer::isPending(const Ref* textureOrProgram) const {
    // Only the first m_pendingBatches entries are live; later ones are spent slots whose keys are
    // stale.
    for (size_t i = 0; i < m_pendingBatches; ++i) {
        const BatchKey& key = m_batches[i].key;
        if (textureOrProgram == key.texture || textureOrProgram == key.program) return true;
    }
    return false;
}

void Renderer::beginFrame(unsigned framebuffer, const Rect& viewportPx, const Size& viewSize) {
    beginFrame(framebuffer, viewportPx, viewSize, viewportPx.size);
}

void Renderer::beginFrame(unsigned framebuffer, const Rect& viewportPx, const Size& viewSize,
                          const Size& framebufferPx) {
    // Leftover quads belong to the old target, so they are drawn before the stacks are reset, and
    // before the statistics are cleared so they do not count towards the new frame.
    flush();
    m_targets.clear();
    m_scissors.clear();
    m_stats = {};
    m_lastDrawnTexture = nullptr;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // A viewport may reach past the framebuffer. One spanning x -100 to 1180 on a framebuffer 1080
    // wide shows only 0 to 1080, and quads outside that can be culled. Without a usable
    // framebuffer size the whole viewport counts as visible.
    Rect visible = framebufferPx.width > 0.f && framebufferPx.height > 0.f
                       ? intersection(viewportPx, Rect(0.f, 0.f, framebufferPx.width, framebufferPx.height))
                       : viewportPx;
    m_targets.push_back({framebuffer, viewportPx, visible, viewSize, 0});
    applyTarget(m_targets.back());
}

void Renderer::endFrame() {
    // Draws the remaining batches first so that the saved statistics include them.
    flush();
    m_lastStats = m_stats;
    ++m_framesEnded;
}

void Renderer::pushTarget(unsigned framebuffer, const Rect& viewportPx, const Size& viewSize) {
    flush();
    // Recording the current scissor depth hides the outer clips while this target is on top; they
    // are in the pixels of another framebuffer and would cut the wrong area.
    m_targets.push_back({framebuffer, viewportPx, viewportPx, viewSize, m_scissors.size()});
    applyTarget(m_targets.back());
}

void Renderer::popTarget() {
    flush();
    if (m_targets.empty()) {
        ENG_LOGE(kTag, "popTarget without pushTarget (target stack)");
        return;
    }
    // Clips the inner target pushed and did not pop are discarded, which leaves the outer target's
    // own clips as they were.
    m_scissors.resize(m_targets.back().scissorBase);
    m_targets.pop_back();
    if (!m_targets.empty()) applyTarget(m_targets.back());
}

// The target must already be on top of m_targets, because applyScissor and the cull rectangle read
// it from there. Callers flush beforehand, since the projection is replaced here.
void Renderer::applyTarget(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(static_cast<GLint>(std::lround(target.viewport.origin.x)),
               static_cast<GLint>(std::lround(target.viewport.origin.y)),
               static_cast<GLsizei>(std::lround(target.viewport.size.width)),
               static_cast<GLsizei>(std::lround(target.viewport.size.height)));
    m_projection = Mat4::ortho(0.f, target.viewSize.width, 0.f, target.viewSize.height);
    applyScissor();
}

// The visible pixels (narrowed by the scissor) in the world coordinates quads arrive in.
void Renderer::updateCullRect() {
    if (m_targets.empty()) return;
    const Target& target = m_targets.back();
    m_cullRect = pixelsToWorld(isScissorActive() ? intersection(target.visible, m_scissors.back()) : target.visible);
}

void Renderer::clear(const Color4F& color) {
    // Quads submitted earlier must be wiped by the clear; drawn later, they would appear on top of
    // it.
    flush();
    // glClear obeys the scissor test, so it is turned off to clear the whole framebuffer and put
    // back afterwards.
    GLStateCache::enableScissor(false);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    applyScissor();
}

Image* Renderer::readPixels(int x, int y, int widthPx, int heightPx) {
    flush();
    if (widthPx <= 0 || heightPx <= 0) {
        ENG_LOGE(kTag, "empty read-back (%dx%d)", widthPx, heightPx);
        return nullptr;
    }
    size_t rowBytes = static_cast<size_t>(widthPx) * 4;
    std::vector<uint8_t> pixels(rowBytes * heightPx);
    // Rows are packed without padding, which the rowBytes arithmetic below depends on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, widthPx, heightPx, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Not null: the size was checked above and the pixel buffer is not empty. The copy made here
    // mainly provides the storage, since the loop rewrites every row.
    Image* image = Image::createWithRawData(pixels.data(), widthPx, heightPx, true);
    // GL rows run bottom-up; images run top-down.
    uint8_t* data = image->getData();
    for (int row = 0; row < heightPx; ++row) {
        // With a height of 3, image row 0 takes GL row 2, row 1 stays in the middle and row 2
        // takes GL row 0.
        std::memcpy(data + rowBytes * row, pixels.data() + rowBytes * (heightPx - 1 - row), rowBytes);
    }
    return image;
}

void Renderer::submitQuads(Texture2D* texture, GLProgram* program, BlendFunc blend, const V3F_C4B_T2F_Quad* quads,
                           size_t count) {
    // A null texture is allowed and draws with texture name 0, but a null program leaves nothing
    // to draw with.
    if (!quads || count == 0 || !program) return;
    const Rect bounds = boundsOf(quads, count);
    if (isOutsideView(bounds)) {
        ++m_stats.culled;
        return;
    }
    Batch& batch = batchToJoin({texture, program, blend}, bounds);
    // The quads are copied, so the caller may reuse its array straight away.
    batch.quads.insert(batch.quads.end(), quads, quads + count);
}

// The latest pending batch of this key that nothing submitted after it overlaps, else a new
// one at the end. Drawing the quads there instead of last changes no pixel: whatever lies
// between draws elsewhere.
Renderer::Batch& Renderer::batchToJoin(const BatchKey& key, const Rect& bounds) {
    // Bounds the search, so a submission costs at most kJoinLookBack comparisons. With 10 pending
    // batches and a look-back of 4, batches 9 down to 6 would be tried.
    const size_t oldest = m_pendingBatches > kJoinLookBack ? m_pendingBatches - kJoinLookBack : 0;
    for (size_t i = m_pendingBatches; i > oldest; --i) {
        Batch& batch = m_batches[i - 1];
        // Tested before the overlap: quads added to a batch of the same key are drawn after those
        // already in it, so overlapping them keeps the order.
        if (batch.key == key) {
            batch.bounds = unionOf(batch.bounds, bounds);
            return batch;
        }
        // Going further back would draw the new quads beneath this batch. For A, B, A the second A
        // joins the first only when it does not touch B.
        if (overlaps(batch.bounds, bounds)) break;
    }
    // flush leaves its batches in the vector with their quads emptied, so a slot is reused when
    // there is one and its allocated memory with it.
    if (m_pendingBatches == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_pendingBatches++];
    batch.key = key;
    batch.bounds = bounds;
    return batch;
}

// One bounding box over all the quads: a submission is left out only when none of it shows.
bool Renderer::isOutsideView(const Rect& bounds) const {
    if (m_targets.empty()) return false;
    // A box that only touches the visible edge covers no pixel inside it, so touching counts as
    // outside here, unlike in overlaps.
    return bounds.getMaxX() <= m_cullRect.getMinX() || bounds.getMinX() >= m_cullRect.getMaxX() ||
           bounds.getMaxY() <= m_cullRect.getMinY() || bounds.getMinY() >= m_cullRect.getMaxY();
}

void Renderer::flush() {
    for (size_t i = 0; i < m_pendingBatches; ++i) {
        Batch& batch = m_batches[i];
        draw(batch.key, batch.quads.data(), batch.quads.size());
        // Empties the batch but keeps its capacity, so similar frames need few new allocations.
        batch.quads.clear();
    }
    m_pendingBatches = 0;
}

void Renderer::drawQuadsNow(Texture2D* texture, GLProgram* program, BlendFunc blend, const V3F_C4B_T2F_Quad* quads,
                            size_t count) {
    // Comes before the argument check, so earlier submissions are drawn even when this call has
    // nothing of its own; otherwise they precede these quads on screen.
    flush();
    if (!quads || count == 0 || !program) return;
    draw({texture, program, blend}, quads, count);
}

void Renderer::ensureBuffers(size_t quadCount) {
    // Done on the first draw rather than in the constructor, because the extension query and
    // buffer creation need a current GL context.
    if (!m_buffersChecked) {
        m_buffersChecked = true;
        const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        m_wideIndices = extensions && std::strstr(extensions, "GL_OES_element_index_uint");
        glGenBuffers(1, &m_vertexBuffer);
        glGenBuffers(1, &m_indexBuffer);
    }
    // Without 32-bit indices the need is capped at 16384 quads, and draw splits larger batches. A
    // batch of 20000 then goes out as 16384 and 3616.
    size_t needed = m_wideIndices ? quadCount : std::min(quadCount, kNarrowIndexQuadLimit);
    if (needed <= m_indexCapacity) return;
    // Grows at least twofold from a floor of 1024, so rebuilds stay rare: from 1024 quads, a need
    // of 1500 gives 2048.
    size_t capacity = std::max<size_t>(needed, std::max<size_t>(m_indexCapacity * 2, 1024));
    if (!m_wideIndices) capacity = std::min(capacity, kNarrowIndexQuadLimit);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    if (m_wideIndices) {
        auto indices = quadIndices<uint32_t>(capacity);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    } else {
        auto indices = quadIndices<uint16_t>(capacity);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    }
    // The index pattern is the same for any quads, so this buffer is filled again only when it
    // grows, while vertices are uploaded for each draw.
    m_indexCapacity = capacity;
}

void Renderer::draw(const BatchKey& key, const V3F_C4B_T2F_Quad* quads, size_t count) {
    int64_t start = threadCpuMicros();
    // beginFrame resets the last texture to null, so the first textured draw of a frame counts as
    // a switch and an untextured first draw does not.
    if (key.texture != m_lastDrawnTexture) ++m_stats.textureSwitches;
    m_lastDrawnTexture = key.texture;
    ensureBuffers(count);
    key.program->setUniformsForBuiltins(m_projection);
    GLStateCache::bindTexture(0, key.texture ? key.texture->getName() : 0);
    GLStateCache::blendFunc(key.blend);
    GLStateCache::enableVertexAttribs(kAllAttribs);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, count * sizeof(V3F_C4B_T2F_Quad), quads, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    constexpr GLsizei stride = sizeof(V3F_C4B_T2F);
    GLenum indexType = m_wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    // ensureBuffers has made m_indexCapacity non-zero, so the loop moves forward. One pass is
    // enough unless 16-bit indices limit the batch.
    for (size_t first = 0; first < count; first += m_indexCapacity) {
        size_t chunk = std::min(count - first, m_indexCapacity);
        // Offsets into the bound buffer, made from whole numbers: arithmetic on a null pointer is undefined.
        const size_t base = first * sizeof(V3F_C4B_T2F_Quad);
        auto at = [base](size_t member) { return reinterpret_cast<const void*>(base + member); };
        // Each chunk reuses the indices from 0, so the attribute pointers move forward to its
        // first quad instead. They refer to the vertex buffer bound above.
        glVertexAttribPointer(GLProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(V3F_C4B_T2F, x)));
        // Normalised, so the bytes 0 to 255 reach the shader as 0 to 1.
        glVertexAttribPointer(GLProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              at(offsetof(V3F_C4B_T2F, color)));
        glVertexAttribPointer(GLProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(V3F_C4B_T2F, u)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(chunk * 6), indexType, nullptr);
        ++m_stats.drawCalls;
    }
    m_stats.quads += static_cast<unsigned>(count);
    m_stats.vertices += static_cast<unsigned>(count * 4);
    m_stats.glMicros += threadCpuMicros() - start;
}

void Renderer::pushScissor(const Rect& worldRect) { pushScissorPixels(worldToPixels(worldRect)); }

void Renderer::pushScissorPixels(const Rect& pixelRect) {
    // Pending quads were submitted under the old clip and must be drawn with it.
    flush();
    // A nested clip can only narrow the one around it. The first clip of a target is taken whole,
    // since clips of outer targets do not count as active.
    m_scissors.push_back(isScissorActive() ? intersection(pixelRect, m_scissors.back()) : pixelRect);
    applyScissor();
}

void Renderer::popScissor() {
    flush();
    // Stops at the current target's base, so an inner target cannot pop a clip that belongs to an
    // outer one.
    if (!isScissorActive()) {
        ENG_LOGE(kTag, "popScissor without pushScissor (scissor stack)");
        return;
    }
    m_scissors.pop_back();
    applyScissor();
}

bool Renderer::isScissorActive() const {
    size_t base = m_targets.empty() ? 0 : m_targets.back().scissorBase;
    return m_scissors.size() > base;
}

Rect Renderer::getScissorPixels() const { return isScissorActive() ? m_scissors.back() : Rect(); }

void Renderer::applyScissor() {
    // Runs before the early return because the visible area also changes when the last clip is
    // removed or the target is switched.
    updateCullRect();
    if (!isScissorActive()) {
        GLStateCache::enableScissor(false);
        return;
    }
    const Rect& clip = m_scissors.back();
    GLStateCache::enableScissor(true);
    const int left = scissorEdge(clip.getMinX()), bottom = scissorEdge(clip.getMinY());
    // glScissor rejects negative sizes, hence the floor of 0. An empty clip keeps the test on with
    // an empty box, so nothing is drawn. Pinned edges lie at most 2^25 apart, so the subtraction
    // fits an int.
    GLStateCache::scissor(left, bottom, std::max(0, scissorEdge(clip.getMaxX()) - left),
                          std::max(0, scissorEdge(clip.getMaxY()) - bottom));
}

Rect Renderer::worldToPixels(const Rect& worldRect) const {
    if (m_targets.empty()) return worldRect;
    const Target& target = m_targets.back();
    float scaleX = target.viewport.size.width / target.viewSize.width;
    float scaleY = target.viewport.size.height / target.viewSize.height;
    // Edges are rounded, not sizes, so neighbours meet without a gap. At scale 1.5 with the
    // viewport at 0, x 1..3 becomes 2..5 and x 3..5 becomes 5..8.
    float minX = std::round(target.viewport.origin.x + worldRect.getMinX() * scaleX);
    float maxX = std::round(target.viewport.origin.x + worldRect.getMaxX() * scaleX);
    float minY = std::round(target.viewport.origin.y + worldRect.getMinY() * scaleY);
    float maxY = std::round(target.viewport.origin.y + worldRect.getMaxY() * scaleY);
    return {minX, minY, maxX - minX, maxY - minY};
}

// The inverse of worldToPixels without the rounding. With the viewport at x 100 and scale 2, pixel
// 300 is world x (300 - 100) / 2 = 100.
Rect Renderer::pixelsToWorld(const Rect& pixelRect) const {
    if (m_targets.empty()) return pixelRect;
    const Target& target = m_targets.back();
    float scaleX = target.viewport.size.width / target.viewSize.width;
    float scaleY = target.viewport.size.height / target.viewSize.height;
    // A zero or NaN scale has no inverse; the empty rectangle avoids dividing by it.
    if (!(scaleX > 0.f) || !(scaleY > 0.f)) return {};
    return {(pixelRect.origin.x - target.viewport.origin.x) / scaleX,
            (pixelRect.origin.y - target.viewport.origin.y) / scaleY, pixelRect.size.width / scaleX,
            pixelRect.size.height / scaleY};
}

}  // namespace eng
