#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace host {

// `--stats`: after every frame one line of what it cost (draw calls, quads, culled submissions,
// texture switches, main-thread CPU of update, visit and GL submission, texture memory), and at
// the end a summary with medians and the worst frame. Undrawn frames show their update only.
class FrameStatsLog {
public:
    explicit FrameStatsLog(std::FILE* out) : m_out(out) {}

    void afterFrame();
    void printSummary() const;

private:
    struct Sample {
        uint64_t frame;
        int64_t update, visit, gl, total;  // microseconds
        unsigned drawCalls;
        bool drawn;
    };

    std::FILE* m_out;
    uint64_t m_framesEnded = 0;
    std::vector<Sample> m_samples;
};

}  // namespace host
