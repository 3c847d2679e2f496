#pragma once

namespace eng {

// Column-major 4x4 matrix, laid out as GL uniforms expect.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Maps the box [left, right] x [bottom, top] x [-1024, 1024] onto clip space.
    static Mat4 ortho(float left, float right, float bottom, float top) {
        Mat4 r;
        r.m[0] = 2.f / (right - left);
        r.m[5] = 2.f / (top - bottom);
        r.m[10] = -1.f / 1024.f;
        r.m[12] = -(right + left) / (right - left);
        r.m[13] = -(top + bottom) / (top - bottom);
        return r;
    }
};

}  // namespace eng
