// The dialog benchmark: a dim over the whole screen, a panel, two lines of words and a button,
// drawn headless and finished (glFinish), so the time includes the software rasteriser's fill.
// `untextured=1` draws the colour layers with the untextured colour program (as shaded layers of
// one colour do), `untextured=0` from the text pages' white block, as colour layers draw. Per
// frame: the CPU of drawing and the draw calls.

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include "bench/engine_render/BenchContext.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/CpuTime.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Scene.h"
#include "tests/support/SampleDialog.h"

namespace {

// A layer of one colour, drawn untextured or from the white block.
eng::LayerColor* colourLayer(const eng::Color4B& colour, float width, float height, bool untextured) {
    if (!untextured) return eng::LayerColor::create(colour, width, height);
    eng::LayerGradient* layer = eng::LayerGradient::create(colour, colour);
    layer->changeWidthAndHeight(width, height);
    return layer;
}

eng::Scene* dialog(bool untextured) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(yumbly::test::sampleDialog(
        [untextured](const eng::Color4B& colour, float width, float height) {
            return colourLayer(colour, width, height, untextured);
        },
        eng::Size(kBenchWidth, kBenchHeight)));
    return scene;
}

void BM_DialogLayers(benchmark::State& state) {
    if (!benchContext()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    eng::Scene* scene = dialog(state.range(0) != 0);
    scene->retain();
    eng::AutoreleasePool::current().clear();
    eng::Renderer* renderer = eng::Renderer::getInstance();
    auto frame = [&] {
        renderer->beginFrame(benchContext()->getFramebuffer(), eng::Rect(0, 0, kBenchWidth, kBenchHeight),
                             eng::Size(kBenchWidth, kBenchHeight));
        renderer->clear({0.3f, 0.5f, 0.7f, 1.f});
        scene->visit(*renderer, eng::AffineTransform::identity());
        renderer->endFrame();
        glFinish();
    };
    for (int i = 0; i < 30; ++i) frame();  // the driver's pipelines and the renderer's buffers
    int64_t drawMicros = 0;
    for (auto _ : state) {
        int64_t start = eng::threadCpuMicros();
        frame();
        drawMicros += eng::threadCpuMicros() - start;
    }
    state.counters["draw_ms"] = benchmark::Counter(static_cast<double>(drawMicros) / 1000.0,
                                                   benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = renderer->getLastFrameStats().drawCalls;
    scene->release();
    eng::AutoreleasePool::current().clear();
}

BENCHMARK(BM_DialogLayers)->ArgName("untextured")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
