#pragma once

namespace eng {
class ActionInterval;
}
namespace zv {
struct Json;
}

// The easings of a layout timeline's key frames, by the frame's "tweenType".
namespace tqtween {

// Values of "tweenType" with a meaning of their own; 1 ... 27 name the standard curves.
constexpr int kCustomBezier = -1;
constexpr int kLastStandard = 27;

// `step` wrapped in the easing of `tweenType`; `step` itself for linear, unknown types and a custom
// curve whose "tweenParameter" (the frame's array) does not hold exactly 8 numbers.
eng::ActionInterval* ease(int tweenType, const zv::Json* tweenParameter, eng::ActionInterval* step);

}  // namespace tqtween
