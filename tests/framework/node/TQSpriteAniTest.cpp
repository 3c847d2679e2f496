/*
 * Plays numbered picture files as a frame animation on a sprite and checks which picture is
 * showing at chosen moments. initAni builds the animation from the files, playAni runs it as one
 * tagged action, and stopAni ends it, with or without going back to the sprite's own picture. Time
 * moves only when a test steps it, so the number of steps decides which frame is seen.
 */
#include <gtest/gtest.h>

#include "engine/actions/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "framework/node/TQSpriteAni.h"
#include "tests/framework/node/support/NodeFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class TQSpriteAniTest : public yumbly::test::NodeFixture {
protected:
    // Own picture "ani/base.png" and frames "ani/f1.png" ... "ani/f3.png" of different sizes.
    TQSpriteAni* animated(bool restoreOriginalFrame) {
        // The frames must exist before initAni, which skips files it cannot read. At 0.1 s each,
        // the three last 0.3 s in all.
        for (int i = 1; i <= 3; ++i) picture("ani/f" + std::to_string(i) + ".png", 10 * i, 10);
        TQSpriteAni* sprite = place(TQSpriteAni::create(picture("ani/base.png", 50, 50)), {300, 300});
        sprite->initAni("ani/f", 3, 0.1f, 1, restoreOriginalFrame, 1, 1);
        return sprite;
    }

    // The cache hands back the texture already loaded for a file, so comparing pointers tells
    // which picture a sprite shows.
    eng::Texture2D* texture(const std::string& file) {
        return eng::TextureCache::getInstance()->addImage(file);
    }
};

TEST_F(TQSpriteAniTest, InitAniMakesOneWholePictureFramePerReadableFile) {
    LogCapture log;
    picture("h/01.png", 12, 8);
    picture("h/03.png", 12, 8);
    TQSpriteAni* sprite = TQSpriteAni::create(picture("h/own.png"));
    // The last argument is the number of digits: 2 gives "h/01.png" to "h/03.png", where 1 gives
    // "ani/f1.png" above. A gap in the numbers is logged and skipped, and the files after it are
    // still used.
    sprite->initAni("h/", 3, 2.f, 1, false, 1, 2);
    ASSERT_NE(sprite->getAnimation(), nullptr);
    const auto& frames = sprite->getAnimation()->getFrames();
    ASSERT_EQ(frames.size(), 2u) << "h/02.png is missing";
    EXPECT_EQ(frames[0]->getRect(), (eng::Rect{0, 0, 12, 8}));
    EXPECT_FLOAT_EQ(sprite->getAnimation()->getDelayPerUnit(), 2.f);
    EXPECT_EQ(log.count("h/02.png"), 1u);
}

TEST_F(TQSpriteAniTest, PlayingAgainStopsTheRunningAnimationFirst) {
    TQSpriteAni* sprite = animated(false);
    sprite->playAni(true, false, false);
    // Eight steps lead into the second picture. Had the first run gone on beside the new one or
    // instead of it, f1 would not be showing one step after the restart.
    touches.stepFrames(8);
    sprite->playAni(true, false, false);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    EXPECT_NE(sprite->getActionByTag(TQSpriteAni::kAniActionTag), nullptr);
    touches.stepFrames(1);
    EXPECT_EQ(sprite->getTexture(), texture("ani/f1.png")) << "started over";
}

TEST_F(TQSpriteAniTest, StopWithRestoreShowsTheOwnPictureEvenWithoutRestoringFrames) {
    struct Case {
        const char* name;
        bool restoreOriginalFrame, stopRestores;
        const char* shown;
    } cases[] = {
        {"stop with restore", false, true, "ani/base.png"},
        {"stop without restore", false, false, "ani/f2.png"},
        {"animation restores on its own", true, false, "ani/base.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQSpriteAni* sprite = animated(c.restoreOriginalFrame);
        // An anchor other than the centre, to show that swapping frames of different sizes and
        // stopping leave it alone.
        sprite->setAnchorPoint({0.f, 0.f});
        sprite->playAni(false, false, false);
        touches.stepFrames(8);  // the second frame
        sprite->stopAni(c.stopRestores);
        EXPECT_EQ(sprite->getTexture(), texture(c.shown));
        EXPECT_EQ(sprite->getAnchorPoint(), (eng::Vec2{0.f, 0.f}));
        EXPECT_EQ(sprite->getActionByTag(TQSpriteAni::kAniActionTag), nullptr);
        sprite->removeFromParent();
    }
}

TEST_F(TQSpriteAniTest, AReversedAnimationStartsWithTheLastFrame) {
    TQSpriteAni* sprite = animated(false);
    sprite->playAni(false, false, true);
    touches.stepFrames(1);
    EXPECT_EQ(sprite->getTexture(), texture("ani/f3.png"));
    // Together with the step before, this passes the 0.3 s of the three frames, so the action has
    // ended and the sprite stays on f1, the last one in reversed order.
    touches.stepSeconds(0.3f);
    EXPECT_EQ(sprite->getTexture(), texture("ani/f1.png"));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

}  // namespace
