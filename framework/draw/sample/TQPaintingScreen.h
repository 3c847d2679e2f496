#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "framework/draw/sample/TQPaintingPens.h"

namespace eng {
class LabelTTF;
class LayerColor;
class Scene;
}  // namespace eng

// A small painting screen for playing with the canvas by hand or by script: pens down the left,
// colours along the bottom, undo and clear at the top, a sheet of paper in the middle. Buttons
// carry layout names ("penRound", "colour0", "buttonUndo" ...) and the status line
// ("paintStatus") says the pen and how many strokes can be undone.
class TQPaintingScreen : public eng::Layer {
public:
    static constexpr const char* kSceneName = "Painting";

    static eng::Scene* scene();
    static TQPaintingScreen* create();
    bool init() override;

    bool onTouchBegan(eng::Touch* touch) override;

    TQCanvas* getCanvas() const { return m_canvas; }

protected:
    TQPaintingScreen() = default;

private:
    struct Button {
        eng::LayerColor* box;
        void (TQPaintingScreen::*action)(int);
        int argument;
    };

    void addButton(const char* name, const char* text, const eng::Rect& rect, const eng::Color4B& colour,
                   void (TQPaintingScreen::*action)(int), int argument);
    void selectPen(int index);
    void selectColour(int index);
    void undo(int);
    void clearPainting(int);
    void onUndoChanged(eng::Node* canvas, int code);
    void showStatus();

    eng::Node* m_board = nullptr;  // everything but the background, scaled to the screen
    TQCanvas* m_canvas = nullptr;
    eng::LabelTTF* m_status = nullptr;
    std::vector<Button> m_buttons;
    int m_pen = 0;
    int m_colour = 0;
};
