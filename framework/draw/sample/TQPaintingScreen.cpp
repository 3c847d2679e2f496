/*
 * Builds a painting layer from boxes placed in code and one canvas, then routes taps to them. init
 * puts paper, canvas, buttons and status line under one scaled board node and finishes by
 * selecting the first pen. Each button stores a member function pointer with its argument, so
 * onTouchBegan only has to find the box under the finger and call what it holds. Pen and colour
 * choices both end in selectPen, which makes a new pen for the canvas, while changes to the undo
 * list come back through onUndoChanged to refresh the status text.
 */
#include "framework/draw/sample/TQPaintingScreen.h"

#include <string>

#include "app/ScreenScale.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "framework/draw/TQPen.h"

namespace {

const eng::Size kDesign{1024.f, 768.f};
constexpr int kColours = 8;
const eng::Color3B kPalette[kColours] = {{230, 50, 50},  {250, 150, 30}, {245, 215, 40}, {70, 185, 80},
                                         {50, 130, 230}, {150, 80, 210}, {120, 75, 40},  {30, 30, 30}};
constexpr float kMargin = 12.f;
constexpr float kColumn = 150.f;  // width of the pen buttons
constexpr float kRow = 56.f;      // height of a button row
constexpr unsigned kUndoLength = 10;
const eng::Color4B kButtonColour{255, 240, 210, 255};
const eng::Color4B kChosenColour{255, 200, 90, 255};

}  // namespace

eng::Scene* TQPaintingScreen::scene() {
    eng::Scene* scene = eng::Scene::create();
    TQPaintingScreen* layer = create();
    if (!scene || !layer) return nullptr;
    scene->setName(kSceneName);
    scene->addChild(layer);
    return scene;
}

TQPaintingScreen* TQPaintingScreen::create() {
    return eng::initOrDrop(new TQPaintingScreen(), [](TQPaintingScreen& screen) { return screen.init(); });
}

bool TQPaintingScreen::init() {
    if (!eng::Layer::init()) return false;
    addChild(eng::LayerColor::create({170, 215, 235, 255}));
    // Laid out in design points and scaled to the visible height, so it fits any screen shape.
    m_board = eng::Node::create();
    m_board->setContentSize(kDesign);
    // Anchor and position are both the middle of the design area, so scaling keeps the board's
    // centre in place.
    m_board->setAnchorPoint({0.5f, 0.5f});
    m_board->setPosition(kDesign.width / 2, kDesign.height / 2);
    m_board->setScale(TO_SCALE_HEIGHT);
    addChild(m_board);
    const eng::Vec2 origin;
    const eng::Size visible = kDesign;

    // Paper between the pen column and the colour row, under the top bar.
    const float left = origin.x + kMargin * 2 + kColumn;
    const float bottom = origin.y + kMargin * 2 + kRow;
    // With origin at zero, left is 12 * 2 + 150 = 174 and bottom is 12 * 2 + 56 = 80, so the paper
    // is 1024 - 12 - 174 = 838 wide and 768 - 24 - 56 - 80 = 608 high.
    const int width = static_cast<int>(origin.x + visible.width - kMargin - left);
    const int height = static_cast<int>(origin.y + visible.height - kMargin * 2 - kRow - bottom);
    eng::LayerColor* paper = eng::LayerColor::create({255, 255, 255, 255}, width, height);
    paper->setPosition(left, bottom);
    m_board->addChild(paper);
    // The canvas covers the paper exactly but is a node of its own, added after it, so wiping the
    // painting leaves the white sheet alone.
    m_canvas = TQCanvas::create(width, height);
    if (!m_canvas) return false;
    m_canvas->setName("paintCanvas");
    m_canvas->setPosition(left, bottom);
    m_canvas->enableUndo(true, kUndoLength);
    m_canvas->setOnUndoChanged(this, tqcanvasundo_selector(TQPaintingScreen::onUndoChanged));
    m_board->addChild(m_canvas);

    const float top = origin.y + visible.height - kMargin - kRow;
    // top is 768 - 12 - 56 = 700 and each row takes 68, so pen 0 sits at 632 and pen 5 at 292; the
    // i + 1 leaves the top row to Undo.
    for (int i = 0; i < tqpaint::kPenKinds; ++i) {
        const tqpaint::PenChoice& choice = tqpaint::penChoice(i);
        addButton(choice.node, choice.name, {origin.x + kMargin, top - (kRow + kMargin) * (i + 1), kColumn, kRow},
                  kButtonColour, &TQPaintingScreen::selectPen, i);
    }
    // Each colour gets 838 / 8 = 104.75 points; its box is drawn 6 narrower to leave a gap.
    const float swatch = (origin.x + visible.width - kMargin - left) / kColours;
    for (int i = 0; i < kColours; ++i) {
        const eng::Color3B& c = kPalette[i];
        addButton(("colour" + std::to_string(i)).c_str(), "", {left + swatch * i, origin.y + kMargin, swatch - 6.f, kRow},
                  {c.r, c.g, c.b, 255}, &TQPaintingScreen::selectColour, i);
    }
    addButton("buttonUndo", "Undo", {origin.x + kMargin, top, kColumn, kRow}, kButtonColour, &TQPaintingScreen::undo,
              0);
    addButton("buttonClear", "Clear", {left, top, kColumn, kRow}, kButtonColour, &TQPaintingScreen::clearPainting,
              0);
    m_status = eng::LabelTTF::create("", "Arial", 26);
    m_status->setName("paintStatus");
    m_status->setAnchorPoint({0.f, 0.5f});
    m_status->setColor({40, 40, 60});
    m_status->setPosition(left + kColumn + kMargin * 2, top + kRow / 2);
    m_board->addChild(m_status);

    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(1);  // the canvas is asked first; it keeps to its paper
    setTouchEnabled(true);
    // Comes last because selectPen uses the canvas, the button list and the status label.
    selectPen(0);
    return true;
}

void TQPaintingScreen::addButton(const char* name, const char* text, const eng::Rect& rect,
                                 const eng::Color4B& colour, void (TQPaintingScreen::*action)(int), int argument) {
    eng::LayerColor* box = eng::LayerColor::create(colour, rect.size.width, rect.size.height);
    box->setName(name);
    box->setPosition(rect.origin);
    m_board->addChild(box);
    // Without a font the button stays a bare box (the rasterizer has said why).
    if (eng::LabelTTF* label = *text ? eng::LabelTTF::create(text, "Arial", 24) : nullptr) {
        label->setColor({60, 40, 30});
        label->setPosition(rect.size.width / 2, rect.size.height / 2);
        box->addChild(label);
    }
    m_buttons.push_back({box, action, argument});
}

bool TQPaintingScreen::onTouchBegan(eng::Touch* touch) {
    // Boxes are children of the board, so the touch must be in board points before it is compared
    // with their bounding boxes, whatever the board's scale.
    const eng::Vec2 at = m_board->convertToNodeSpace(touch->getLocation());
    for (const Button& button : m_buttons) {
        if (button.box->boundingBox().containsPoint(at)) {
            (this->*button.action)(button.argument);
            return true;
        }
    }
    return false;
}

void TQPaintingScreen::selectPen(int index) {
    const tqpaint::PenChoice& choice = tqpaint::penChoice(index);
    TQPen* pen = tqpaint::makePen(choice.kind, kPalette[m_colour], *m_canvas);
    // Leaving here keeps the highlight, m_pen and the status text on the last pen that could be
    // made.
    if (!pen) {
        ENG_LOGW("TQPaintingScreen", "pen %s has no brush", choice.name);
        return;
    }
    m_canvas->setPen(pen);
    for (const Button& button : m_buttons) {
        // Arguments repeat between groups: pen 2 and colour 2 both hold 2, so the action pointer
        // is what tells pen buttons from the rest.
        if (button.action == &TQPaintingScreen::selectPen) {
            button.box->setColor(button.argument == index ? eng::Color3B{kChosenColour.r, kChosenColour.g, kChosenColour.b}
                                                          : eng::Color3B{kButtonColour.r, kButtonColour.g, kButtonColour.b});
        }
    }
    m_pen = index;
    showStatus();
}

void TQPaintingScreen::selectColour(int index) {
    // Stored first, because selectPen reads m_colour when it makes the current pen again in the
    // new colour.
    m_colour = index;
    selectPen(m_pen);
}

void TQPaintingScreen::undo(int) { m_canvas->undo(); }

void TQPaintingScreen::clearPainting(int) {
    // Alpha 0 lets the paper behind show through, where an opaque white would hide it.
    m_canvas->clear(0.f, 0.f, 0.f, 0.f);
    m_canvas->clearUndo(true);
}

void TQPaintingScreen::onUndoChanged(eng::Node*, int) { showStatus(); }

void TQPaintingScreen::showStatus() {
    // The undo callback is registered before the label is created, so a call during init may find
    // none.
    if (!m_status) return;
    m_status->setString(std::string("Pen: ") + tqpaint::penChoice(m_pen).name +
                        "   Undo: " + std::to_string(m_canvas->getUndoCount()));
}
