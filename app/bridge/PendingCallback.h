#pragma once

#include <string>

#include "app/bridge/HostCallback.h"

// The game object waiting for a host answer (main thread only). Every callback-style call
// replaces it; a call without a target clears it, so a later answer to an earlier question
// is dropped. The target is retained while it waits, so an answer never reaches a freed object.
class PendingCallback {
public:
    static PendingCallback& shared();

    void set(eng::Ref* target, SEL_HostCallback selector);
    void clear() { set(nullptr, nullptr); }
    bool hasTarget() const { return m_target && m_selector; }

    // Calls target->*selector(tag, value); false when nothing waits. The target stays pending.
    bool deliver(int tag, const std::string& value);

private:
    eng::Ref* m_target = nullptr;
    SEL_HostCallback m_selector = nullptr;
};
