#pragma once

// The headless GL context the render benchmarks draw into, one for the whole program.

#include <memory>

#include "engine/platform/headless/HeadlessGLContext.h"

inline constexpr int kBenchWidth = 1024;
inline constexpr int kBenchHeight = 768;

// Null when no off-screen context can be made.
inline eng::HeadlessGLContext* benchContext() {
    static std::unique_ptr<eng::HeadlessGLContext> shared =
        eng::HeadlessGLContext::create(kBenchWidth, kBenchHeight);
    return shared.get();
}
