// Building layouts into nodes with TQLayerJson: the largest layout document of Resources/food and
// a generated 100 KB one, headless. Pictures are decoded by a first build before timing starts (the
// texture cache keeps them), so the time is reading, parsing, making and configuring nodes and
// rendering label texts.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "LayoutDocument.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/headless/HeadlessGLContext.h"
#include "engine/scene/Director.h"
#include "framework/layout/TQLayerJson.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The setup runs once, on the first call. A failure is remembered as a null context, so later
// calls return false without trying again.
bool ready() {
    static std::unique_ptr<eng::HeadlessGLContext> context = [] {
        std::unique_ptr<eng::HeadlessGLContext> made = eng::HeadlessGLContext::create(kWidth, kHeight);
        if (!made || !made->makeCurrent()) return std::unique_ptr<eng::HeadlessGLContext>();
        // Frame and design size are equal, so the layouts are shown at a scale of 1.
        eng::Director::getInstance()->setFrameSize(kWidth, kHeight);
        eng::Director::getInstance()->setDesignResolutionSize(kWidth, kHeight,
                                                              eng::ResolutionPolicy::NoBorder);
        eng::FileUtils::getInstance()->setSearchPaths({YUMBLY_RESOURCES_DIR});
        return made;
    }();
    return context != nullptr;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The resource name of the largest layout document (skeleton files have no widget tree).
std::string largestLayout() {
    std::string best;
    uintmax_t bestSize = 0;
    const std::filesystem::path root = std::filesystem::path(YUMBLY_RESOURCES_DIR);
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "food", error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // The size is compared first, so a file is read only if it could replace the best one. Of
        // two files of equal size the first one found stays.
        if (entry.file_size() <= bestSize ||
            readFile(entry.path()).find("\"widgetTree\"") == std::string::npos)
            continue;
        bestSize = entry.file_size();
        // Kept relative to the root, "food/" included, because the root is the search path that
        // ready() sets.
        best = std::filesystem::relative(entry.path(), root).string();
    }
    return best;
}

void buildLayout(benchmark::State& state, const std::string& path) {
    if (!ready() || path.empty()) {
        state.SkipWithError("no headless GL context or no layout");
        return;
    }
    eng::setLogSink(
        [](eng::LogLevel, const char*, const char*) {});  // the generated layout names no real pictures
    // This build fills the texture cache. Its widgets are counted before the pool is cleared,
    // since that may destroy the layer; a failed build counts as 0 widgets.
    TQLayerJson* warm = TQLayerJson::create(path);
    const int widgets = warm ? warm->getSubNodeCount() : 0;
    eng::AutoreleasePool::current().clear();
    for (auto _ : state) {
        TQLayerJson* layer = TQLayerJson::create(path);
        benchmark::DoNotOptimize(layer);
        // Clearing inside the loop frees each layer before the next is built, so memory does not
        // grow with the iterations; the time therefore includes tearing the nodes down.
        eng::AutoreleasePool::current().clear();
    }
    eng::setLogSink(nullptr);
    state.SetLabel(path);
    state.counters["widgets"] = widgets;
    // Total widgets built, divided by the elapsed seconds: 200 widgets over 1000 iterations in 2 s
    // give 100000 per second.
    state.counters["widgets/s"] = benchmark::Counter(
        static_cast<double>(widgets) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BuildLargestLayout(benchmark::State& state) {
    buildLayout(state, largestLayout());
}
BENCHMARK(BM_BuildLargestLayout)->Unit(benchmark::kMicrosecond);

void BM_BuildGeneratedLayout(benchmark::State& state) {
    // The library may call this function several times while it looks for an iteration count, so
    // the file is written just once per run. The temporary stream closes at the end of its
    // statement, before the path is used.
    static const std::string path = [] {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / "yumbly-bench-layout.json";
        std::ofstream(file, std::ios::binary) << makeLayoutDocument(100 * 1024, 7);
        return file.string();
    }();
    buildLayout(state, path);
}
BENCHMARK(BM_BuildGeneratedLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
