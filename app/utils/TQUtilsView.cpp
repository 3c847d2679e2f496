/*
 * Converts between design coordinates and runtime pixels using the Director's scale and viewport
 * origin. Positions take the origin into account according to alignment; widths and heights are
 * lengths, so they are only scaled.
 */
#include "app/utils/TQUtils.h"
#include "engine/scene/Director.h"

namespace {

// scale * value + origin, with the origin counted twice for end anchoring and not at all for start.
int design2Runtime(float value, float scale, float origin, TQAlignment alignment) {
    // For value 100, scale 2 and origin 30, start gives 200, end gives 260 and any other alignment
    // 230.
    float result = scale * value + origin;
    if (alignment == TQAlignmentEnd) result += origin;
    if (alignment == TQAlignmentStart) result -= origin;
    return static_cast<int>(result);
}

}  // namespace

int TQUtils::design2RuntimeX(float x, TQAlignment alignment) {
    eng::Director* director = eng::Director::getInstance();
    return design2Runtime(x, director->getScaleX(), director->getViewport().origin.x, alignment);
}

int TQUtils::design2RuntimeY(float y, TQAlignment alignment) {
    eng::Director* director = eng::Director::getInstance();
    return design2Runtime(y, director->getScaleY(), director->getViewport().origin.y, alignment);
}

// The fraction is cut off, so a round trip can lose some: 3 at scale 1.5 becomes 4, and
// runtime2DesignW returns about 2.67.
int TQUtils::design2RuntimeW(float w) {
    return static_cast<int>(w * eng::Director::getInstance()->getScaleX());
}

int TQUtils::design2RuntimeH(float h) {
    return static_cast<int>(h * eng::Director::getInstance()->getScaleY());
}

float TQUtils::runtime2DesignW(float w) {
    return w / eng::Director::getInstance()->getScaleX();
}

float TQUtils::runtime2DesignH(float h) {
    return h / eng::Director::getInstance()->getScaleY();
}
