#include "game/core/OrderPips.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace {

constexpr float kGap = 4.f;    // points between two pips
constexpr int kPipZOrder = 1;  // that of the bubble's pictures, after them, so they draw in one batch

}  // namespace

void OrderPips::show(eng::Node* bubble, eng::Sprite* food, int count, const eng::Vec2& centre, float height) {
    if (!bubble || !food || count < 2) return;
    count = std::min(count, kMaxPips);
    for (int i = 0; i < count; ++i) {
        // The same frame as the bubble's picture: the same sheet, no extra draw call.
        eng::Sprite* pip = eng::Sprite::createWithSpriteFrame(food->displayFrame());
        if (!pip) return;
        const eng::Size size = pip->getContentSize();
        const float scale = size.height > 0 ? height / size.height : 1.f;
        const float step = size.width * scale + kGap;
        pip->setScale(scale);
        pip->setName(kNodeName);
        pip->setPosition({centre.x + step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.f), centre.y});
        bubble->addChild(pip, kPipZOrder);
    }
}
