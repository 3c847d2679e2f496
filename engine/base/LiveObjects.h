#pragma once

namespace eng {

// The shutdown check: logs one warning with the number of engine objects still alive
// (call it last, after the director and every cache are gone) and returns that number.
int reportLiveObjects(const char* when);

}  // namespace eng
