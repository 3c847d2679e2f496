#pragma once

// What the fuzz targets that build and draw nodes share: one headless GL context for the process, the
// director running a scene on the manual clock at a small frame (drawing is the software rasteriser's
// work, not the reader's), and a folder of the target's own first on the search paths, then the
// Resources folder, so a document naming a real picture, sheet or font finds it and any other name
// is missing.

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/headless/HeadlessGLContext.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePresenter.h"
#include "engine/scene/Scene.h"
#include "fuzz/FuzzSetup.h"

class FuzzScene {
public:
    // Set up on first use; the process stops with a message when no headless GL context exists.
    static FuzzScene& get() {
        static FuzzScene shared;
        return shared;
    }

    // Writes the input as `name` into the target's folder; answers the name to load it by.
    std::string write(const std::string& name, const uint8_t* data, size_t size) const {
        if (FILE* file = std::fopen((m_folder / name).c_str(), "wb")) {
            std::fwrite(data, 1, size, file);
            std::fclose(file);
        }
        return name;
    }

    eng::Scene* scene() const { return m_scene; }

    // Frames of the director, each drawn: actions, timers, pictures arriving from the worker.
    void step(int frames) const {
        for (int i = 0; i < frames; ++i) eng::Director::getInstance()->stepFrame(1.f / 60.f);
    }

    // After each input: the scene and the bitmap-font cache emptied (that cache is a static map, gone
    // before the process's last leak check) and, once in a while, the texture and frame caches too, so a
    // long run holds only what one input made (the caches keep every name they were asked for).
    void tidy() {
        m_scene->removeAllChildren();
        eng::AutoreleasePool::current().clear();
        eng::BMFontConfiguration::purgeCache();
        if (++m_inputs % 512 != 0) return;
        eng::TextureCache::getInstance()->waitForAsyncDecodes();
        step(2);
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
    }

private:
    FuzzScene() {
        fuzzQuietLog();
        char pattern[] = "/tmp/yumbly-fuzz-XXXXXX";
        if (!::mkdtemp(pattern)) fail("no temporary folder");
        m_folder = pattern;
        // Kept until the process ends: the director draws into it to the last frame.
        m_context = eng::HeadlessGLContext::create(kFrameWidth, kFrameHeight).release();
        if (!m_context || !m_context->makeCurrent()) fail("no headless EGL context");
        eng::FileUtils::getInstance()->setSearchPaths({m_folder.string(), YUMBLY_RESOURCES_DIR});
        eng::Clock::useManual(0);
        eng::Director* director = eng::Director::getInstance();
        director->setFrameSize(kFrameWidth, kFrameHeight);
        director->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::NoBorder);
        eng::FramePresenter::install(m_context);
        m_scene = eng::Scene::create();
        director->runWithScene(m_scene);
        step(1);
    }

    ~FuzzScene() { std::filesystem::remove_all(m_folder); }

    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "fuzz: %s\n", why);
        std::exit(1);
    }

    static constexpr int kFrameWidth = 256;
    static constexpr int kFrameHeight = 192;
    std::filesystem::path m_folder;
    eng::HeadlessGLContext* m_context = nullptr;
    eng::Scene* m_scene = nullptr;
    unsigned m_inputs = 0;
};
