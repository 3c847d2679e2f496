/*
 * Drives two brushes as one pen: the object itself is the first brush through its TQPen base, and
 * a child pen is the second. The stroke, size, step and batch overrides run the base version, then
 * pass the same arguments to the child. They use the child without a null test, so the pen works
 * only once initWithFiles has succeeded, which create sees to.
 */
#include "framework/draw/TQPenDouble.h"

#include "engine/base/InitOrDrop.h"
#include "engine/scene/Sprite.h"

TQPenDouble* TQPenDouble::create(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile) {
    return eng::initOrDrop(new TQPenDouble(),
                           [&](TQPenDouble& pen) { return pen.initWithFiles(brushFile, opacity, secondBrushFile); });
}

bool TQPenDouble::initWithFiles(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile) {
    if (!initWithFile(brushFile)) return false;
    m_second = TQPen::create(secondBrushFile);
    if (!m_second) return false;
    addChild(m_second);
    // No override here forwards the opacity, so the second brush keeps the one it was created
    // with.
    setPenOpacity(opacity);
    return true;
}

void TQPenDouble::beginDrawContinuousLines(eng::RenderTexture* first, eng::RenderTexture* second) {
    // The TQPen:: qualifier is needed: an unqualified call would dispatch to the override below,
    // which calls this method again without end.
    TQPen::beginDrawContinuousLine(first);
    m_second->beginDrawContinuousLine(second);
}

void TQPenDouble::beginDrawContinuousLine(eng::RenderTexture* lineRender) {
    beginDrawContinuousLines(lineRender, lineRender);
}

void TQPenDouble::endDrawContinuousLine() {
    TQPen::endDrawContinuousLine();
    m_second->endDrawContinuousLine();
}

void TQPenDouble::drawLine(const eng::Vec2& from, const eng::Vec2& to) {
    TQPen::drawLine(from, to);
    m_second->drawLine(from, to);
}

void TQPenDouble::drawBezier(const eng::Vec2& p0, const eng::Vec2& c1, const eng::Vec2& c2, const eng::Vec2& p1) {
    TQPen::drawBezier(p0, c1, c2, p1);
    m_second->drawBezier(p0, c1, c2, p1);
}

void TQPenDouble::drawQuadraticBezier(const eng::Vec2& p0, const eng::Vec2& c, const eng::Vec2& p1) {
    TQPen::drawQuadraticBezier(p0, c, p1);
    m_second->drawQuadraticBezier(p0, c, p1);
}

void TQPenDouble::drawSmoothLine(const tqstroke::Points& points, float k) {
    TQPen::drawSmoothLine(points, k);
    m_second->drawSmoothLine(points, k);
}

// Overwrites any size the second brush was given on its own, so a different second size has to be
// set through getSecondPen() afterwards.
void TQPenDouble::setPenSize(float size) {
    TQPen::setPenSize(size);
    m_second->setPenSize(size);
}

void TQPenDouble::setDrawStep(int step) {
    TQPen::setDrawStep(step);
    m_second->setDrawStep(step);
}

TQPen* TQPenDouble::clone() const {
    TQPenDouble* copy = create(getPenImageFileName(), getBrush()->getOpacity(), m_second->getPenImageFileName());
    if (!copy) return nullptr;
    copy->setPenSize(getPenSize());
    copy->setPenColor(getPenColor());
    copy->m_second->setPenColor(m_second->getPenColor());
    // create takes an opacity for the first brush alone, so the second's is carried over
    // separately, like its colour.
    copy->m_second->setPenOpacity(m_second->getBrush()->getOpacity());
    copy->setDrawStep(getDrawStep());
    return copy;
}

void TQPenDouble::beginBatchMode() {
    TQPen::beginBatchMode();
    m_second->beginBatchMode();
}

void TQPenDouble::endBatchMode() {
    TQPen::endBatchMode();
    m_second->endBatchMode();
}

void TQPenDouble::setPenBlendMode(const eng::BlendFunc& blend) {
    TQPen::setPenBlendMode(blend);
    m_second->setPenBlendMode(blend);
}
