// Frame cost of the engine core: a tree of 10,000 nodes, each running one action of a
// mix the game uses (moves, fades, eased spawns, sequences with call-backs, repeats),
// stepped through the director at 60 frames per second. Reports the time per frame and
// the heap allocations per frame once the tree is in its steady state.
#include <benchmark/benchmark.h>

#include "bench/engine_core/AllocationCounter.h"
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

constexpr int kGroups = 100;
constexpr int kNodesPerGroup = 99;  // plus the group node: 10,000 nodes in all
constexpr float kFrame = 1.f / 60.f;

// A node with a timer, so the scheduler's timer path is part of the frame.
class Ticking : public Node {
public:
    static Ticking* create() { return createAutoreleased<Ticking>(); }
    void onTick(float) { ++ticks; }
    int ticks = 0;
};

ActionInterval* makeAction(int index, int* calls) {
    float d = 0.25f + static_cast<float>(index % 7) * 0.1f;
    switch (index % 5) {
        case 0:
            return Sequence::create(MoveBy::create(d, {10, 0}), MoveBy::create(d, {-10, 0}), nullptr);
        case 1:
            return Sequence::create(FadeTo::create(d, 40), FadeTo::create(d, 255), nullptr);
        case 2:
            return EaseSineInOut::create(
                Spawn::create(RotateBy::create(d, 30), ScaleTo::create(d, 1.2f), nullptr));
        case 3:
            return Sequence::create(DelayTime::create(d), CallFunc::create([calls] { ++*calls; }), nullptr);
        default:
            return Repeat::create(
                Sequence::create(ScaleBy::create(d, 1.1f), ScaleBy::create(d, 1.f / 1.1f), nullptr), 2);
    }
}

Scene* buildTree(int* calls) {
    Scene* scene = Scene::create();
    int index = 0;
    for (int g = 0; g < kGroups; ++g) {
        Ticking* group = Ticking::create();
        group->setPosition({static_cast<float>(g * 10), 100});
        scene->addChild(group, g % 3);
        group->runAction(RepeatForever::create(makeAction(index++, calls)));
        group->schedule(schedule_selector(Ticking::onTick), 0.1f);
        for (int n = 0; n < kNodesPerGroup; ++n) {
            Node* node = Node::create();
            node->setContentSize({20, 20});
            node->setAnchorPoint({0.5f, 0.5f});
            node->setPosition({static_cast<float>(n), static_cast<float>(n % 10)});
            group->addChild(node, n % 4);
            node->runAction(RepeatForever::create(makeAction(index++, calls)));
        }
    }
    return scene;
}

void BM_EngineCoreFrame(benchmark::State& state) {
    setLogThreshold(LogLevel::Warning);
    Clock::useManual(0);
    Director* director = Director::getInstance();
    int calls = 0;
    director->runWithScene(buildTree(&calls));
    alignas(16) static unsigned char rendererStorage[16];
    // The base nodes draw nothing, so a visit measures the traversal and transforms alone.
    director->setDrawHook([](Scene* scene) {
        if (scene) scene->visit(*reinterpret_cast<Renderer*>(rendererStorage), AffineTransform::identity());
    });
    for (int i = 0; i < 240; ++i) director->stepFrame(kFrame);  // every action has looped

    uint64_t allocationsBefore = allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        director->stepFrame(kFrame);
        ++frames;
    }
    uint64_t allocations = allocationCount() - allocationsBefore;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["actions"] = 10000;
    state.counters["nodes"] = kGroups * (kNodesPerGroup + 1);
    benchmark::DoNotOptimize(calls);

    Director::destroyInstance();
    AutoreleasePool::current().clear();
    Clock::useWall();
}

}  // namespace

BENCHMARK(BM_EngineCoreFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
