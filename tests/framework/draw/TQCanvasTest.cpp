/*
 * Paints on an off-screen canvas with code-drawn lines and simulated finger strokes, then reads
 * the pixels back. The fixture creates the canvas on first use, with a one-pixel brush so that
 * single stamps can be counted by column. Touches are given in scene coordinates and the canvas
 * sits at (100, 100), so a touch at (120.5, 150.5) paints at (20.5, 50.5). Undo results arrive as
 * codes through a callback into a shared list. The tests cover stamp spacing, colour lists, undo
 * history, touch options, smoothing, erasing and the double pen.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/InitOrDrop.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "framework/draw/TQCanvas.h"
#include "framework/draw/TQPen.h"
#include "framework/draw/TQPenDouble.h"
#include "tests/framework/node/support/NodeFixture.h"

namespace {

using eng::Color4B;
using eng::Vec2;

constexpr Color4B kBlank{0, 0, 0, 0};

// A canvas that can be told its snapshots fail.
class FailingSnapshotCanvas : public TQCanvas {
public:
    static FailingSnapshotCanvas* create(int width, int height) {
        return eng::initOrDrop(new FailingSnapshotCanvas(),
                               [&](FailingSnapshotCanvas& c) { return c.initWithSize(width, height); });
    }
    bool failSnapshots = false;

protected:
    // Returning null stands for a snapshot that could not be made; the flag is read on each call,
    // so a test can switch it mid-way.
    eng::Image* snapshotPainting() override { return failSnapshots ? nullptr : TQCanvas::snapshotPainting(); }
};

class TQCanvasTest : public yumbly::test::NodeFixture {
protected:
    void SetUp() override {
        NodeFixture::SetUp();
        m_dot = picture("dot.png", 1, 1);
    }

    // A 200 x 100 canvas at (100, 100) painted by a one-pixel pen.
    FailingSnapshotCanvas* canvas() {
        if (!m_canvas) {
            m_canvas = place(FailingSnapshotCanvas::create(200, 100), {100, 100});
            m_canvas->setPen(TQPen::create(m_dot));
            m_canvas->setOnUndoChanged(m_canvas, tqcanvasundo_selector(TQCanvasTest::Recorder::onUndo));
        }
        return m_canvas;
    }

    // Painting pixel at painting point (x, y), y up.
    Color4B painted(int x, int y) {
        // Each call reads the current painting. The height comes from the image and not from a
        // constant, so the flip to y up still holds after a resize.
        eng::Image* image = canvas()->getCanvasImageNew();
        return image->getPixel(x, image->getHeight() - 1 - y);
    }

    // Painted pixels of row y.
    std::vector<int> paintedColumns(int y) {
        eng::Image* image = canvas()->getCanvasImageNew();
        std::vector<int> columns;
        for (int x = 0; x < image->getWidth(); ++x) {
            if (image->getPixel(x, image->getHeight() - 1 - y).a > 0) columns.push_back(x);
        }
        return columns;
    }

    // Checks alpha alone and needs no y flip, since each pixel is visited.
    bool blank() {
        eng::Image* image = canvas()->getCanvasImageNew();
        for (int y = 0; y < image->getHeight(); ++y) {
            for (int x = 0; x < image->getWidth(); ++x) {
                if (image->getPixel(x, y).a) return false;
            }
        }
        return true;
    }

    // A finger stroke across the canvas at painting row y.
    void stroke(int y) { touches.drag({110.5f, 100.5f + y}, {180.5f, 100.5f + y}, 7); }

public:
    // Undo codes as the callback reported them.
    struct Recorder : eng::Ref {
        void onUndo(eng::Node*, int code) { codes().push_back(code); }
        // The static list outlives a single test, so tests that compare codes clear it first.
        static std::vector<int>& codes() {
            static std::vector<int> list;
            return list;
        }
    };

protected:
    std::string m_dot;
    FailingSnapshotCanvas* m_canvas = nullptr;
};

TEST_F(TQCanvasTest, StampsEveryDrawStepFromANewStart) {
    TQPen* pen = canvas()->getPen();
    pen->setDrawStep(10);
    pen->setDrawStep(0);
    EXPECT_EQ(pen->getDrawStep(), 10) << "a step below 1 is ignored";
    // The line is 35 long with a step of 10: stamps fall at 0, 10, 20 and 30 from the start, and
    // the end at 45 gets none.
    canvas()->drawLine({10.5f, 20.5f}, {45.5f, 20.5f});
    EXPECT_EQ(paintedColumns(20), (std::vector<int>{10, 20, 30, 40}));

    // A continuous line goes on from its last stamp, not from where the next piece starts.
    pen->beginDrawContinuousLine();
    // This piece is 4 long, less than one step, and stamps at its end in column 14. The next stamp
    // is due 10 further on at 24, and 34 would lie beyond the second piece's end at 31.
    canvas()->drawLine({10.5f, 50.5f}, {14.5f, 50.5f});
    canvas()->drawLine({14.5f, 50.5f}, {31.5f, 50.5f});
    pen->endDrawContinuousLine();
    EXPECT_EQ(paintedColumns(50), (std::vector<int>{14, 24})) << "a short new line stamps at its end";
}

TEST_F(TQCanvasTest, CurvesOfNoLengthAndRepeatedPointsStillPaint) {
    canvas()->drawBezier({30.5f, 30.5f}, {30.5f, 30.5f}, {30.5f, 30.5f}, {30.5f, 30.5f});
    EXPECT_GT(painted(30, 30).a, 0) << "at least one step";

    const tqstroke::Points clean = {{20.5f, 60.5f}, {60.5f, 80.5f}, {100.5f, 60.5f}, {140.5f, 80.5f}};
    // The same path with doubled points at the start, in the middle and at the end.
    const tqstroke::Points repeated = {{20.5f, 60.5f}, {20.5f, 60.5f}, {60.5f, 80.5f}, {100.5f, 60.5f},
                                       {100.5f, 60.5f}, {140.5f, 80.5f}, {140.5f, 80.5f}};
    canvas()->clear(0, 0, 0, 0);
    canvas()->drawSmoothLine(clean, 0.f);
    eng::Image* once = canvas()->getCanvasImageNew();
    // Retained because it has to survive until the second image is made and compared; released at
    // the end of the test.
    once->retain();
    canvas()->clear(0, 0, 0, 0);
    canvas()->drawSmoothLine(repeated, 0.f);
    eng::Image* again = canvas()->getCanvasImageNew();
    EXPECT_EQ(0, std::memcmp(once->getData(), again->getData(), static_cast<size_t>(200 * 100 * 4)))
        << "repeats are skipped before smoothing";
    once->release();
}

TEST_F(TQCanvasTest, SmoothColoursStepThroughTheListAndFallBackToThePenColour) {
    TQPen* pen = canvas()->getPen();
    pen->setDrawStep(10);
    pen->setPenColor({0, 255, 0});
    const eng::Color3B colours[] = {{255, 0, 0}, {0, 0, 255}};
    struct Case {
        const char* name;
        int count, steps;
        std::vector<Color4B> expected;
    };
    const std::vector<Case> cases = {
        {"two steps", 2, 2, {{255, 0, 0, 255}, {128, 0, 128, 255}, {0, 0, 255, 255}, {128, 0, 128, 255}}},
        {"zero steps", 2, 0, {{0, 255, 0, 255}, {0, 255, 0, 255}}},
        {"empty list", 0, 3, {{0, 255, 0, 255}, {0, 255, 0, 255}}},
    };
    for (const Case& c : cases) {
        canvas()->clear(0, 0, 0, 0);
        pen->setPenColorArray(colours, c.count);
        pen->setSmoothPenColorEveryPoint(true, c.steps);
        // The length is chosen to give one stamp per expected colour: four colours make a line of
        // 30 with stamps at 10, 20, 30 and 40.
        canvas()->drawLine({10.5f, 20.5f}, {10.5f + 10.f * (c.expected.size() - 1), 20.5f});
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_TRUE(near(painted(10 + 10 * static_cast<int>(i), 20), c.expected[i], 2)) << c.name << " stamp " << i;
        }
        // Green is set again so that the next case starts from a known fallback colour.
        pen->setPenColor({0, 255, 0});
    }
}

TEST_F(TQCanvasTest, UndoKeepsTheNewestSnapshotsAndGoesBackToBlank) {
    Recorder::codes().clear();
    canvas()->setTouchDrawEnabled(true);
    canvas()->enableUndo(true, 3);
    for (int y : {10, 30, 50, 70}) stroke(y);
    // Code 1 reports a stroke added to the history, 3 one that also pushed out the oldest entry.
    EXPECT_EQ(Recorder::codes(), (std::vector<int>{1, 1, 1, 3})) << "the fourth stroke drops the oldest";
    EXPECT_EQ(canvas()->getUndoCount(), 3u);

    // Undo runs newest first. Three entries take back rows 70, 50 and 30, and row 10 has to stay.
    for (int y : {70, 50, 30}) {
        EXPECT_TRUE(canvas()->undo());
        EXPECT_EQ(painted(50, y).a, 0) << "stroke at " << y << " undone";
    }
    EXPECT_GT(painted(50, 10).a, 0) << "the first stroke's snapshot was dropped";
    EXPECT_FALSE(canvas()->undo());

    canvas()->clear(0, 0, 0, 0);
    // Two strokes fit into a history of two, so here undo can go all the way back.
    canvas()->enableUndo(true, 2);
    stroke(20);
    stroke(40);
    EXPECT_TRUE(canvas()->undo());
    EXPECT_TRUE(canvas()->undo());
    EXPECT_TRUE(blank()) << "back to the blank painting";
}

TEST_F(TQCanvasTest, UndoLengthZeroIsOffAndResizingClearsTheHistory) {
    canvas()->setTouchDrawEnabled(true);
    // Length 0 switches undo off even though the first argument asks for it.
    canvas()->enableUndo(true, 0);
    EXPECT_FALSE(canvas()->isEnableUndo());
    stroke(10);
    EXPECT_FALSE(canvas()->isUndoAble());

    Recorder::codes().clear();
    canvas()->enableUndo(true, 4);
    stroke(30);
    ASSERT_TRUE(canvas()->isUndoAble());
    ASSERT_TRUE(canvas()->setCanvasSize(300, 120));
    EXPECT_FALSE(canvas()->isUndoAble()) << "snapshots of the old size cannot be put back";
    // Code 0 reports the emptied history; the stroke's own code came before it, so the last entry
    // is the one to check.
    EXPECT_EQ(Recorder::codes().back(), 0);
    EXPECT_FALSE(canvas()->undo());
    // The painting stays centred: 50 more columns and 10 more rows on each side.
    EXPECT_GT(painted(50 + 50, 30 + 10).a, 0);
}

TEST_F(TQCanvasTest, AFailedSnapshotKeepsTheFullHistory) {
    Recorder::codes().clear();
    canvas()->setTouchDrawEnabled(true);
    canvas()->enableUndo(true, 2);
    stroke(10);
    stroke(30);
    // The history is already full, so a canvas that dropped the oldest entry before taking the new
    // snapshot would be left with one.
    canvas()->failSnapshots = true;
    stroke(50);
    EXPECT_EQ(canvas()->getUndoCount(), 2u) << "nothing dropped for a snapshot that was never made";
    EXPECT_EQ(Recorder::codes(), (std::vector<int>{1, 1}));
    // Three strokes are on the painting but there are two entries. Two undos still reach blank, so
    // the stroke without a snapshot disappears along with the others.
    EXPECT_TRUE(canvas()->undo());
    EXPECT_TRUE(canvas()->undo());
    EXPECT_TRUE(blank());
}

TEST_F(TQCanvasTest, FingerStrokesFollowTheOptions) {
    canvas()->setTouchDrawEnabled(true, false, true);
    // The two moves end about 2.2 and 3.6 points from the touch-down, both under the limit of 5,
    // so the start stays the one recorded point.
    touches.down({120.5f, 150.5f});
    touches.move({122.5f, 151.5f});
    touches.move({123.5f, 148.5f});
    touches.up();
    EXPECT_EQ(canvas()->getTouchDrawPoints(), (tqstroke::Points{{20.5f, 50.5f}}))
        << "moves closer than 5 points are not recorded";

    canvas()->clear(0, 0, 0, 0);
    // The second argument makes strokes discarded: the touch is tracked as drawing, yet lifting
    // the finger leaves no paint.
    canvas()->setTouchDrawEnabled(true, true);
    touches.down({120.5f, 150.5f});
    touches.move({160.5f, 150.5f});
    EXPECT_TRUE(canvas()->isTouchDrawing());
    touches.up();
    EXPECT_TRUE(blank()) << "a discarded stroke leaves the painting alone";

    canvas()->setTouchDrawEnabled(true);
    // The drag starts at x = 20.5, left of the canvas edge at 100, and ends there too.
    touches.drag({20.5f, 150.5f}, {60.5f, 150.5f});
    EXPECT_FALSE(canvas()->isTouchDrawing()) << "outside the canvas: refused";
    EXPECT_TRUE(blank());

    // Another pen picked mid-stroke ends the stroke; the finger paints no further.
    canvas()->setTouchDrawEnabled(true, false, true);
    touches.down({120.5f, 120.5f});
    touches.move({140.5f, 120.5f});
    // The first move has already painted up to column 40. The later move would reach column 90, so
    // paint in column 80 would show that the old stroke went on.
    canvas()->setPen(TQPen::create(m_dot));
    EXPECT_FALSE(canvas()->isTouchDrawing());
    touches.move({190.5f, 120.5f});
    touches.up();
    EXPECT_GT(painted(40, 20).a, 0);
    EXPECT_EQ(painted(80, 20).a, 0);
}

TEST_F(TQCanvasTest, SmoothStrokesAreRedrawnThroughTheirKeyPoints) {
    canvas()->setTouchDrawEnabled(true, false, true);
    touches.down({110.5f, 110.5f});
    // Steps of 6 stay above the 5-point recording limit. The path runs right to x = 170.5 and then
    // up, so its corner cannot be drawn by a straight line between the ends.
    for (int x = 116; x <= 170; x += 6) touches.move({x + 0.5f, 110.5f});
    for (int y = 116; y <= 170; y += 6) touches.move({170.5f, y + 0.5f});
    touches.up();
    const tqstroke::Points& keys = canvas()->getTouchDrawSmoothPoints();
    // At least one key lies between the two ends, which must be kept exactly and are in painting
    // coordinates: 110.5 - 100 = 10.5.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys.front(), (Vec2{10.5f, 10.5f}));
    EXPECT_EQ(keys.back(), (Vec2{70.5f, 70.5f}));
    EXPECT_GT(painted(10, 10).a, 0);
    EXPECT_GT(painted(70, 70).a, 0);
}

TEST_F(TQCanvasTest, EraserRemovesPaintAndTheDoublePensSecondBrushLiesOnTop) {
    TQPen* pen = canvas()->getPen();
    pen->setPenColor({255, 0, 0});
    canvas()->drawLine({10.5f, 10.5f}, {30.5f, 10.5f});
    pen->setPenEraserMode(true);
    // Erases the first 10 of the 20 columns just drawn, so column 15 must be fully clear while 25
    // keeps its paint.
    canvas()->drawLine({10.5f, 10.5f}, {20.5f, 10.5f});
    EXPECT_EQ(painted(15, 10), kBlank);
    EXPECT_GT(painted(25, 10).a, 0);

    const std::string wide = picture("wide.png", 5, 5, {255, 0, 0, 255});
    TQPenDouble* twin = TQPenDouble::create(wide, 255, m_dot);
    ASSERT_NE(twin, nullptr);
    twin->getSecondPen()->setPenColor({0, 0, 255});
    // The double pen also replaces the pen that is still in eraser mode.
    canvas()->setPen(twin);
    canvas()->setTouchDrawEnabled(true);
    touches.drag({140.5f, 150.5f}, {180.5f, 150.5f}, 8);
    // If both brushes stamped in turn, later wide red stamps would cover earlier blue dots, so a
    // probe in mid-stroke shows the order. Row 52 is the edge of the 5-pixel brush around row 50,
    // where the one-pixel brush does not reach.
    EXPECT_TRUE(near(painted(60, 50), {0, 0, 255, 255})) << "the second brush over the first everywhere";
    EXPECT_TRUE(near(painted(60, 52), {255, 0, 0, 255}));
}

}  // namespace
