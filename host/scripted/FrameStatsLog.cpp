/*
 * Keeps one cost sample per frame, prints it at once, and later condenses the samples into medians
 * and a worst frame. afterFrame reads what the director and the renderer recorded for the frame
 * just finished, so it has to run once after each frame. Times stay in whole microseconds until
 * they are printed as milliseconds.
 */
#include "host/scripted/FrameStatsLog.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

namespace host {

namespace {

double millis(int64_t micros) { return static_cast<double>(micros) / 1000.0; }

// Works on its own copy because nth_element reorders it. An even count gives the upper of the two
// middle values: 4, 1, 3, 2 gives 3. Empty input gives zero, so a run without drawn frames can
// still be summed up.
template <typename Value>
Value medianOf(std::vector<Value> values) {
    if (values.empty()) return Value{};
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

}  // namespace

void FrameStatsLog::afterFrame() {
    eng::Director* director = eng::Director::getInstance();
    eng::Renderer* renderer = eng::Renderer::getInstance();
    const eng::FrameTimes& times = director->getLastFrameTimes();
    // The total already counts the finished frame: a total of 1 means frame 0.
    uint64_t frame = director->getTotalFrames() - 1;
    // If the count of ended frames has not moved, nothing was rendered, and the renderer's last
    // stats would describe an earlier frame.
    bool drawn = renderer->getFramesEnded() != m_framesEnded;
    m_framesEnded = renderer->getFramesEnded();
    if (!drawn) {
        m_samples.push_back({frame, times.update, 0, 0, times.total, 0, false});
        std::fprintf(m_out, "frame %llu: not drawn; update %.2f ms\n", static_cast<unsigned long long>(frame),
                     millis(times.update));
        return;
    }
    const eng::RenderStats& stats = renderer->getLastFrameStats();
    // GL time is part of the draw time, so visit is the remainder: draw 5000 and GL 3200 leave
    // 1800. The clamp keeps it from going below zero.
    int64_t visit = std::max<int64_t>(0, times.draw - stats.glMicros);
    m_samples.push_back({frame, times.update, visit, stats.glMicros, times.total, stats.drawCalls, true});
    std::fprintf(m_out,
                 "frame %llu: %u draw calls, %u quads, %u culled, %u texture switches; update %.2f ms, "
                 "visit %.2f ms, GL %.2f ms; textures %.1f MB\n",
                 static_cast<unsigned long long>(frame), stats.drawCalls, stats.quads, stats.culled,
                 stats.textureSwitches, millis(times.update), millis(visit), millis(stats.glMicros),
                 static_cast<double>(eng::Texture2D::getTotalBytes()) / (1024.0 * 1024.0));
}

void FrameStatsLog::printSummary() const {
    std::vector<unsigned> drawCalls;
    std::vector<int64_t> updateVisit;
    const Sample* worst = nullptr;
    unsigned mostDrawCalls = 0;
    for (const Sample& sample : m_samples) {
        // Undrawn frames compete for the worst total too, but stay out of the medians, where their
        // zeros would pull the values down. On a tie the earlier frame stays.
        if (!worst || sample.total > worst->total) worst = &sample;
        if (!sample.drawn) continue;
        drawCalls.push_back(sample.drawCalls);
        updateVisit.push_back(sample.update + sample.visit);
        mostDrawCalls = std::max(mostDrawCalls, sample.drawCalls);
    }
    if (!worst) return;
    std::fprintf(m_out,
                 "stats: %zu frames, %zu drawn; draw calls median %u, most %u; update+visit median %.2f ms; "
                 "worst frame %llu: %.2f ms main-thread CPU (update %.2f, visit %.2f, GL %.2f)\n",
                 m_samples.size(), drawCalls.size(), medianOf(drawCalls), mostDrawCalls,
                 millis(medianOf(updateVisit)), static_cast<unsigned long long>(worst->frame),
                 millis(worst->total), millis(worst->update), millis(worst->visit), millis(worst->gl));
}

}  // namespace host
