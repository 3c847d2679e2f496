#pragma once

#include <cstdint>

#include "engine/base/Color.h"

namespace eng {

// Remembers the GL state the engine sets so redundant calls are skipped. Everything
// that binds programs or textures or changes blending goes through here; code that
// calls GL directly must put the state back or call invalidate().
class GLStateCache {
public:
    static void useProgram(unsigned program);
    static void bindTexture(unsigned unit, unsigned texture);
    // Makes `unit` the active one; code that bound another unit puts 0 back with this.
    static void activeTexture(unsigned unit);
    // Forgets a deleted texture or program so a recycled name is bound again.
    static void deleteTexture(unsigned texture);
    static void deleteProgram(unsigned program);
    // ONE/ZERO switches blending off.
    static void blendFunc(BlendFunc blend);
    // GL_FUNC_ADD (the engine's), GL_FUNC_SUBTRACT or GL_FUNC_REVERSE_SUBTRACT.
    static void blendEquation(unsigned mode);
    // Attribute arrays 0..2 (position, colour, texture coordinate) by bit.
    static void enableVertexAttribs(uint32_t mask);
    static void enableScissor(bool enabled);
    static void scissor(int x, int y, int width, int height);
    // After a new context or foreign GL calls.
    static void invalidate();
};

}  // namespace eng
