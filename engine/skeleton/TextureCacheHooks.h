#pragma once

namespace eng {

// Wires the skeleton runtime to the engine: a page picture is the texture cache's texture
// under the page path as a key, else the file loaded by the cache (else the magenta
// placeholder; the cache logs the path once), and files are read through the file
// utilities' search paths. A program with textures of its own sets its own hooks.
void installTextureCacheHooks();

}  // namespace eng
