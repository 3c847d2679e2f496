/*
 * Shadows a handful of GL settings in one file-wide record and calls GL only when a requested
 * value differs from the recorded one. Each setter compares, stores the new value and then issues
 * the call. An unknown marker stands for state not yet set through here, so a first request after
 * start-up or invalidate() reaches GL. The record has no lock, so calls belong on the thread that
 * holds the GL context.
 */
#include "engine/render/GLStateCache.h"

#include <GLES2/gl2.h>

namespace eng {

namespace {

constexpr unsigned kUnits = 8;
constexpr unsigned kUnknown = 0xffffffffu;

struct State {
    unsigned program = kUnknown;
    unsigned activeUnit = kUnknown;
    unsigned textures[kUnits] = {kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown};
    BlendFunc blend{kUnknown, kUnknown};
    int blendEnabled = -1;
    unsigned blendEquation = kUnknown;
    uint32_t attribs = kUnknown;
    int scissorEnabled = -1;
    int scissorBox[4] = {-1, -1, -1, -1};
};

State g_state;

}  // namespace

void GLStateCache::useProgram(unsigned program) {
    if (g_state.program == program) return;
    g_state.program = program;
    glUseProgram(program);
}

void GLStateCache::bindTexture(unsigned unit, unsigned texture) {
    if (unit >= kUnits) return;
    if (g_state.textures[unit] == texture) return;
    g_state.textures[unit] = texture;
    // glBindTexture acts on whichever unit is active, so the unit has to be switched before the
    // bind.
    activeTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GLStateCache::activeTexture(unsigned unit) {
    if (unit >= kUnits || g_state.activeUnit == unit) return;
    g_state.activeUnit = unit;
    glActiveTexture(GL_TEXTURE0 + unit);
}

void GLStateCache::deleteTexture(unsigned texture) {
    // One texture can be recorded in several units at once, so the search does not stop at the
    // first match.
    for (unsigned& bound : g_state.textures) {
        if (bound == texture) bound = kUnknown;
    }
    glDeleteTextures(1, &texture);
}

void GLStateCache::deleteProgram(unsigned program) {
    if (g_state.program == program) g_state.program = kUnknown;
    glDeleteProgram(program);
}

void GLStateCache::blendFunc(BlendFunc blend) {
    bool enabled = !(blend.src == GL_ONE && blend.dst == GL_ZERO);
    if (g_state.blendEnabled != static_cast<int>(enabled)) {
        g_state.blendEnabled = enabled;
        enabled ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }
    // The factors have no effect while blending is off, so the recorded pair is left alone then.
    // Going from one blend to ONE/ZERO and back to the same blend costs a disable and an enable,
    // with no second glBlendFunc.
    if (enabled && g_state.blend != blend) {
        g_state.blend = blend;
        glBlendFunc(blend.src, blend.dst);
    }
}

void GLStateCache::blendEquation(unsigned mode) {
    if (g_state.blendEquation == mode) return;
    g_state.blendEquation = mode;
    glBlendEquation(mode);
}

void GLStateCache::enableVertexAttribs(uint32_t mask) {
    if (g_state.attribs == mask) return;
    for (unsigned i = 0; i < 3; ++i) {
        bool want = mask & (1u << i);
        // From the unknown state all three arrays are set explicitly, on or off. After that only
        // changed bits reach GL: going from mask 7 to mask 3 disables array 2 and nothing else.
        bool had = g_state.attribs != kUnknown && (g_state.attribs & (1u << i));
        if (g_state.attribs != kUnknown && want == had) continue;
        want ? glEnableVertexAttribArray(i) : glDisableVertexAttribArray(i);
    }
    g_state.attribs = mask;
}

void GLStateCache::enableScissor(bool enabled) {
    if (g_state.scissorEnabled == static_cast<int>(enabled)) return;
    g_state.scissorEnabled = enabled;
    enabled ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
}

void GLStateCache::scissor(int x, int y, int width, int height) {
    int* box = g_state.scissorBox;
    if (box[0] == x && box[1] == y && box[2] == width && box[3] == height) return;
    box[0] = x;
    box[1] = y;
    box[2] = width;
    box[3] = height;
    glScissor(x, y, width, height);
}

void GLStateCache::invalidate() { g_state = State{}; }

}  // namespace eng
