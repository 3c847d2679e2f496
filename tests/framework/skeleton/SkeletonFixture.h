#pragma once

// Skeleton node tests: the headless GL fixture with a running scene, the test data folder on the
// search paths ("skeleton/dresser.json" with its atlas, "blue.png"), fingers in design points, and
// the skeleton cache and slot-texture registry emptied after each test.

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "framework/node/TQBase.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "framework/skeleton/TQSlotTextureRegistry.h"
#include "tests/support/HeadlessGLFixture.h"

namespace yumbly::test {

// The fixture skeleton: "root" at the origin and "torso" 60 above it. Slots: "body" (root, 60 x 60
// red, from y 0 to 60), "clothes" (torso, 30 x 20 green centred 5 right and 10 below the torso),
// "hat" (torso, red, turned 90 degrees and doubled across), "badge" (torso, empty). Animations:
// "walk" (1 s, event "step" at 0.5 s), "jump" (0.5 s), "blink" (0.25 s).
inline constexpr const char* kSkeletonFile = "skeleton/dresser.json";
inline constexpr const char* kAtlasFile = "skeleton/dresser.atlas";

class SkeletonFixture : public HeadlessGLFixture {
protected:
    void SetUp() override {
        HeadlessGLFixture::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({YUMBLY_TEST_DATA_DIR});
        stepFrame(0.f);  // the scene enters
    }

    void TearDown() override {
        HeadlessGLFixture::TearDown();
        TQSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        tqslot::_clearSlotAttachmentTexture();
        TQBase::globalMovingTouchId = -1;
        eng::TouchDispatcher::destroyInstance();
        eng::FileUtils::destroyInstance();
    }

    // A skeleton from the fixture files in the running scene at `position`.
    TQSkeletonAnimation* addSkeleton(const eng::Vec2& position = {300, 200}) {
        TQSkeletonAnimation* node = TQSkeletonAnimation::createWithFile(kSkeletonFile, kAtlasFile);
        if (!node) return nullptr;
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }

    // Frames of `dt` seconds for `seconds` in all.
    void stepSeconds(float seconds, float dt = kFrameSeconds) {
        for (float done = 0.f; done + dt / 2 < seconds; done += dt) stepFrame(dt);
    }

    void touch(eng::TouchPhase phase, const eng::Vec2& at, int id = 1) {
        eng::TouchDispatcher::getInstance()->dispatchTouches(phase, 1, &id, &at);
    }

    // Drops what the autorelease pool holds, so unplaced nodes go now.
    static void drainPool() { eng::AutoreleasePool::current().clear(); }
};

}  // namespace yumbly::test
