#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FramePresenter.h"
#include "engine/scene/Sprite.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/core/Model.h"
#include "game/stations/P001Order.h"
#include "tests/game/stations/support/P001Fixture.h"

namespace {

using namespace yumbly::test;

// What the fried drumstick station sends to GL with its customers at their seats. Play runs
// undrawn, as the fixture has it; only the frames looked at are drawn.
class P001DrawTest : public P001Fixture {
protected:
    void drawOneFrame() {
        eng::FramePresenter::install(context());
        stepFrames(1);
        eng::FramePresenter::uninstall();
    }

    // Steps until both seats have a customer who has ordered.
    bool waitForTwoCustomers() {
        for (int second = 0; second < 30; ++second) {
            if (station->getSiteModel(0) && station->getSiteModel(1)) {
                stepSeconds(3.f);
                return true;
            }
            stepSeconds(1.f);
        }
        return false;
    }

    // Sprites that would draw (shown, with a picture) but lie wholly outside the window.
    static int spritesWhollyOffScreen(eng::Node* node) {
        if (!node->isVisible()) return 0;
        int count = 0;
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        if (sprite && sprite->getTexture()) {
            eng::V3F_C4B_T2F_Quad quad;
            sprite->computeWorldQuad(node->nodeToWorldTransform(), quad);
            float minX = std::min({quad.bl.x, quad.br.x, quad.tl.x, quad.tr.x});
            float maxX = std::max({quad.bl.x, quad.br.x, quad.tl.x, quad.tr.x});
            float minY = std::min({quad.bl.y, quad.br.y, quad.tl.y, quad.tr.y});
            float maxY = std::max({quad.bl.y, quad.br.y, quad.tl.y, quad.tr.y});
            if (maxX <= 0.f || minX >= kWidth || maxY <= 0.f || minY >= kHeight) ++count;
        }
        for (eng::Node* child : node->getChildren()) count += spritesWhollyOffScreen(child);
        return count;
    }

    const eng::RenderStats& lastFrame() const { return eng::Renderer::getInstance()->getLastFrameStats(); }
};

TEST_F(P001DrawTest, NoWhollyOffScreenSpriteReachesGL) {
    ASSERT_TRUE(waitForTwoCustomers());
    drawOneFrame();
    int offScreen = spritesWhollyOffScreen(scene());
    ASSERT_GT(offScreen, 0) << "the station has no sprite off screen to leave out";
    EXPECT_GE(lastFrame().culled, static_cast<unsigned>(offScreen));
}

// A customer's skeleton, outfit, layout and heart frames share one page; its order bubble draws from
// the station's sheet, and the count label in it has a texture of its own. The heart meter, drawn
// after the label, comes back to the page: four calls.
TEST_F(P001DrawTest, ACustomerWithItsOrderCostsAFewDrawCalls) {
    ASSERT_TRUE(waitForTwoCustomers());
    drawOneFrame();
    const unsigned both = lastFrame().drawCalls;
    station->getSiteModel(0)->setVisible(false);
    drawOneFrame();
    const unsigned customer = both - lastFrame().drawCalls;
    EXPECT_GE(customer, 1u);
    EXPECT_LE(customer, 4u);
    EXPECT_LE(both, 20u) << "the station with two customers";
}

// The order bubble draws from the station's sheet, which the station has read already: a bubble
// loads no picture, and it joins the station's batches instead of bringing a page of its own.
TEST_F(P001DrawTest, AnOrderBubbleDrawsFromTheStationsSheet) {
    const size_t textures = eng::TextureCache::getInstance()->getTextureCount();
    TQLayerJson* order = station->onPopupNewFood();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureCount(), textures);
    TQSprite* sauce = order->getSubSpriteByKey(P001Order::kSauceSprite);
    ASSERT_NE(sauce, nullptr);
    EXPECT_EQ(sauce->getTexture(), station->getDish()->getTexture());
}

}  // namespace
