// 100 skeletons of 20 bones and 15 slots playing and cross-fading animations:
// CPU time per frame for update + apply (state, timelines, world transforms) and for
// handing the quads to the batching renderer.

#include <benchmark/benchmark.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/headless/HeadlessGLContext.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonHooks.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/TextureCacheHooks.h"

namespace {

constexpr int kSkeletons = 100;
constexpr int kBones = 20;
constexpr int kSlots = 15;
constexpr float kFrame = 1.f / 60.f;
const char* const kAnimations[] = {"idle", "walk", "run"};

// printf into the end of a string.
void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Output past 1023 characters would be cut off without notice, so callers append one entry at a
// time; the longest, the three timelines of one bone, runs to a few hundred characters.
void appendf(std::string& out, const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    out += buffer;
}

// Lays the parts out in cells of 32 pixels, eight to a row, so part 9 sits at x = 9 % 8 * 32 = 32
// and y = 9 / 8 * 32 = 32. Parts are 30 x 30, which leaves a gap of two pixels, and being square
// they take up the same space when rotated.
std::string atlasText() {
    std::string text = "\nparts.png\nsize: 256,256\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (int i = 0; i < kSlots; ++i) {
        appendf(text, "part%d\n  rotate: %s\n  xy: %d, %d\n  size: 30, 30\n", i,
                i % 3 == 0 ? "true" : "false", (i % 8) * 32, (i / 8) * 32);
    }
    return text;
}

// A tree of bones (bone i hangs on bone i / 2), a slot on each of the last 15 bones, and
// three animations keying every bone with Bezier, stepped and linear curves.
std::string skeletonJson() {
    std::string json = "{\"bones\": [{\"name\": \"b0\"}";
    // The root stands apart because it has no parent. For the others i / 2 is less than i, so a
    // parent is listed before its children: b19 hangs on b9, then come b4, b2, b1 and b0.
    for (int i = 1; i < kBones; ++i) {
        appendf(json, ",{\"name\": \"b%d\", \"parent\": \"b%d\", \"x\": 12, \"rotation\": %d}", i, i / 2,
                i * 17 % 90);
    }
    json += "], \"slots\": [";
    for (int i = 0; i < kSlots; ++i) {
        appendf(json, "%s{\"name\": \"s%d\", \"bone\": \"b%d\", \"attachment\": \"part%d\"}", i ? "," : "", i,
                kBones - kSlots + i, i);
    }
    json += "], \"skins\": {\"default\": {";
    for (int i = 0; i < kSlots; ++i) {
        // A slot's skin entry holds its own part and the next one, because the attachment
        // timelines below switch between these two names. The index wraps at the end: s14 gets
        // part14 and part0.
        appendf(json,
                "%s\"s%d\": {\"part%d\": {\"width\": 30, \"height\": 30, \"rotation\": 10},"
                "\"part%d\": {\"width\": 30, \"height\": 30, \"rotation\": 10}}",
                i ? "," : "", i, i, (i + 1) % kSlots);
    }
    json += "}}, \"events\": {\"step\": {}}, \"animations\": {";
    for (int a = 0; a < 3; ++a) {
        float length = 0.6f + 0.4f * a;
        appendf(json, "%s\"%s\": {\"bones\": {", a ? "," : "", kAnimations[a]);
        for (int i = 0; i < kBones; ++i) {
            // The first half of the rotation follows a Bezier curve and the second is linear,
            // ending on the angle it began with so that the loop closes. For b19 in "run" the
            // middle angle is 10 + 2 * 10 + 19 = 49. The stepped scale holds 1 until the middle
            // key, then jumps.
            appendf(
                json,
                "%s\"b%d\": {\"rotate\": [{\"time\": 0, \"angle\": 0, \"curve\": [0.25, 0, 0.75, 1]},"
                "{\"time\": %.2f, \"angle\": %d}, {\"time\": %.2f, \"angle\": 0}],"
                "\"translate\": [{\"time\": 0, \"x\": 0, \"y\": 0}, {\"time\": %.2f, \"x\": 3, \"y\": %d}],"
                "\"scale\": [{\"time\": 0, \"x\": 1, \"y\": 1, \"curve\": \"stepped\"},"
                "{\"time\": %.2f, \"x\": 1.1, \"y\": 0.9}]}",
                i ? "," : "", i, length / 2, 10 + a * 10 + i, length, length, a + 1, length / 2);
        }
        // Every slot switches its picture twice a loop, as eyes and mouths do.
        json += "}, \"slots\": {";
        for (int i = 0; i < kSlots; ++i) {
            appendf(json, "%s\"s%d\": {\"attachment\": [{\"time\": 0, \"name\": \"part%d\"},"
                          "{\"time\": %.2f, \"name\": \"part%d\"}]}",
                    i ? "," : "", i, i, length / 2, (i + 1) % kSlots);
        }
        json += "}, \"events\": [{\"time\": 0.1, \"name\": \"step\"}]}";
    }
    return json + "}}";
}

// One GL context, atlas, data and 100 playing nodes for every benchmark of the run.
class World {
public:
    // Built on the first call and kept until the program exits, so the frame count and animation
    // states carry over from one benchmark to the next.
    static World& get() {
        static World world;
        return world;
    }

    // Declared first, so it is made before the constructor body runs and destroyed after the atlas
    // and the data.
    std::unique_ptr<eng::HeadlessGLContext> context = eng::HeadlessGLContext::create(1024, 768);
    std::unique_ptr<eng::Atlas> atlas;
    std::unique_ptr<eng::SkeletonData> data;
    std::vector<eng::SkeletonNode*> nodes;
    long frame = 0;

    // Every node switches animation once a second, at its own moment, with a 0.2 s cross-fade.
    void update() {
        for (int i = 0; i < kSkeletons; ++i) {
            eng::SkeletonNode* node = nodes[i];
            // Adding i spreads the switches out, so one or two nodes change in a frame rather than
            // all 100 at once. Node 7 switches at frame 113, as 113 + 7 = 120, to animation (1 +
            // 7) % 3 = 2, and at frame 173 to (2 + 7) % 3 = 0.
            if ((frame + i) % 60 == 0) node->setAnimation(0, kAnimations[(frame / 60 + i) % 3], true);
            node->update(kFrame);
        }
        ++frame;
        eng::AutoreleasePool::current().clear();
    }

private:
    World() {
        // An early return leaves data null, which ready() takes as the sign of failure.
        if (!context || !context->makeCurrent()) return;
        std::vector<uint8_t> pixels(256 * 256 * 4, 200);
        // The picture exists only in memory, so it has to be in the cache, under the page name and
        // with the size that atlasText() gives, before the atlas is read.
        eng::TextureCache::getInstance()->addImage(
            eng::Image::createWithRawData(pixels.data(), 256, 256, true), "parts.png");
        eng::installTextureCacheHooks();
        atlas = eng::Atlas::createFromText(atlasText(), "");
        eng::SkeletonJson reader(*atlas);
        data = reader.readSkeletonData(skeletonJson(), "bench");
        if (!data) return;
        for (int i = 0; i < kSkeletons; ++i) {
            eng::SkeletonNode* node = eng::SkeletonNode::createWithData(*data);
            // Without this the node would go when the pool is cleared at the end of the
            // constructor.
            node->retain();
            node->setPosition(static_cast<float>(i % 10 * 100 + 50), static_cast<float>(i / 10 * 70 + 40));
            for (int a = 0; a < 3; ++a) {
                for (int b = 0; b < 3; ++b) {
                    if (a != b) node->setMix(kAnimations[a], kAnimations[b], 0.2f);
                }
            }
            node->setAnimation(0, kAnimations[i % 3], true);
            nodes.push_back(node);
        }
        eng::AutoreleasePool::current().clear();
    }
};

// Each benchmark asks this before it uses the world: update() indexes 100 nodes, and after a
// failed setup there are none.
bool ready(benchmark::State& state) {
    if (World::get().data) return true;
    state.SkipWithError("no headless GL context or skeleton data");
    return false;
}

void BM_UpdateAndApply(benchmark::State& state) {
    if (!ready(state)) return;
    World& world = World::get();
    for (auto _ : state) world.update();
    state.counters["skeletons"] = kSkeletons;
}
BENCHMARK(BM_UpdateAndApply)->Unit(benchmark::kMicrosecond);

// Submission only: the frame's begin and end (which draw the batch in GL) are not timed.
void BM_DrawSubmission(benchmark::State& state) {
    if (!ready(state)) return;
    World& world = World::get();
    eng::Renderer& renderer = *eng::Renderer::getInstance();
    // Poses the skeletons once; the loop draws that same pose again and again, which keeps
    // animation out of the figure.
    world.update();
    eng::AffineTransform identity;
    for (auto _ : state) {
        state.PauseTiming();
        renderer.beginFrame(world.context->getFramebuffer(), eng::Rect(0, 0, 1024, 768),
                            eng::Size(1024, 768));
        state.ResumeTiming();
        for (eng::SkeletonNode* node : world.nodes) node->visit(renderer, identity);
        state.PauseTiming();
        renderer.endFrame();
        state.ResumeTiming();
    }
    state.counters["quads"] = renderer.getLastFrameStats().quads;
    state.counters["drawCalls"] = renderer.getLastFrameStats().drawCalls;
}
BENCHMARK(BM_DrawSubmission)->Unit(benchmark::kMicrosecond);

// The whole frame as the director runs it, GL drawing (software rasteriser) included.
void BM_FullFrame(benchmark::State& state) {
    if (!ready(state)) return;
    World& world = World::get();
    eng::Renderer& renderer = *eng::Renderer::getInstance();
    eng::AffineTransform identity;
    for (auto _ : state) {
        world.update();
        renderer.beginFrame(world.context->getFramebuffer(), eng::Rect(0, 0, 1024, 768),
                            eng::Size(1024, 768));
        for (eng::SkeletonNode* node : world.nodes) node->visit(renderer, identity);
        renderer.endFrame();
    }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
