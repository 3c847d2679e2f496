#include "engine/base/Ref.h"

#include <atomic>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
// Atomic: image-decoding workers may create and drop Refs off the main thread.
std::atomic<int> g_liveObjects{0};
}  // namespace

Ref::Ref() { ++g_liveObjects; }

Ref::~Ref() { --g_liveObjects; }

void Ref::retain() { ++m_referenceCount; }

void Ref::release() {
    if (m_referenceCount <= 0) {
        log(LogLevel::Error, "Ref", "release below zero (%p)", static_cast<void*>(this));
        return;
    }
    if (--m_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().addObject(this);
    return this;
}

int Ref::liveObjectCount() { return g_liveObjects.load(); }

}  // namespace eng
