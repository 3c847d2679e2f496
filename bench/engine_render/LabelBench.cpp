// The counters benchmark: N labels of one font in a row, each showing a number that changes
// every frame, drawn headless. Labels share text pages; `own=1` shows each number from a
// texture made for it (what labels did before pages), for comparison. Per frame: the CPU of
// the changes (rasterising, uploading), of drawing, the draw calls, and heap allocations.

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "bench/engine_core/AllocationCounter.h"
#include "bench/engine_render/BenchContext.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/CpuTime.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"

namespace {

class Counters {
public:
    Counters(int count, bool ownTextures) : m_scene(eng::Scene::create()), m_ownTextures(ownTextures) {
        m_scene->retain();
        for (int i = 0; i < count; ++i) {
            eng::LabelTTF* label = eng::LabelTTF::create("0", "Arial", 30);
            label->setPosition(60.f + 110.f * static_cast<float>(i % 9), 60.f + 60.f * static_cast<float>(i / 9));
            m_scene->addChild(label);
            m_labels.push_back(label);
        }
        eng::AutoreleasePool::current().clear();
    }
    ~Counters() { m_scene->release(); }

    void count() {
        ++m_value;
        for (size_t i = 0; i < m_labels.size(); ++i) {
            m_text = std::to_string(m_value * 7 + static_cast<int>(i));
            if (!m_ownTextures) {
                m_labels[i]->setString(m_text);
                continue;
            }
            m_definition.text = m_text;
            eng::Texture2D* texture = eng::Texture2D::createWithImage(eng::TextRasterizer::render(m_definition));
            m_labels[i]->setTexture(texture);
            m_labels[i]->setTextureRect(eng::Rect({}, texture->getContentSize()));
        }
    }
    eng::Scene* scene() const { return m_scene; }

private:
    eng::Scene* m_scene;
    bool m_ownTextures;
    std::vector<eng::LabelTTF*> m_labels;
    eng::TextDefinition m_definition{"", "Arial", 30.f, {}, eng::TextHAlignment::Left, eng::TextVAlignment::Top};
    std::string m_text;
    int m_value = 0;
};

struct FrameTimes {
    int64_t changeMicros = 0, drawMicros = 0;
};

void drawFrame(Counters& counters, FrameTimes& times) {
    eng::Renderer* renderer = eng::Renderer::getInstance();
    int64_t start = eng::threadCpuMicros();
    counters.count();
    int64_t changed = eng::threadCpuMicros();
    renderer->beginFrame(benchContext()->getFramebuffer(), eng::Rect(0, 0, kBenchWidth, kBenchHeight),
                         eng::Size(kBenchWidth, kBenchHeight));
    renderer->clear({0.f, 0.f, 0.f, 1.f});
    counters.scene()->visit(*renderer, eng::AffineTransform::identity());
    renderer->endFrame();
    times.changeMicros += changed - start;
    times.drawMicros += eng::threadCpuMicros() - changed;
    eng::AutoreleasePool::current().clear();
    glFinish();
}

void BM_LabelCounters(benchmark::State& state) {
    if (!benchContext()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    Counters counters(static_cast<int>(state.range(0)), state.range(1) != 0);
    FrameTimes warmUp;  // the first frames grow the renderer's buffers and the pages' shelves
    for (int i = 0; i < 30; ++i) drawFrame(counters, warmUp);
    FrameTimes times;
    uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) drawFrame(counters, times);
    uint64_t allocations = allocationCount() - allocationsBefore;

    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["change_ms"] = benchmark::Counter(static_cast<double>(times.changeMicros) / 1000.0, perFrame);
    state.counters["draw_ms"] = benchmark::Counter(static_cast<double>(times.drawMicros) / 1000.0, perFrame);
    state.counters["draw_calls"] = eng::Renderer::getInstance()->getLastFrameStats().drawCalls;
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), perFrame);
    state.counters["texture_mb"] = static_cast<double>(eng::Texture2D::getTotalBytes()) / (1024.0 * 1024.0);
}

// Arguments: labels, own (0: text pages; 1: a texture of its own per change, as before pages).
BENCHMARK(BM_LabelCounters)
    ->ArgNames({"labels", "own"})
    ->Args({9, 0})
    ->Args({9, 1})
    ->Args({36, 0})
    ->Args({36, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
