/*
 * Hands finger events to the touch dispatcher as parallel arrays of ids and window pixels. Design
 * points are first converted with the director's current viewport and scale, then take the same
 * path as a single finger.
 */
#include "host/session/InputInjector.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace host {

namespace {

constexpr int kMaxFingers = 10;

}  // namespace

void InputInjector::touchPixels(Phase phase, int count, const int ids[], const eng::Vec2 pixels[]) {
    // The coordinate arrays hold ten entries, so a larger batch is dropped whole instead of being
    // cut short.
    if (count <= 0 || count > kMaxFingers) return;
    float xs[kMaxFingers], ys[kMaxFingers];
    for (int i = 0; i < count; ++i) {
        xs[i] = pixels[i].x;
        ys[i] = pixels[i].y;
    }
    eng::TouchDispatcher* touches = eng::TouchDispatcher::getInstance();
    switch (phase) {
        case Phase::Down:
            touches->handleTouchesBegin(count, ids, xs, ys);
            break;
        case Phase::Move:
            touches->handleTouchesMove(count, ids, xs, ys);
            break;
        case Phase::Up:
            touches->handleTouchesEnd(count, ids, xs, ys);
            break;
        case Phase::Cancel:
            touches->handleTouchesCancel(count, ids, xs, ys);
            break;
    }
}

void InputInjector::touchDesign(Phase phase, int finger, const eng::Vec2& designPoint) {
    eng::Vec2 pixel = designToPixels(designPoint);
    touchPixels(phase, 1, &finger, &pixel);
}

// Scales, adds the viewport's offset, then flips y. With scale 2, viewport origin (0, 100) and
// frame height 1000, the point (50, 30) gives yUp 160 and the pixel (100, 840).
eng::Vec2 InputInjector::designToPixels(const eng::Vec2& designPoint) {
    eng::Director* director = eng::Director::getInstance();
    eng::Rect viewport = director->getViewport();
    float yUp = viewport.origin.y + designPoint.y * director->getScaleY();
    return {viewport.origin.x + designPoint.x * director->getScaleX(), director->getFrameSize().height - yUp};
}

}  // namespace host
