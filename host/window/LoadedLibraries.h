#pragma once

namespace host {

// Keeps every shared library loaded so far mapped until the process ends. The window's GL driver
// and its helpers are otherwise unloaded when the display closes, taking their memory with them
// unfreed: a leak checker then finds blocks it can neither name nor trace to a live pointer, and
// cannot tell them from the game's own. Call once the window, its GL context and sound are open.
void pinLoadedLibraries();

}  // namespace host
