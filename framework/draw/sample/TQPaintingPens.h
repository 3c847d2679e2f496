#pragma once

#include <string>

#include "framework/draw/TQCanvas.h"

class TQPen;

// The pens of the painting screen: each kind is a brush picture with its settings and the way the
// canvas takes the finger with it.
namespace tqpaint {

enum class PenKind { Round, Rainbow, Star, Heart, Double, Eraser };
constexpr int kPenKinds = 6;

struct PenChoice {
    PenKind kind;
    const char* name;  // button and status text
    const char* node;  // layout name of its button
};

const PenChoice& penChoice(int index);
// A new pen of `kind` painting in `colour` (autoreleased), null when its brush is missing;
// sets the canvas's finger options for it.
TQPen* makePen(PenKind kind, const eng::Color3B& colour, TQCanvas& canvas);

}  // namespace tqpaint
