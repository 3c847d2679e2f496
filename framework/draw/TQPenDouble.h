#pragma once

#include "framework/draw/TQPen.h"

// A pen that paints with two brushes at once (an outline and its filling, say): every stroke,
// size, step, batch and continuous-line operation goes to both; colour and opacity stay each
// brush's own. While a continuous line runs each brush paints into its own target, so the
// second brush always lies over the first.
class TQPenDouble : public TQPen {
public:
    // `opacity` is the first brush's. Null when either picture is missing.
    static TQPenDouble* create(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile);

    // Each brush into its own target (either may be null: the caller's target).
    void beginDrawContinuousLines(eng::RenderTexture* first, eng::RenderTexture* second);
    void beginDrawContinuousLine(eng::RenderTexture* lineRender = nullptr) override;
    void endDrawContinuousLine() override;
    void drawLine(const eng::Vec2& from, const eng::Vec2& to) override;
    void drawBezier(const eng::Vec2& p0, const eng::Vec2& c1, const eng::Vec2& c2, const eng::Vec2& p1) override;
    void drawQuadraticBezier(const eng::Vec2& p0, const eng::Vec2& c, const eng::Vec2& p1) override;
    void drawSmoothLine(const tqstroke::Points& points, float k) override;
    void setPenSize(float size) override;
    void setDrawStep(int step) override;
    bool isDoublePen() const override { return true; }
    TQPen* clone() const override;
    void beginBatchMode() override;
    void endBatchMode() override;
    void setPenBlendMode(const eng::BlendFunc& blend) override;

    TQPen* getSecondPen() const { return m_second; }

protected:
    TQPenDouble() = default;

private:
    bool initWithFiles(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile);

    TQPen* m_second = nullptr;  // child
};
