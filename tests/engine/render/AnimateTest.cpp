/*
 * Runs frame animations on a sprite and checks which picture it shows as time passes. The fixture
 * cuts one image into four frames, puts a sprite of the whole image in the scene and keeps its
 * first frame as the original. Tests start an action, advance the scene by whole frames and then
 * ask for the index of the frame on show.
 */
#include <gtest/gtest.h>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestAssets.h"

namespace {

using namespace yumbly::test;

class AnimateTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        std::string file = writeQuadrantPng(files, "quadrants.png", 40, 20);
        for (float x : {0.f, 20.f}) {
            for (float y : {0.f, 10.f}) {
                // The x loop is the outer one, so frames 0 to 3 start at (0, 0), (0, 10), (20, 0)
                // and (20, 10).
                frames.push_back(eng::SpriteFrame::create(file, {x, y, 20, 10}));
                frames.back()->retain();
            }
        }
        sprite = eng::Sprite::create(file);
        scene()->addChild(sprite);
        original = sprite->displayFrame();
        original->retain();
    }
    void TearDown() override {
        original->release();
        for (eng::SpriteFrame* frame : frames) frame->release();
        RenderTest::TearDown();
    }
    // The index of the frame the sprite shows, -1 for none of them.
    int shown() const {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (sprite->isFrameDisplayed(frames[i])) return static_cast<int>(i);
        }
        return -1;
    }
    void stepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame at 60 a second: 0.1 s gives 6 steps, 0.05 s
        // gives 3.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) stepFrame();
    }

    std::vector<eng::SpriteFrame*> frames;  // retained: the four quadrants
    eng::Sprite* sprite = nullptr;
    eng::SpriteFrame* original = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAcrossLoopsThenRestores) {
    eng::Animation* animation = eng::Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    eng::Animate* animate = eng::Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    // The first 0.05 s moves the checks to the middle of each 0.1 s slot (0.05, 0.15, up to 0.55),
    // away from the frame changes.
    const std::pair<float, int> timeline[] = {{0.05f, 0}, {0.1f, 1}, {0.1f, 2}, {0.1f, 0}, {0.1f, 1}, {0.1f, 2}};
    for (const auto& [seconds, expected] : timeline) {
        stepSeconds(seconds);
        EXPECT_EQ(shown(), expected);
    }
    stepSeconds(0.1f);
    EXPECT_TRUE(sprite->isFrameDisplayed(original));
}

TEST_F(AnimateTest, WithoutRestoreTheLastFrameStaysAndReverseRunsBackwards) {
    eng::Animation* animation = eng::Animation::createWithSpriteFrames(frames, 0.1f);
    sprite->runAction(eng::Animate::create(animation)->reverse());
    stepSeconds(0.05f);
    EXPECT_EQ(shown(), 3);
    // This reaches 0.55 s, past the 0.4 s that four frames take, so the check sees the frame left
    // after the end.
    stepSeconds(0.5f);
    EXPECT_EQ(shown(), 0);
}

TEST_F(AnimateTest, NeedsFrames) {
    EXPECT_EQ(eng::Animate::create(eng::Animation::create()), nullptr);
    EXPECT_EQ(eng::Animate::create(nullptr), nullptr);
}

}  // namespace
