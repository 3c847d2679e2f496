/*
 * Paints strokes by placing copies of a brush sprite at even distances along lines and curves.
 * Curves are cut into short lines by stampCubic, stampLine spaces the stamps, and stamp draws each
 * one at once or puts it into the batch. Each public drawing operation opens a TargetScope, which
 * enters the line's own target if there is one and flushes the batch on leaving. m_lastStamp and
 * m_newLine carry the spacing from one call to the next between beginDrawContinuousLine and
 * endDrawContinuousLine.
 */
#include "framework/draw/TQPen.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "app/utils/TQUtils.h"
#include "engine/base/InitOrDrop.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

constexpr float kDegrees = 180.f / 3.14159265358979f;
// Adds the source colour unscaled, which suits premultiplied pixels. The eraser's version adds no
// colour and only scales what is there: a stamp alpha of 0.25 leaves 75 percent.
constexpr eng::BlendFunc kPaintBlend{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
constexpr eng::BlendFunc kEraserBlend{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};

// The difference is taken as int, so falling values work: from 200 to 100 at t = 0.25 gives 175.
uint8_t mix(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

eng::Color3B randomColour() {
    return {static_cast<uint8_t>(TQUtils::randomInt(256)), static_cast<uint8_t>(TQUtils::randomInt(256)),
            static_cast<uint8_t>(TQUtils::randomInt(256))};
}

}  // namespace

// Draws one operation's stamps into the continuous line's target when there is one (else into
// whatever target the caller began) and draws what the batch collected before leaving it.
struct TQPen::TargetScope {
    explicit TargetScope(TQPen& pen) : pen(pen), target(pen.m_continuousLine ? pen.m_lineRender : nullptr) {
        if (target) target->begin();
    }
    // Being a destructor, this also covers the early returns in drawSmoothLine. The flush must
    // come before end(), or waiting stamps would miss the target.
    ~TargetScope() {
        pen.flushBatch();
        if (target) target->end();
    }
    TQPen& pen;
    eng::RenderTexture* target;
};

TQPen* TQPen::create(const std::string& brushFile) {
    return eng::initOrDrop(new TQPen(), [&](TQPen& pen) { return pen.initWithFile(brushFile); });
}

bool TQPen::initWithFile(const std::string& brushFile) {
    if (!eng::Node::init()) return false;
    m_brush = eng::Sprite::create(brushFile);
    if (!m_brush) return false;
    m_batch = eng::SpriteBatchNode::createWithTexture(m_brush->getTexture(), kBatchCapacity);
    // All batch sprites are made once and reused by index, so m_batch must get no other children.
    for (int i = 0; i < kBatchCapacity; ++i) {
        eng::Sprite* stamp = eng::Sprite::createWithTexture(m_brush->getTexture());
        stamp->setVisible(false);
        m_batch->addChild(stamp);
    }
    m_brushFile = brushFile;
    m_brush->setBlendFunc(kPaintBlend);
    m_batch->setBlendFunc(kPaintBlend);
    addChild(m_brush);
    addChild(m_batch);
    // Keeps the pen out of the scene's drawing; stamp() and flushBatch() visit the brush and the
    // batch directly.
    setVisible(false);
    return true;
}

// --- Strokes ---

void TQPen::beginDrawContinuousLine(eng::RenderTexture* lineRender) {
    eng::assignRetained(m_lineRender, lineRender);
    m_continuousLine = true;
    m_newLine = true;
}

void TQPen::endDrawContinuousLine() {
    m_continuousLine = false;
    m_newLine = true;
    eng::assignRetained(m_lineRender, static_cast<eng::RenderTexture*>(nullptr));
}

void TQPen::drawLine(const eng::Vec2& from, const eng::Vec2& to) {
    TargetScope scope(*this);
    // Outside a continuous line each operation starts afresh with a stamp of its own; inside one,
    // spacing runs on from the last stamp.
    if (!m_continuousLine) m_newLine = true;
    stampLine(from, to);
}

void TQPen::drawBezier(const eng::Vec2& p0, const eng::Vec2& c1, const eng::Vec2& c2, const eng::Vec2& p1) {
    TargetScope scope(*this);
    if (!m_continuousLine) m_newLine = true;
    stampCubic(p0, c1, c2, p1);
}

void TQPen::drawQuadraticBezier(const eng::Vec2& p0, const eng::Vec2& c, const eng::Vec2& p1) {
    eng::Vec2 c1, c2;
    tqstroke::quadraticToCubic(p0, c, p1, c1, c2);
    // Opens no scope here, since drawBezier does; a second one would begin the same target twice.
    drawBezier(p0, c1, c2, p1);
}

void TQPen::drawSmoothLine(const tqstroke::Points& points, float k) {
    tqstroke::Points& p = m_smoothScratch;
    tqstroke::dropRepeats(points, p);
    if (p.empty()) return;
    TargetScope scope(*this);
    if (!m_continuousLine) m_newLine = true;
    // A single point has front and back equal and ends as a dot (none with auto-rotation, which
    // lacks a direction); two points give a straight line.
    if (p.size() < 3) {
        stampLine(p.front(), p.back());
        return;
    }
    eng::Vec2 before, after, nextBefore, unused;
    if (p.front() == p.back()) {
        // Closed: every point has neighbours, wrapping round (the last point is the first).
        const size_t n = p.size() - 1;
        for (size_t i = 0; i < n; ++i) {
            const eng::Vec2& a = p[(i + n - 1) % n];
            const eng::Vec2& b = p[i];
            const eng::Vec2& c = p[(i + 1) % n];
            tqstroke::controlPoints(a, b, c, k, unused, after);
            tqstroke::controlPoints(b, c, p[(i + 2) % n], k, nextBefore, unused);
            stampCubic(b, after, nextBefore, c);
        }
        return;
    }
    // Open: quadratic pieces at both ends, cubic ones between.
    const size_t last = p.size() - 1;
    tqstroke::controlPoints(p[0], p[1], p[2], k, before, after);
    eng::Vec2 c1, c2;
    tqstroke::quadraticToCubic(p[0], before, p[1], c1, c2);
    stampCubic(p[0], c1, c2, p[1]);
    // With four points this runs once, for the piece between the second and third. With three it
    // doesn't run, and the two end pieces meet at the middle point.
    for (size_t i = 1; i + 1 < last; ++i) {
        tqstroke::controlPoints(p[i - 1], p[i], p[i + 1], k, unused, after);
        tqstroke::controlPoints(p[i], p[i + 1], p[i + 2], k, nextBefore, unused);
        stampCubic(p[i], after, nextBefore, p[i + 1]);
    }
    tqstroke::controlPoints(p[last - 2], p[last - 1], p[last], k, unused, after);
    tqstroke::quadraticToCubic(p[last - 1], after, p[last], c1, c2);
    stampCubic(p[last - 1], c1, c2, p[last]);
}

void TQPen::stampCubic(const eng::Vec2& p0, const eng::Vec2& c1, const eng::Vec2& c2, const eng::Vec2& p1) {
    const int steps = tqstroke::bezierSteps(p0, c1, c2, p1);
    eng::Vec2 previous = p0;
    for (int i = 1; i < steps; ++i) {
        // Four steps sample t = 0.25, 0.5 and 0.75; the last line then goes to p1 itself, so
        // rounding can't shift the curve's end.
        eng::Vec2 sample = tqstroke::cubicPoint(p0, c1, c2, p1, static_cast<float>(i) / steps);
        stampLine(previous, sample);
        previous = sample;
    }
    stampLine(previous, p1);
}

void TQPen::stampLine(const eng::Vec2& from, const eng::Vec2& to) {
    // Spacing is measured from the last stamp, not from the end of the last piece. With step 4 and
    // the last stamp at x = 0, a line to 10 stamps at 4 and 8, and going on to 13 stamps at 12.
    const eng::Vec2 start = m_newLine ? from : m_lastStamp;
    const float distance = start.distance(to);
    const float step = static_cast<float>(m_drawStep);
    if (distance < step) {
        // A new line shorter than one step still leaves a dot. With auto-rotation it has no usable
        // direction yet, so the line stays new and nothing is drawn.
        if (m_newLine && !m_penAutoRotate) {
            stamp(to, {});
            m_newLine = false;
        }
        return;
    }
    const eng::Vec2 direction = (to - start) / distance;
    // A new line also stamps its start, except with auto-rotation. The step is at least 1, so the
    // loop ends and the division above never meets a zero distance.
    for (float s = m_newLine && !m_penAutoRotate ? 0.f : step; s <= distance; s += step) {
        stamp(start + direction * s, direction);
    }
    m_newLine = false;
}

void TQPen::stamp(const eng::Vec2& at, const eng::Vec2& direction) {
    m_lastStamp = at;
    m_brush->setPosition(at);
    applyStampColour();
    if (m_randomRotate) {
        // Random rotation wins over auto-rotation. With draws of 0 to 30, a range of 15 turns the
        // brush by -15 to 15 degrees.
        m_brush->setRotation(static_cast<float>(TQUtils::randomInt(2 * m_rotateRange + 1) - m_rotateRange));
    } else if (m_penAutoRotate) {
        m_brush->setRotation(-direction.angle() * kDegrees);
    }
    if (!m_batchMode) {
        m_brush->visit(*eng::Renderer::getInstance(), eng::AffineTransform::identity());
        return;
    }
    // The brush serves as a template: its look is copied now because later stamps may change it
    // before the batch is drawn. Flushing at capacity keeps this index valid.
    auto* sprite = static_cast<eng::Sprite*>(m_batch->getChildren()[m_batchUsed++]);
    sprite->setPosition(at);
    sprite->setScaleX(m_brush->getScaleX());
    sprite->setScaleY(m_brush->getScaleY());
    sprite->setRotation(m_brush->getRotation());
    sprite->setColor(m_brush->getColor());
    sprite->setOpacity(m_brush->getOpacity());
    sprite->setVisible(true);
    if (m_batchUsed == kBatchCapacity) flushBatch();
}

void TQPen::flushBatch() {
    if (m_batchUsed == 0) return;
    m_batch->visit(*eng::Renderer::getInstance(), eng::AffineTransform::identity());
    const auto& stamps = m_batch->getChildren();
    // Hidden again so that a shorter batch doesn't redraw old stamps: 250 stamps in one operation
    // are drawn as 100, 100 and 50.
    for (int i = 0; i < m_batchUsed; ++i) stamps[i]->setVisible(false);
    m_batchUsed = 0;
}

void TQPen::applyStampColour() {
    if (m_randomColourEveryPoint) {
        randomPenColor();
        return;
    }
    if (!m_smoothColourEveryPoint || m_penColours.empty()) return;
    const int n = static_cast<int>(m_penColours.size());
    // The remainder keeps the index in range even if restorePenColor brings back a place from a
    // longer list.
    const eng::Color3B& a = m_penColours[m_smoothIndex % n];
    const eng::Color3B& b = m_penColours[(m_smoothIndex + 1) % n];
    const float t = static_cast<float>(m_smoothStep) / m_smoothSteps;
    m_brush->setColor({mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)});
    // With 4 steps, t runs 0, 0.25, 0.5, 0.75; the next colour itself comes as t = 0 of the
    // following pair. After the last colour the list wraps to the first.
    if (++m_smoothStep == m_smoothSteps) {
        m_smoothStep = 0;
        m_smoothIndex = (m_smoothIndex + 1) % n;
    }
}

// --- Look ---

void TQPen::setPenSize(float size) { m_brush->setScale(size); }

float TQPen::getPenSize() const { return m_brush->getScaleX(); }

void TQPen::randomPenColor() {
    if (m_penColours.empty()) {
        m_brush->setColor(randomColour());
    } else {
        m_brush->setColor(m_penColours[TQUtils::randomInt(static_cast<int>(m_penColours.size()))]);
    }
}

void TQPen::setDrawStep(int step) {
    if (step >= 1) m_drawStep = step;
}

TQPen* TQPen::clone() const {
    TQPen* copy = create(m_brushFile);
    if (copy) copyLookTo(*copy);
    return copy;
}

// The other settings, such as draw step, blend mode and colour list, keep their defaults on a
// clone.
void TQPen::copyLookTo(TQPen& other) const {
    other.setPenSize(getPenSize());
    other.setPenColor(getPenColor());
    other.setPenOpacity(m_brush->getOpacity());
}

// There is one slot, so a second backup replaces the first.
void TQPen::backupPenColor() {
    m_backupColour = m_brush->getColor();
    m_backupSmoothIndex = m_smoothIndex;
    m_backupSmoothStep = m_smoothStep;
}

void TQPen::restorePenColor() {
    m_brush->setColor(m_backupColour);
    m_smoothIndex = m_backupSmoothIndex;
    m_smoothStep = m_backupSmoothStep;
}

void TQPen::beginBatchMode() { m_batchMode = true; }

void TQPen::endBatchMode() {
    flushBatch();
    m_batchMode = false;
}

void TQPen::setPenColor(const eng::Color3B& colour) { m_brush->setColor(colour); }

eng::Color3B TQPen::getPenColor() const { return m_brush->getColor(); }

void TQPen::setPenOpacity(uint8_t opacity) { m_brush->setOpacity(opacity); }

void TQPen::setPenRotate(float degrees) { m_brush->setRotation(degrees); }

void TQPen::setPenColorArray(const eng::Color3B* colours, int count) {
    // Copies the colours; a null pointer or a count below 1 empties the list.
    m_penColours.assign(colours, colours + (colours && count > 0 ? count : 0));
    m_smoothIndex = 0;
    m_smoothStep = 0;
}

void TQPen::setSmoothPenColorEveryPoint(bool enabled, int steps) {
    // Zero steps would divide by zero: the pen keeps its own colour instead.
    m_smoothColourEveryPoint = enabled && steps >= 1;
    m_smoothSteps = std::max(steps, 1);
    // The step is compared for equality with the count, so one left over from a larger count could
    // run past the new one.
    m_smoothStep = 0;
}

void TQPen::setRandomPenRotate(bool enabled, int range) {
    m_randomRotate = enabled;
    m_rotateRange = std::max(range, 0);
}

void TQPen::setPenBlendMode(const eng::BlendFunc& blend) {
    // Brush and batch change together, so a stroke looks the same in either mode.
    m_brush->setBlendFunc(blend);
    m_batch->setBlendFunc(blend);
}

void TQPen::setPenEraserMode(bool eraser) { setPenBlendMode(eraser ? kEraserBlend : kPaintBlend); }

void TQPen::setAntiAliasTexParameters() { m_brush->getTexture()->setAntiAliasTexParameters(); }

float TQPen::getPenTextureSize() const {
    const eng::Size size = m_brush->getContentSize();
    // Absolute scales keep the size positive for a mirrored brush.
    return std::max(size.width * std::fabs(m_brush->getScaleX()), size.height * std::fabs(m_brush->getScaleY()));
}
