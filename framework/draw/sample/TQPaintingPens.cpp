/*
 * Holds the list of selectable pens and builds the one asked for. makePen creates a pen from its
 * brush picture, adjusts it by kind, colours it where that applies, and finally switches the
 * canvas to the matching touch mode. It therefore changes the canvas as well as returning a pen,
 * and the two belong together.
 */
#include "framework/draw/sample/TQPaintingPens.h"

#include "framework/draw/TQPen.h"
#include "framework/draw/TQPenDouble.h"

#include <iterator>

namespace tqpaint {

namespace {

constexpr const char* kSoftBrush = "particles/smoke_puff.png";
constexpr const char* kStarBrush = "particles/magic_star.png";
constexpr const char* kHeartBrush = "samples/heart.png";

const PenChoice kChoices[kPenKinds] = {
    {PenKind::Round, "Round", "penRound"},   {PenKind::Rainbow, "Rainbow", "penRainbow"},
    {PenKind::Star, "Stars", "penStar"},     {PenKind::Heart, "Hearts", "penHeart"},
    {PenKind::Double, "Tube", "penDouble"},  {PenKind::Eraser, "Eraser", "penEraser"},
};

const eng::Color3B kRainbow[] = {{240, 60, 60},  {250, 170, 40}, {250, 230, 60},
                                 {80, 200, 90},  {60, 140, 240}, {160, 90, 220}};

TQPen* soft(float size, int step) {
    TQPen* pen = TQPen::create(kSoftBrush);
    if (!pen) return nullptr;
    pen->setPenSize(size);
    pen->setDrawStep(step);
    return pen;
}

}  // namespace

// An index past the end wraps round to the start. It must not be negative, since the remainder
// would be negative too and index before the table.
const PenChoice& penChoice(int index) { return kChoices[index % kPenKinds]; }

TQPen* makePen(PenKind kind, const eng::Color3B& colour, TQCanvas& canvas) {
    TQPen* pen = nullptr;
    // Lines are smoothed once the finger lifts; stamps are put where the finger is.
    bool smooth = false, pointsOnly = false;
    switch (kind) {
    case PenKind::Round:
        pen = soft(0.5f, 3);
        smooth = true;
        break;
    case PenKind::Rainbow:
        pen = soft(0.45f, 3);
        if (pen) {
            // The array has static storage, so it stays valid for as long as the pen may use it.
            pen->setPenColorArray(kRainbow, static_cast<int>(std::size(kRainbow)));
            pen->setSmoothPenColorEveryPoint(true, 8);
        }
        smooth = true;
        break;
    case PenKind::Star:
        pen = TQPen::create(kStarBrush);
        if (pen) {
            pen->setPenSize(0.7f);
            pen->setDrawStep(45);
            pen->setRandomPenRotate(true, 40);
        }
        break;
    case PenKind::Heart:
        pen = TQPen::create(kHeartBrush);
        pointsOnly = true;
        break;
    case PenKind::Double: {
        TQPenDouble* tube = TQPenDouble::create(kSoftBrush, 255, kSoftBrush);
        if (tube) {
            tube->setPenSize(0.6f);
            tube->setDrawStep(3);
            // Must follow the setPenSize call on the double pen, which sizes both brushes: the
            // other way round the second would end at 0.6 and cover the first's full width.
            tube->getSecondPen()->setPenSize(0.25f);
        }
        pen = tube;
        break;
    }
    case PenKind::Eraser:
        pen = soft(0.8f, 3);
        if (pen) pen->setPenEraserMode(true);
        break;
    }
    // Leaving before the canvas is touched keeps its previous touch mode when a picture is
    // missing.
    if (!pen) return nullptr;
    // Rainbow has its own colours, while the heart and the eraser take none from the caller. For
    // the double pen this colours the first brush; the second keeps its own.
    if (kind != PenKind::Rainbow && kind != PenKind::Heart && kind != PenKind::Eraser) pen->setPenColor(colour);
    canvas.setTouchDrawEnabled(true, false, smooth, pointsOnly);
    return pen;
}

}  // namespace tqpaint
