#pragma once

#include "engine/base/Ref.h"

// How a host answer reaches a game object: target->*selector(tag, value) on the main thread.
using SEL_HostCallback = void (eng::Ref::*)(int tag, const char* value);

#define hostcallback_selector(X) static_cast<SEL_HostCallback>(&X)
