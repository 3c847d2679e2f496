/*
 * Paints through a pen into off-screen render targets that are children of the layer. Drawing
 * calls bind the target chosen by paintTarget, let the pen draw, then unbind it; without a pen
 * they do nothing. The targets come from setCanvasSize, which must succeed once before anything is
 * painted, cleared or read, since those calls use m_render unchecked.
 */
#include "framework/draw/TQCanvas.h"

#include "app/utils/TQUtils.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "framework/draw/TQPen.h"

namespace {

constexpr const char* kTag = "TQCanvas";
constexpr int kRenderZ = 0;
constexpr int kStrokeZ = 10;
constexpr int kPenRenderZ[2] = {98, 99};
constexpr int kPenZ = 100;

float randomUnit() { return TQUtils::randomInt(256) / 255.f; }

}  // namespace

TQCanvas* TQCanvas::create(int width, int height) {
    return eng::initOrDrop(new TQCanvas(), [&](TQCanvas& canvas) { return canvas.initWithSize(width, height); });
}

bool TQCanvas::initWithSize(int width, int height) {
    if (!eng::Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(true);
    return setCanvasSize(width, height);
}

// Snapshots are retained by hand, unlike the targets and the pen, which are held as children.
TQCanvas::~TQCanvas() { releaseUndoImages(); }

// --- Painting ---

eng::RenderTexture* TQCanvas::makeTarget(int width, int height, int z, bool visible) {
    eng::RenderTexture* target = eng::RenderTexture::create(width, height);
    if (!target) return nullptr;
    target->getTexture()->setAntiAliasTexParameters();
    // Placed at half its size, the target spans 0 to width and 0 to height in the layer's points.
    target->setPosition(width / 2.f, height / 2.f);
    target->setVisible(visible);
    addChild(target, z);
    return target;
}

// Makes all four new targets before touching the old ones, so a failure leaves the painting, its
// size and its history as they were. Asking for the current size succeeds at once and also keeps
// the history.
bool TQCanvas::setCanvasSize(int width, int height) {
    if (width == m_canvasWidth && height == m_canvasHeight) return true;
    if (width <= 0 || height <= 0) {
        ENG_LOGW(kTag, "refused canvas size %dx%d", width, height);
        return false;
    }
    eng::RenderTexture* made[4] = {makeTarget(width, height, kRenderZ, true),
                                   makeTarget(width, height, kStrokeZ, false),
                                   makeTarget(width, height, kPenRenderZ[0], false),
                                   makeTarget(width, height, kPenRenderZ[1], false)};
    eng::RenderTexture** slots[4] = {&m_render, &m_strokeRender, &m_penRenders[0], &m_penRenders[1]};
    if (!made[0] || !made[1] || !made[2] || !made[3]) {
        for (eng::RenderTexture* target : made) {
            // makeTarget has already added these as children, so the ones that did succeed must be
            // taken out again.
            if (target) removeChild(target);
        }
        ENG_LOGE(kTag, "no render target of %dx%d, the painting keeps its size", width, height);
        return false;
    }
    // The first call has no painting to carry over. Later the old one is drawn around the new
    // centre: going from 100x100 to 200x100 puts it at x 50 to 150, and shrinking cuts its edges.
    if (m_render) {
        // The old target's sprite shows its flipped texture upright: drawn centred, it lands upright.
        m_render->setPosition(width / 2.f, height / 2.f);
        made[0]->begin();
        m_render->visit(*eng::Renderer::getInstance(), eng::AffineTransform::identity());
        made[0]->end();
    }
    for (int i = 0; i < 4; ++i) {
        if (*slots[i]) removeChild(*slots[i]);
        *slots[i] = made[i];
    }
    m_canvasWidth = width;
    m_canvasHeight = height;
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    // A touch area set by the caller survives a resize; the default one follows the painting.
    if (!m_customTouchRect) m_touchRect = eng::Rect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height));
    // Snapshots of the old size cannot be put back into the new painting.
    if (!m_undoImages.empty()) clearUndo(true);
    return true;
}

eng::Size TQCanvas::getCanvasSize() const {
    return {static_cast<float>(m_canvasWidth), static_cast<float>(m_canvasHeight)};
}

void TQCanvas::clear(float r, float g, float b, float a) { m_render->clear({r, g, b, a}); }

void TQCanvas::clearWithRandomColor() {
    if (!m_randomCanvasColours.empty()) {
        const eng::Color4F& c =
            m_randomCanvasColours[TQUtils::randomInt(static_cast<int>(m_randomCanvasColours.size()))];
        clear(c.r, c.g, c.b, 1.f);
        return;
    }
    clear(randomUnit(), randomUnit(), randomUnit(), 1.f);
}

void TQCanvas::setRandomCanvasColorArray(const eng::Color4F* colours, int count) {
    // A null pointer or a count of zero or less gives an empty range, which empties the list and
    // brings back random components.
    m_randomCanvasColours.assign(colours, colours + (colours && count > 0 ? count : 0));
}

void TQCanvas::setPen(TQPen* pen) {
    // Setting the same pen again leaves a stroke in progress alone.
    if (pen == m_pen) return;
    // A stroke in progress is finished by the pen that began it; the finger paints no further.
    if (m_touchDrawing) {
        // This must run while m_pen is still the old pen.
        endStroke();
        m_touchDrawing = false;
    }
    if (m_pen) removeChild(m_pen);
    m_pen = pen;
    if (m_pen) addChild(m_pen, kPenZ);
}

// While a stroke is drawn apart, pen drawing goes to the stroke target and the painting below
// stays unchanged.
eng::RenderTexture* TQCanvas::paintTarget() const { return m_strokeApart ? m_strokeRender : m_render; }

void TQCanvas::beginDraw() { paintTarget()->begin(); }

void TQCanvas::endDraw() { paintTarget()->end(); }

void TQCanvas::drawPoint(const eng::Vec2& p) { drawLine(p, p); }

void TQCanvas::drawLine(const eng::Vec2& a, const eng::Vec2& b) {
    if (!m_pen) return;
    beginDraw();
    m_pen->drawLine(a, b);
    endDraw();
}

void TQCanvas::drawBezier(const eng::Vec2& p0, const eng::Vec2& c1, const eng::Vec2& c2, const eng::Vec2& p1) {
    if (!m_pen) return;
    beginDraw();
    m_pen->drawBezier(p0, c1, c2, p1);
    endDraw();
}

void TQCanvas::drawSmoothLine(const tqstroke::Points& points, float k) {
    if (!m_pen) return;
    beginDraw();
    m_pen->drawSmoothLine(points, k);
    endDraw();
}

// Goes straight into the painting, even while a stroke is drawn apart. The identity transform
// makes the sprite's position count in painting points, whatever its parent; its own position is
// put back afterwards.
void TQCanvas::drawSprite(eng::Node* sprite, const eng::Vec2& position) {
    if (!sprite) return;
    const eng::Vec2 kept = sprite->getPosition();
    sprite->setPosition(position);
    m_render->begin();
    sprite->visit(*eng::Renderer::getInstance(), eng::AffineTransform::identity());
    m_render->end();
    sprite->setPosition(kept);
}

void TQCanvas::beginBatch() {
    if (m_pen) m_pen->beginBatchMode();
}

void TQCanvas::endBatch() {
    if (!m_pen) return;
    // beginBatch binds no target, so one is bound here for whatever the pen draws as it ends the
    // batch.
    beginDraw();
    m_pen->endBatchMode();
    endDraw();
}

eng::Image* TQCanvas::getCanvasImageNew() { return m_render->createImage(); }

eng::Sprite* TQCanvas::getCanvasSprite() const { return m_render->getSprite(); }

void TQCanvas::cloneTo(TQCanvas* other) {
    if (!other || other == this) return;
    // The sizes must match before the pixels are copied; if the other canvas cannot take this
    // size, neither its painting nor its pen changes.
    if (!other->setCanvasSize(m_canvasWidth, m_canvasHeight)) return;
    eng::Image* image = getCanvasImageNew();
    // A failed copy is only logged, and the pen is still cloned.
    if (!image || !other->m_render->loadImage(image)) ENG_LOGW(kTag, "cloneTo could not copy the painting");
    if (m_pen) other->setPen(m_pen->clone());
}
