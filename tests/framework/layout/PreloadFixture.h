#pragma once

// Preloader tests: the layout fixture with the preloader as the skeleton cache's back end, the
// skeleton pages of data/preload written as pictures, and frames stepped until the worker is done.

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "LayoutFixture.h"
#include "engine/base/Ref.h"
#include "engine/render/TextureCache.h"
#include "framework/layout/TQLayerJsonPreload.h"
#include "framework/skeleton/TQSkeletonDataCache.h"

namespace yumbly::test {

class PreloadFixture : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        for (const char* name : {"preload/skeleton/hero.png", "preload/skeleton/hero2.png",
                                 "preload/skeleton/first.png", "preload/skeleton/second.png"})
            picture(name, 8, 8);
        TQLayerJsonPreload::installAsSkeletonBackend();
    }

    void TearDown() override {
        TQLayerJsonPreload::destroyInstance();
        scene()->removeAllChildrenWithCleanup(true);
        eng::AutoreleasePool::current().clear();
        TQSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        LayoutFixture::TearDown();
    }

    // Steps frames until `done` holds; false when it never does (the worker is given plenty of frames).
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            eng::TextureCache::getInstance()->waitForAsyncDecodes();
            std::this_thread::yield();
            stepFrame();
        }
        return done();
    }

    static TQLayerJsonPreload* preload() { return TQLayerJsonPreload::getInstance(); }
    static eng::Texture2D* texture(const std::string& path) {
        return eng::TextureCache::getInstance()->textureForKey(path);
    }
};

}  // namespace yumbly::test
