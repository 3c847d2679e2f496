#pragma once

// Pixel tests: one headless GL context per test binary, the director at a 1024 x 768
// frame with the same design resolution, the manual clock, and read-back of what the
// last frame drew. Design points and screen pixels coincide, y up.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/headless/HeadlessGLContext.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePresenter.h"
#include "engine/scene/Scene.h"

namespace yumbly::test {

class HeadlessGLFixture : public ::testing::Test {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;
    static constexpr float kFrameSeconds = 1.f / 60.f;

    // Created on first use and kept until the process ends.
    static eng::HeadlessGLContext* context() {
        static std::unique_ptr<eng::HeadlessGLContext> shared = eng::HeadlessGLContext::create(kWidth, kHeight);
        return shared.get();
    }

    // Channels within `tolerance` of each other.
    static bool near(const eng::Color4B& a, const eng::Color4B& b, int tolerance = 2) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
    }

protected:
    void SetUp() override {
        ASSERT_NE(context(), nullptr) << "no headless EGL context (Mesa surfaceless platform missing?)";
        ASSERT_TRUE(context()->makeCurrent());
        eng::Clock::useManual(0);
        eng::Director* director = eng::Director::getInstance();
        director->setFrameSize(kWidth, kHeight);
        director->setDesignResolutionSize(kWidth, kHeight, eng::ResolutionPolicy::NoBorder);
        eng::FramePresenter::install(context());
        m_scene = eng::Scene::create();
        director->runWithScene(m_scene);
        // The director enters a new scene at its next frame: have it running from the start.
        stepFrame();
    }

    void TearDown() override {
        eng::Director::getInstance()->end();
        eng::FramePresenter::uninstall();
        eng::AutoreleasePool::current().clear();
        eng::SpriteFrameCache::destroyInstance();
        eng::BMFontConfiguration::purgeCache();
        eng::TextureCache::destroyInstance();
        eng::Clock::useWall();
    }

    // The scene the director runs; add what a test draws to it.
    eng::Scene* scene() const { return m_scene; }

    // One frame of the director: scheduler update, draw, autorelease drain.
    void stepFrame(float dt = kFrameSeconds) { eng::Director::getInstance()->stepFrame(dt); }

    // What the last frame drew, upright (row 0 is the top).
    eng::Image* readScreen() {
        eng::Renderer* renderer = eng::Renderer::getInstance();
        renderer->pushTarget(context()->getFramebuffer(), eng::Rect(0, 0, kWidth, kHeight),
                             eng::Size(kWidth, kHeight));
        eng::Image* image = renderer->readPixels(0, 0, kWidth, kHeight);
        renderer->popTarget();
        return image;
    }

    // Draws a frame and answers the pixel at a design point (y up).
    eng::Color4B pixelAfterFrame(int x, int y) {
        stepFrame();
        return readScreen()->getPixel(x, kHeight - 1 - y);
    }

    // For looking at a failing test: YUMBLY_TEST_SCREENSHOTS=folder keeps screens as PNG.
    void keepScreen(const std::string& name) {
        const char* folder = std::getenv("YUMBLY_TEST_SCREENSHOTS");
        if (folder) readScreen()->saveToFile(std::string(folder) + "/" + name + ".png");
    }

private:
    eng::Scene* m_scene = nullptr;
};

}  // namespace yumbly::test
