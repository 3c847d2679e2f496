#pragma once

#include <string>

namespace eng {
class GLContext;
}

namespace host {

// Draws the running scene once more into the context's framebuffer, without stepping time or
// presenting, and saves what it drew as a PNG. False (one log line) when it cannot be written.
bool saveScreenshot(eng::GLContext& context, const std::string& path);

}  // namespace host
