// Entering the fried drumstick station headless: the time from building the station to the end of
// its first drawn frame, with every cache emptied before ("cold") and after the preloader loaded the
// station's layout ahead ("layout preloaded") or every layout and skeleton the station builds
// ("everything preloaded"). Preloading itself is not timed: it runs while another scene is shown.

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Common.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/headless/HeadlessGLContext.h"
#include "engine/render/BMFontConfiguration.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePresenter.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJsonPreload.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "game/stations/P001.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kFrame = 1.f / 60.f;

eng::Scene* ready() {
    static std::unique_ptr<eng::HeadlessGLContext> context;
    static eng::Scene* scene = nullptr;
    if (context) return scene;
    context = eng::HeadlessGLContext::create(kWidth, kHeight);
    if (!context || !context->makeCurrent()) return nullptr;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "yumbly-bench-station";
    std::filesystem::create_directories(data);
    eng::FileUtils::getInstance()->setSearchPaths({YUMBLY_RESOURCES_DIR});
    eng::FileUtils::getInstance()->setWritablePath(data.string() + "/");
    eng::AudioEngine::getInstance()->setBackend(std::make_unique<eng::NullAudioBackend>());
    Common::loadEffect();
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize(kWidth, kHeight);
    director->setDesignResolutionSize(kWidth, kHeight, eng::ResolutionPolicy::NoBorder);
    eng::FramePresenter::install(context.get());
    scene = eng::Scene::create();
    scene->retain();
    director->runWithScene(scene);
    director->stepFrame(kFrame);
    TQLayerJsonPreload::installAsSkeletonBackend();
    return scene;
}

// Nothing of an earlier entry is left in any cache.
void forgetEverything(eng::Scene* scene) {
    scene->removeAllChildrenWithCleanup(true);
    eng::Director::getInstance()->stepFrame(kFrame);
    eng::AutoreleasePool::current().clear();
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    TQSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    eng::BMFontConfiguration::purgeCache();
    eng::TextureCache::getInstance()->removeUnusedTextures();
}

struct Preload {
    std::vector<std::string> layouts;
    std::vector<std::pair<std::string, std::string>> skeletons;  // skeleton file, atlas file
};

// Steps frames (of the scene shown meanwhile) until every request has called back.
void preload(const Preload& what) {
    size_t done = 0;
    auto heard = [&done](const std::string&, void*) { ++done; };
    for (const std::string& layout : what.layouts)
        TQLayerJsonPreload::getInstance()->asyncPreload(layout, nullptr, heard);
    for (const auto& [skeleton, atlas] : what.skeletons)
        TQLayerJsonPreload::getInstance()->asyncPreloadSpine(skeleton, atlas, nullptr, heard);
    const size_t expected = what.layouts.size() + what.skeletons.size();
    while (done < expected) {
        eng::TextureCache::getInstance()->waitForAsyncDecodes();
        eng::Director::getInstance()->stepFrame(kFrame);
    }
}

// CPU time of the calling thread: what the entry costs the main thread, less swayed by a busy machine.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void enterStation(benchmark::State& state, const Preload& ahead) {
    eng::Scene* scene = ready();
    if (!scene) {
        state.SkipWithError("no headless GL context");
        return;
    }
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    size_t loadedWhileEntering = 0;
    double mainThreadSeconds = 0;
    for (auto _ : state) {
        forgetEverything(scene);
        preload(ahead);
        const size_t before = textures->getTextureCount();
        const double cpuStart = threadSeconds();
        const auto start = std::chrono::steady_clock::now();
        P001* station = P001::create();
        scene->addChild(station);
        eng::Director::getInstance()->stepFrame(kFrame);
        const auto end = std::chrono::steady_clock::now();
        mainThreadSeconds += threadSeconds() - cpuStart;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        loadedWhileEntering = textures->getTextureCount() - before;
    }
    // Pictures the entry itself still had to decode.
    state.counters["decoded"] = static_cast<double>(loadedWhileEntering);
    state.counters["main_cpu_ms"] = 1000.0 * mainThreadSeconds / static_cast<double>(state.iterations());
    forgetEverything(scene);
}

const Preload kNothing{};
const Preload kLayout{{P001::kLayoutFile}, {}};
const Preload kEverything{
    {P001::kLayoutFile, "food/BG.json", "food/model/model.json", "food/popup001.json", "food/popup002.json",
     "food/friedDrumstick/FriedDrumstick_db.json"},
    {{"food/friedDrumstick/skeleton/skeleton.json", "food/friedDrumstick/skeleton/skeleton.atlas"},
     {"food/model/skeleton.json", "food/model/skeleton.atlas"}}};

void BM_EnterP001Cold(benchmark::State& state) {
    enterStation(state, kNothing);
}
void BM_EnterP001LayoutPreloaded(benchmark::State& state) {
    enterStation(state, kLayout);
}
void BM_EnterP001EverythingPreloaded(benchmark::State& state) {
    enterStation(state, kEverything);
}

}  // namespace

BENCHMARK(BM_EnterP001Cold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_EnterP001LayoutPreloaded)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_EnterP001EverythingPreloaded)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

int main(int argc, char** argv) {
    // Warnings and errors only; the game logs every customer's arrival.
    if (!std::getenv("YUMBLY_LOG")) setenv("YUMBLY_LOG", "warning", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    TQLayerJsonPreload::destroyInstance();
    benchmark::Shutdown();
    return 0;
}
