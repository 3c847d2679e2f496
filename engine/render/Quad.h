#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"

namespace eng {

// One vertex of a textured, coloured quad, in world (design) coordinates.
struct V3F_C4B_T2F {
    float x = 0.f, y = 0.f, z = 0.f;
    Color4B color;
    float u = 0.f, v = 0.f;
};

// Corners top-left, bottom-left, top-right, bottom-right (a triangle strip's order).
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl, bl, tr, br;
};

// Moves a quad's corners through a transform (node space to world space).
inline void transformQuad(const AffineTransform& t, V3F_C4B_T2F_Quad& quad) {
    for (V3F_C4B_T2F* v : {&quad.tl, &quad.bl, &quad.tr, &quad.br}) {
        float x = v->x, y = v->y;
        v->x = t.a * x + t.c * y + t.tx;
        v->y = t.b * x + t.d * y + t.ty;
    }
}

}  // namespace eng
