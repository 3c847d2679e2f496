// The finger-painting benchmark: every frame one stroke of 60 finger points across a
// 1024 x 768 canvas with smoothing on (recorded, then redrawn through its key points when the
// finger lifts), painted by a soft round brush every 3 points, drawn headless. Arguments: undo
// on (a snapshot of the painting before each stroke) or off. stroke_ms is the whole stroke
// including the GL driver and the software rasteriser (glFinish); engine_ms the main-thread
// CPU apart from GL calls.

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "bench/engine_core/AllocationCounter.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/CpuTime.h"
#include "engine/input/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/headless/HeadlessGLContext.h"
#include "engine/render/Renderer.h"
#include "framework/draw/TQCanvas.h"
#include "framework/draw/TQPen.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kStrokePoints = 60;

eng::HeadlessGLContext* context() {
    static std::unique_ptr<eng::HeadlessGLContext> shared = eng::HeadlessGLContext::create(kWidth, kHeight);
    return shared.get();
}

// Point i of stroke n: a wave across the canvas, a little different every stroke.
eng::Vec2 strokePoint(int n, int i) {
    const float t = static_cast<float>(i) / (kStrokePoints - 1);
    return {40.f + t * (kWidth - 80.f), kHeight / 2.f + std::sin(t * 9.f + n * 0.7f) * 250.f};
}

void paintStroke(TQCanvas& canvas, int n) {
    eng::Touch touch(1, strokePoint(n, 0));
    canvas.onTouchBegan(&touch);
    for (int i = 1; i < kStrokePoints; ++i) {
        touch.moveTo(strokePoint(n, i));
        canvas.onTouchMoved(&touch);
    }
    canvas.onTouchEnded(&touch);
}

void BM_SmoothStroke(benchmark::State& state) {
    if (!context()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    eng::FileUtils::getInstance()->setSearchPaths({YUMBLY_RESOURCES_DIR});
    TQCanvas* canvas = TQCanvas::create(kWidth, kHeight);
    TQPen* pen = TQPen::create("particles/smoke_puff.png");
    if (!canvas || !pen) {
        state.SkipWithError("no canvas or brush");
        return;
    }
    canvas->retain();
    pen->setPenSize(0.5f);
    pen->setDrawStep(3);
    canvas->setPen(pen);
    canvas->setTouchDrawEnabled(true, false, true);
    canvas->enableUndo(state.range(0) != 0, 10);
    eng::Renderer* renderer = eng::Renderer::getInstance();
    renderer->beginFrame(context()->getFramebuffer(), eng::Rect(0, 0, kWidth, kHeight), eng::Size(kWidth, kHeight));
    paintStroke(*canvas, 0);  // warms the renderer's buffers and the history
    renderer->endFrame();

    int n = 1;
    int64_t engineMicros = 0;
    size_t keyPoints = 0;
    uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        renderer->beginFrame(context()->getFramebuffer(), eng::Rect(0, 0, kWidth, kHeight),
                             eng::Size(kWidth, kHeight));
        int64_t cpuStart = eng::threadCpuMicros();
        paintStroke(*canvas, n++);
        renderer->endFrame();
        engineMicros += eng::threadCpuMicros() - cpuStart - renderer->getLastFrameStats().glMicros;
        glFinish();
        keyPoints = canvas->getTouchDrawSmoothPoints().size();
        eng::AutoreleasePool::current().clear();
    }
    uint64_t allocations = allocationCount() - allocationsBefore;
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["engine_ms"] = benchmark::Counter(static_cast<double>(engineMicros) / 1000.0, perFrame);
    state.counters["key_points"] = static_cast<double>(keyPoints);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), perFrame);
    canvas->release();
    eng::AutoreleasePool::current().clear();
}

BENCHMARK(BM_SmoothStroke)->ArgNames({"undo"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
