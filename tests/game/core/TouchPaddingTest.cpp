#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "framework/node/TQSprite.h"
#include "game/core/TouchPadding.h"

namespace {

using Rect = eng::Rect;

// Each box grows to 75 on its short side unless a neighbour is nearer: then it takes half of
// what lies beyond 11, so two padded neighbours keep 11 between them.
TEST(TouchPaddingTest, PadsToTheMinimumSideWithinHalfTheGapBeyondTheMinimum) {
    const struct {
        const char* name;
        std::vector<Rect> boxes;
        std::vector<float> padding;
    } cases[] = {
        {"alone and small", {{0, 0, 60, 100}}, {7.5f}},
        {"alone and big enough", {{0, 0, 80, 90}}, {0}},
        {"far apart", {{0, 0, 64, 64}, {200, 0, 64, 64}}, {5.5f, 5.5f}},
        {"gap 20 leaves 4.5 each", {{0, 0, 64, 64}, {84, 0, 64, 64}}, {4.5f, 4.5f}},
        {"edge to edge", {{0, 0, 64, 64}, {64, 0, 64, 64}}, {0, 0}},
        {"overlapping", {{0, 0, 64, 64}, {30, 30, 64, 64}}, {0, 0}},
        {"the nearest neighbour decides", {{0, 0, 40, 40}, {60, 0, 40, 40}, {0, 300, 40, 40}}, {4.5f, 4.5f, 17.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> padding = TouchPadding::compute(c.boxes);
        ASSERT_EQ(padding.size(), c.padding.size());
        for (size_t i = 0; i < padding.size(); ++i) EXPECT_FLOAT_EQ(padding[i], c.padding[i]) << i;
    }
}

// Measured in the layout's points whatever the tool's own scale; a button inside its panel keeps
// no gap to it; a node no touch acts on is left alone.
TEST(TouchPaddingTest, PadsTheToolsOfALayoutInTheirOwnPoints) {
    eng::Node* layout = eng::Node::create();
    layout->retain();
    auto tool = [](eng::Node* parent, float x, float w, float scale) {
        TQSprite* sprite = TQSprite::create();
        sprite->setContentSize({w, w});
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition({x, 0});
        sprite->setScale(scale);
        sprite->clickAble = true;
        parent->addChild(sprite);
        return sprite;
    };
    TQSprite* half = tool(layout, 0, 120, 0.5f);  // 60 in the layout: 7.5 of padding, 15 of its own
    TQSprite* panel = tool(layout, 500, 200, 1.f);
    TQSprite* button = tool(panel, 10, 40, 1.f);
    TQSprite* still = tool(layout, 800, 10, 1.f);
    still->clickAble = false;
    TouchPadding::padTools(layout);
    EXPECT_FLOAT_EQ(half->getTouchPadding(), 15.f);
    EXPECT_FLOAT_EQ(button->getTouchPadding(), 17.5f);
    EXPECT_FLOAT_EQ(panel->getTouchPadding(), 0.f);
    EXPECT_FLOAT_EQ(still->getTouchPadding(), 0.f);
    layout->release();
    eng::AutoreleasePool::current().clear();
}

}  // namespace
