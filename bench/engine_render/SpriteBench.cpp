// The bouncing-sprites benchmark: N sprites fly, fall and bounce around a 1024 x 768
// screen, drawn headless. Per frame: update (moving the sprites), visit (transforms and
// batching) and GL (submitting the batch and waiting for the software rasteriser), the
// draw calls, and heap allocations (goal: none per sprite per frame). Sprites come from
// one picture, or from eight pictures of one sheet (still one texture: one draw call).
// engine_ms is the engine's own main-thread CPU per frame (update, visit, batching, vertex
// writing), apart from the GL driver's; nearest=1 samples the sheet with nearest filtering, as
// simpler renderers do, so figures compare like for like.

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <chrono>
#include <random>
#include <vector>

#include "bench/engine_core/AllocationCounter.h"
#include "bench/engine_render/BenchContext.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/CpuTime.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kPictureWidth = 26;
constexpr int kPictureHeight = 37;
constexpr int kSheetPictures = 8;
constexpr float kGravity = 0.5f;  // points per frame, per frame

// `count` pictures side by side, each its own colour with a transparent border.
eng::Texture2D* makeSheet(int count, bool nearest) {
    int width = kPictureWidth * count;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * kPictureHeight * 4);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            int picture = x / kPictureWidth, px = x % kPictureWidth;
            bool inside = px > 1 && px < kPictureWidth - 2 && y > 1 && y < kPictureHeight - 2;
            uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = inside ? static_cast<uint8_t>(80 + 20 * picture) : 0;
            p[1] = inside ? static_cast<uint8_t>(200 - 20 * picture) : 0;
            p[2] = inside ? 160 : 0;
            p[3] = inside ? 255 : 0;
        }
    }
    eng::Texture2D* texture = eng::Texture2D::createWithImage(
        eng::Image::createWithRawData(pixels.data(), width, kPictureHeight, true));
    if (nearest) texture->setAliasTexParameters();
    texture->retain();
    return texture;
}

struct Bunny {
    eng::Sprite* sprite;
    float vx, vy;
};

class BunnyField {
public:
    BunnyField(int count, int pictures, bool nearest) : m_scene(eng::Scene::create()) {
        m_scene->retain();
        eng::Texture2D* sheet = makeSheet(pictures, nearest);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> unit(0.f, 1.f);
        m_bunnies.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            eng::Rect rect(static_cast<float>((i % pictures) * kPictureWidth), 0, kPictureWidth, kPictureHeight);
            eng::Sprite* sprite = eng::Sprite::createWithTexture(sheet, rect);
            sprite->setAnchorPoint({0.5f, 0.f});
            sprite->setPosition(unit(random) * kBenchWidth, unit(random) * kBenchHeight);
            m_scene->addChild(sprite);
            m_bunnies.push_back({sprite, unit(random) * 10.f, unit(random) * 10.f - 5.f});
        }
        sheet->release();
        eng::AutoreleasePool::current().clear();
    }
    ~BunnyField() { m_scene->release(); }

    void update() {
        for (Bunny& b : m_bunnies) {
            eng::Vec2 p = b.sprite->getPosition() + eng::Vec2{b.vx, b.vy};
            b.vy -= kGravity;
            if (p.x > kBenchWidth) b.vx = -b.vx, p.x = kBenchWidth;
            if (p.x < 0) b.vx = -b.vx, p.x = 0;
            if (p.y < 0) b.vy = -b.vy * 0.85f, p.y = 0;
            if (p.y > kBenchHeight) b.vy = 0, p.y = kBenchHeight;
            b.sprite->setPosition(p);
        }
    }
    eng::Scene* scene() const { return m_scene; }

private:
    eng::Scene* m_scene;
    std::vector<Bunny> m_bunnies;
};

double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct FrameTimes {
    double updateMs = 0, visitMs = 0, glMs = 0;
    int64_t engineCpuMicros = 0;  // main thread, outside the GL driver
};

void drawFrame(BunnyField& field, FrameTimes& times) {
    eng::Renderer* renderer = eng::Renderer::getInstance();
    int64_t cpuStart = eng::threadCpuMicros();
    auto start = std::chrono::steady_clock::now();
    field.update();
    times.updateMs += millisSince(start);

    start = std::chrono::steady_clock::now();
    renderer->beginFrame(benchContext()->getFramebuffer(), eng::Rect(0, 0, kBenchWidth, kBenchHeight),
                         eng::Size(kBenchWidth, kBenchHeight));
    renderer->clear({0.f, 0.f, 0.f, 1.f});
    field.scene()->visit(*renderer, eng::AffineTransform::identity());
    times.visitMs += millisSince(start);

    start = std::chrono::steady_clock::now();
    renderer->endFrame();
    int64_t cpuEnd = eng::threadCpuMicros();
    glFinish();
    times.glMs += millisSince(start);
    times.engineCpuMicros += cpuEnd - cpuStart - renderer->getLastFrameStats().glMicros;
}

void BM_Sprites(benchmark::State& state) {
    if (!benchContext()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    BunnyField field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    FrameTimes warmUp;  // the first frame grows the renderer's buffers
    drawFrame(field, warmUp);
    FrameTimes times;
    uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) drawFrame(field, times);
    uint64_t allocations = allocationCount() - allocationsBefore;

    const eng::RenderStats& stats = eng::Renderer::getInstance()->getLastFrameStats();
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["update_ms"] = benchmark::Counter(times.updateMs, perFrame);
    state.counters["visit_ms"] = benchmark::Counter(times.visitMs, perFrame);
    state.counters["gl_ms"] = benchmark::Counter(times.glMs, perFrame);
    state.counters["engine_ms"] =
        benchmark::Counter(static_cast<double>(times.engineCpuMicros) / 1000.0, perFrame);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), perFrame);
}

// Arguments: sprites, pictures (1: one texture of one picture; 8: a sheet of eight), nearest
// sampling (0: bilinear, as the game draws).
BENCHMARK(BM_Sprites)
    ->ArgNames({"sprites", "pictures", "nearest"})
    ->Args({10000, 1, 0})
    ->Args({10000, kSheetPictures, 0})
    ->Args({10000, kSheetPictures, 1})
    ->Args({50000, 1, 0})
    ->Args({50000, kSheetPictures, 0})
    ->Args({50000, kSheetPictures, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
