#pragma once

namespace eng::shaders {

// Textured quads tinted by the vertex colour (sprites, labels, particles).
extern const char* const kPositionTextureColorVert;
extern const char* const kPositionTextureColorFrag;
// Untextured quads in the vertex colour (colour and gradient layers).
extern const char* const kPositionColorVert;
extern const char* const kPositionColorFrag;

}  // namespace eng::shaders
