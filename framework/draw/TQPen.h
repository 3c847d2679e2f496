#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "framework/draw/TQStrokeGeometry.h"

namespace eng {
class RenderTexture;
class Sprite;
class SpriteBatchNode;
}  // namespace eng

// Paints by stamping a brush picture along lines and curves into the render target that is
// being drawn (begin/end of the target around the call), or into its own line target while a
// continuous line is drawn. The pen node itself stays hidden; size, colour, opacity and
// rotation are the brush's scale, colour, opacity and rotation.
class TQPen : public eng::Node {
public:
    static constexpr int kBatchCapacity = 100;

    // Null (with a log line) when the brush picture is missing.
    static TQPen* create(const std::string& brushFile);
    virtual bool initWithFile(const std::string& brushFile);

    // --- Strokes (points in the target's space) ---
    // The next stamps continue one line, into `lineRender` when one is given.
    virtual void beginDrawContinuousLine(eng::RenderTexture* lineRender = nullptr);
    virtual void endDrawContinuousLine();
    virtual void drawLine(const eng::Vec2& from, const eng::Vec2& to);
    virtual void drawBezier(const eng::Vec2& p0, const eng::Vec2& c1, const eng::Vec2& c2, const eng::Vec2& p1);
    virtual void drawQuadraticBezier(const eng::Vec2& p0, const eng::Vec2& c, const eng::Vec2& p1);
    // Joins the points by curves (k = 0: smoothing by the turn at each point); a stroke whose
    // first and last points are equal is closed. Repeated points are skipped.
    virtual void drawSmoothLine(const tqstroke::Points& points, float k);

    // --- Look ---
    virtual void setPenSize(float size);
    virtual float getPenSize() const;
    virtual void randomPenColor();
    // Values below 1 are ignored.
    virtual void setDrawStep(int step);
    int getDrawStep() const { return m_drawStep; }
    virtual bool isDoublePen() const { return false; }
    // Same brush, size, colour and opacity (autoreleased).
    virtual TQPen* clone() const;
    // Keeps the colour (and the place in the smooth colours) for a stroke that is redrawn.
    virtual void backupPenColor();
    virtual void restorePenColor();
    // Stamps go into a batch of up to kBatchCapacity sprites, drawn when full or when the
    // drawing operation ends.
    virtual void beginBatchMode();
    virtual void endBatchMode();

    virtual void setPenColor(const eng::Color3B& colour);
    eng::Color3B getPenColor() const;
    virtual void setPenOpacity(uint8_t opacity);
    virtual void setPenRotate(float degrees);
    // Colours for random and smooth colouring; an empty list colours with the pen colour.
    void setPenColorArray(const eng::Color3B* colours, int count);
    void setRandomPenColorEveryPoint(bool enabled) { m_randomColourEveryPoint = enabled; }
    // Each stamp moves one of `steps` steps from a colour of the list to the next.
    void setSmoothPenColorEveryPoint(bool enabled, int steps);
    void setRandomPenRotate(bool enabled, int range);
    void setPenAutoRotate(bool enabled) { m_penAutoRotate = enabled; }
    virtual void setPenBlendMode(const eng::BlendFunc& blend);
    // Stamps remove paint instead of adding it.
    virtual void setPenEraserMode(bool eraser);
    virtual void setAntiAliasTexParameters();
    // The larger of the brush's scaled width and height.
    float getPenTextureSize() const;
    const std::string& getPenImageFileName() const { return m_brushFile; }
    eng::Sprite* getBrush() const { return m_brush; }

protected:
    TQPen() = default;
    // Stamps from the last stamp (or `from` on a new line) to `to`.
    void stampLine(const eng::Vec2& from, const eng::Vec2& to);
    void stampCubic(const eng::Vec2& p0, const eng::Vec2& c1, const eng::Vec2& c2, const eng::Vec2& p1);

private:
    struct TargetScope;
    void stamp(const eng::Vec2& at, const eng::Vec2& direction);
    void applyStampColour();
    void flushBatch();
    void copyLookTo(TQPen& other) const;

    std::string m_brushFile;
    eng::Sprite* m_brush = nullptr;             // child
    eng::SpriteBatchNode* m_batch = nullptr;    // child, hidden; its sprites are the batch stamps
    int m_batchUsed = 0;
    bool m_batchMode = false;
    int m_drawStep = 1;
    eng::Vec2 m_lastStamp;
    bool m_newLine = true;
    bool m_continuousLine = false;
    eng::RenderTexture* m_lineRender = nullptr;  // retained while a continuous line runs
    std::vector<eng::Color3B> m_penColours;
    bool m_randomColourEveryPoint = false;
    bool m_smoothColourEveryPoint = false;
    int m_smoothSteps = 1;
    int m_smoothIndex = 0;  // colour of the list the current step leaves
    int m_smoothStep = 0;   // 0 ... steps - 1
    bool m_randomRotate = false;
    int m_rotateRange = 0;
    bool m_penAutoRotate = false;
    eng::Color3B m_backupColour;
    int m_backupSmoothIndex = 0;
    int m_backupSmoothStep = 0;
    tqstroke::Points m_smoothScratch;  // drawSmoothLine's points without repeats, reused
};
