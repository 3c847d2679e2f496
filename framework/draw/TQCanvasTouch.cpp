/*
 * Turns one finger's touches into a stroke on the canvas and merges the finished stroke into the
 * painting. An accepted touch passes through onTouchBegan, onTouchMoved and onTouchEnded, and
 * m_touchDrawing ties these together: while it is set, further fingers are refused. Depending on
 * pen and flags, beginStroke readies a separate stroke layer, which endStroke draws into m_render
 * or drops. A smoothed stroke is shown raw while the finger moves, then drawn again as curves from
 * the recorded points.
 */
#include "framework/draw/TQCanvas.h"

#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "framework/draw/TQPen.h"
#include "framework/draw/TQPenDouble.h"

namespace {

// Finger moves closer than this to the last point are not recorded for smoothing.
constexpr float kSmoothMinDistance = 5.f;
const eng::Color4F kTransparent{0.f, 0.f, 0.f, 0.f};

// Passes the identity as transform, so nothing of the canvas's own place in the scene enters the
// copy.
void drawInto(eng::RenderTexture* target, eng::Node* node) {
    target->begin();
    node->visit(*eng::Renderer::getInstance(), eng::AffineTransform::identity());
    target->end();
}

}  // namespace

void TQCanvas::TouchCallback::call(eng::Node* canvas, eng::Touch* touch) const {
    if (target && selector) (target->*selector)(canvas, touch);
}

// Change these flags between strokes: endStroke reads the same ones that the start of the stroke
// acted on.
void TQCanvas::setTouchDrawEnabled(bool enabled, bool discardStroke, bool smoothStroke, bool pointsOnly) {
    m_touchDrawEnabled = enabled;
    m_discardStroke = discardStroke;
    m_smoothStroke = smoothStroke;
    m_pointsOnly = pointsOnly;
    setTouchEnabled(enabled);
}

void TQCanvas::setTouchDrawPriority(int priority) { setTouchPriority(priority); }

void TQCanvas::setCustomizeTouchRect(const eng::Rect& rect) {
    m_touchRect = rect;
    m_customTouchRect = true;
}

void TQCanvas::setOnTouchDrawBegan(eng::Ref* target, SEL_TQCanvasTouch selector) { m_onBegan = {target, selector}; }

void TQCanvas::setOnTouchDrawBeganAfter(eng::Ref* target, SEL_TQCanvasTouch selector) {
    m_onBeganAfter = {target, selector};
}

void TQCanvas::setOnTouchDrawing(eng::Ref* target, SEL_TQCanvasTouch selector) { m_onDrawing = {target, selector}; }

void TQCanvas::setOnTouchDrawEnd(eng::Ref* target, SEL_TQCanvasTouch selector) { m_onEnd = {target, selector}; }

eng::Vec2 TQCanvas::touchPosition(eng::Touch* touch) const {
    // The offset is added before the flip: on a canvas 600 high, y = 100 with offset 20 becomes
    // 120, then 480. The touch rectangle is tested against this final point.
    eng::Vec2 p = convertToNodeSpace(touch->getLocation()) + m_touchDrawOffset;
    if (m_touchDrawFlipY) p.y = m_canvasHeight - p.y;
    return p;
}

bool TQCanvas::onTouchBegan(eng::Touch* touch) {
    if (!m_touchDrawEnabled || !m_pen || m_touchDrawing) return false;
    const eng::Vec2 p = touchPosition(touch);
    if (!m_touchDrawOutside && !m_touchRect.containsPoint(p)) return false;
    m_touchDrawing = true;
    m_onBegan.call(this, touch);
    // Taken after the began callback and before the first stamp, so undo also keeps what the
    // listener did to the painting.
    if (m_undoEnabled) pushUndo();
    m_lastPoint = p;
    if (m_smoothStroke) {
        m_touchDrawPoints.clear();
        m_touchDrawPoints.push_back(p);
        // Must precede the first stamp, which can already move the smooth colours on.
        m_pen->backupPenColor();
    }
    beginStroke();
    drawPoint(p);
    m_onBeganAfter.call(this, touch);
    return true;
}

void TQCanvas::onTouchMoved(eng::Touch* touch) {
    if (!m_touchDrawing || m_pointsOnly) return;
    const eng::Vec2 p = touchPosition(touch);
    if (m_smoothStroke) {
        // m_lastPoint stays put on a skipped move, so slow movement adds up: at distances 2, 4 and
        // 6 from it, the third is taken.
        if (p.distance(m_lastPoint) < kSmoothMinDistance) return;
        m_touchDrawPoints.push_back(p);
    }
    drawLine(m_lastPoint, p);
    m_lastPoint = p;
    m_onDrawing.call(this, touch);
}

void TQCanvas::onTouchEnded(eng::Touch* touch) {
    if (!m_touchDrawing) return;
    endStroke();
    m_onEnd.call(this, touch);
    m_touchDrawing = false;
}

void TQCanvas::onTouchCancelled(eng::Touch* touch) { onTouchEnded(touch); }

void TQCanvas::beginStroke() {
    const bool doublePen = m_pen->isDoublePen();
    m_strokeApart = doublePen || m_discardStroke || m_smoothStroke;
    if (m_strokeApart) {
        m_strokeRender->clear(kTransparent);
        m_strokeRender->setVisible(true);
    }
    if (!doublePen) {
        m_pen->beginDrawContinuousLine();
        return;
    }
    for (eng::RenderTexture* target : m_penRenders) {
        target->clear(kTransparent);
        target->setVisible(true);
    }
    // The cast is unchecked, so isDoublePen() may be true only for a TQPenDouble.
    static_cast<TQPenDouble*>(m_pen)->beginDrawContinuousLines(m_penRenders[0], m_penRenders[1]);
}

void TQCanvas::endStroke() {
    const bool doublePen = m_pen->isDoublePen();
    if (m_smoothStroke && !m_discardStroke) {
        // The second pass starts from the colour state saved at touch down, and beginStroke wipes
        // the raw stroke before the curves are drawn.
        m_pen->restorePenColor();
        tqstroke::keyPoints(m_touchDrawPoints, m_smoothPoints);
        m_pen->endDrawContinuousLine();
        beginStroke();
        drawSmoothLine(m_smoothPoints, 0.f);
    }
    // A double pen's brushes each painted their own target: the second goes over the first.
    if (doublePen) {
        for (eng::RenderTexture* target : m_penRenders) {
            drawInto(m_strokeRender, target);
            target->setVisible(false);
        }
    }
    if (m_strokeApart) {
        // Comes after the double pen's targets were merged, as the layer is empty of their paint
        // until then.
        if (!m_discardStroke) drawInto(m_render, m_strokeRender);
        m_strokeRender->setVisible(false);
    }
    m_strokeApart = false;
    m_pen->endDrawContinuousLine();
}
