#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"
#include "framework/draw/TQStrokeGeometry.h"

namespace eng {
class Image;
class RenderTexture;
class Sprite;
class Touch;
}  // namespace eng
class TQPen;

// Touch-draw callbacks get the canvas and the touch; the undo callback the canvas and a code:
// 0 history cleared, 1 snapshot pushed, 2 undone, 3 pushed after dropping the oldest.
using SEL_TQCanvasTouch = void (eng::Ref::*)(eng::Node*, eng::Touch*);
using SEL_TQCanvasUndo = void (eng::Ref::*)(eng::Node*, int);
#define tqcanvastouch_selector(X) static_cast<SEL_TQCanvasTouch>(&X)
#define tqcanvasundo_selector(X) static_cast<SEL_TQCanvasUndo>(&X)

// A finger-painting layer: a painting of width x height pixels (one per point) in an
// off-screen target, painted by its pen. Its own points coincide with the painting's, origin
// bottom-left. With touch drawing on, a finger paints strokes; each stroke can be drawn apart
// and dropped, or recorded and redrawn smoothed when the finger lifts; before each stroke the
// painting can be kept for undo (a bounded history of snapshots).
//
// Layout: TQCanvas.cpp (size, drawing, images), TQCanvasTouch.cpp (strokes by finger),
// TQCanvasUndo.cpp (history).
class TQCanvas : public eng::Layer {
public:
    // Null (with a log line) when GL cannot make the target.
    static TQCanvas* create(int width, int height);
    bool initWithSize(int width, int height);
    ~TQCanvas() override;

    // --- Painting ---
    // Keeps the painting centred; clears the undo history (old snapshots no longer fit).
    bool setCanvasSize(int width, int height);
    eng::Size getCanvasSize() const;
    void clear(float r, float g, float b, float a);
    // A colour of the list (setRandomCanvasColorArray), or random components; alpha 1.
    void clearWithRandomColor();
    void setRandomCanvasColorArray(const eng::Color4F* colours, int count);
    void setPen(TQPen* pen);
    TQPen* getPen() const { return m_pen; }
    // Between these, pen operations paint into the painting (or the stroke in progress).
    void beginDraw();
    void endDraw();
    void drawPoint(const eng::Vec2& p);
    void drawLine(const eng::Vec2& a, const eng::Vec2& b);
    void drawBezier(const eng::Vec2& p0, const eng::Vec2& c1, const eng::Vec2& c2, const eng::Vec2& p1);
    void drawSmoothLine(const tqstroke::Points& points, float k);
    // Paints `sprite` at `position` (painting points) into the painting.
    void drawSprite(eng::Node* sprite, const eng::Vec2& position);
    void beginBatch();
    void endBatch();
    // An upright copy of the painting (autoreleased), null when it cannot be read.
    eng::Image* getCanvasImageNew();
    eng::Sprite* getCanvasSprite() const;
    eng::RenderTexture* getRender() const { return m_render; }
    // The painting and a clone of the pen go to `other`.
    void cloneTo(TQCanvas* other);

    // --- Finger painting ---
    void setTouchDrawEnabled(bool enabled, bool discardStroke = false, bool smoothStroke = false,
                             bool pointsOnly = false);
    bool isTouchDrawEnabled() const { return m_touchDrawEnabled; }
    void setTouchDrawPriority(int priority);
    void setTouchDrawOffset(const eng::Vec2& offset) { m_touchDrawOffset = offset; }
    void setTouchDrawFlipY(bool flip) { m_touchDrawFlipY = flip; }
    void setTouchDrawOutside(bool outside) { m_touchDrawOutside = outside; }
    void setCustomizeTouchRect(const eng::Rect& rect);
    const tqstroke::Points& getTouchDrawPoints() const { return m_touchDrawPoints; }
    const tqstroke::Points& getTouchDrawSmoothPoints() const { return m_smoothPoints; }
    bool isTouchDrawing() const { return m_touchDrawing; }
    void setOnTouchDrawBegan(eng::Ref* target, SEL_TQCanvasTouch selector);
    void setOnTouchDrawBeganAfter(eng::Ref* target, SEL_TQCanvasTouch selector);
    void setOnTouchDrawing(eng::Ref* target, SEL_TQCanvasTouch selector);
    void setOnTouchDrawEnd(eng::Ref* target, SEL_TQCanvasTouch selector);
    void setOnUndoChanged(eng::Ref* target, SEL_TQCanvasUndo selector);

    // --- Undo ---
    // Keeps up to maxCount snapshots (0 switches undo off); `images` (optional) start the
    // history, those not of the painting's size are left out.
    void enableUndo(bool enable, unsigned maxCount, const std::vector<eng::Image*>* images = nullptr);
    bool isEnableUndo() const { return m_undoEnabled; }
    bool isUndoAble() const { return !m_undoImages.empty(); }
    // Puts back the painting before the last stroke; false when there is none.
    bool undo();
    void clearUndo(bool notify);
    unsigned getUndoCount() const { return static_cast<unsigned>(m_undoImages.size()); }
    virtual void doEventUndoChanged(int code);

    // --- Touches ---
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

protected:
    TQCanvas() = default;
    // The painting as an image for the history; null when it cannot be read.
    virtual eng::Image* snapshotPainting();

private:
    struct TouchCallback {
        eng::Ref* target = nullptr;
        SEL_TQCanvasTouch selector = nullptr;
        void call(eng::Node* canvas, eng::Touch* touch) const;
    };

    eng::RenderTexture* makeTarget(int width, int height, int z, bool visible);
    eng::RenderTexture* paintTarget() const;
    eng::Vec2 touchPosition(eng::Touch* touch) const;
    void beginStroke();
    void endStroke();
    void pushUndo();
    void releaseUndoImages();

    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
    eng::RenderTexture* m_render = nullptr;        // child, z 0
    eng::RenderTexture* m_strokeRender = nullptr;  // child, z 10, shown while a stroke is drawn apart
    eng::RenderTexture* m_penRenders[2] = {nullptr, nullptr};  // children, z 98 and 99
    bool m_strokeApart = false;
    TQPen* m_pen = nullptr;  // child, z 100
    eng::Vec2 m_lastPoint;
    bool m_touchDrawEnabled = false;
    bool m_discardStroke = false;
    bool m_smoothStroke = false;
    bool m_pointsOnly = false;
    bool m_touchDrawing = false;
    eng::Rect m_touchRect;
    bool m_customTouchRect = false;
    eng::Vec2 m_touchDrawOffset;
    bool m_touchDrawFlipY = false;
    bool m_touchDrawOutside = false;
    std::vector<eng::Color4F> m_randomCanvasColours;
    TouchCallback m_onBegan, m_onBeganAfter, m_onDrawing, m_onEnd;
    eng::Ref* m_undoTarget = nullptr;
    SEL_TQCanvasUndo m_undoSelector = nullptr;
    tqstroke::Points m_touchDrawPoints;
    tqstroke::Points m_smoothPoints;
    std::vector<eng::Image*> m_undoImages;  // retained, oldest first
    unsigned m_undoMaxCount = 0;
    bool m_undoEnabled = false;
};
