/*
 * Fills a batch node past its starting capacity and checks that it still draws in one call, then
 * offers it children it must turn away. The figures come from the renderer's last frame, so the
 * batch has to be in the scene and a frame stepped before they are read.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "tests/engine/render/RenderTestAssets.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace yumbly::test;

class SpriteBatchNodeTest : public RenderTest {};

TEST_F(SpriteBatchNodeTest, GrowsAndDrawsAllItsSpritesInOneCall) {
    std::string file = writeQuadrantPng(files, "quadrants.png", 40, 20);
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(file, 4);
    ASSERT_NE(batch, nullptr);
    for (int i = 0; i < 100; ++i) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(batch->getTexture());
        sprite->setPosition(30.f + 8.f * i, 100.f);
        // z falls from 100 to 1 as i rises, so the sprites arrive in the reverse of their drawing
        // order.
        batch->addChild(sprite, 100 - i);
    }
    EXPECT_GE(batch->getCapacity(), 100u);
    scene()->addChild(batch);
    stepFrame();
    EXPECT_EQ(eng::Renderer::getInstance()->getLastFrameStats().drawCalls, 1u);
    EXPECT_EQ(eng::Renderer::getInstance()->getLastFrameStats().quads, 100u);
    // Higher z draws on top: the first sprite's left half covers the second's.
    EXPECT_TRUE(near(screenPixel(readScreen(), 20, 105), kRed));
}

TEST_F(SpriteBatchNodeTest, RefusesSpritesOfAnotherTexture) {
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(writeSolidPng(files, "a.png", 4, 4, kRed));
    LogCapture log;
    batch->addChild(eng::Sprite::create(writeSolidPng(files, "b.png", 4, 4, kBlue)));
    // A plain node is refused with the same log line as a sprite of the wrong texture.
    batch->addChild(eng::Node::create());
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    EXPECT_EQ(log.count("SpriteBatchNode: only sprites"), 2u);
}

}  // namespace
