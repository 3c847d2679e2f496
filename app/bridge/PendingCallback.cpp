#include "app/bridge/PendingCallback.h"

PendingCallback& PendingCallback::shared() {
    static PendingCallback pending;
    return pending;
}

void PendingCallback::set(eng::Ref* target, SEL_HostCallback selector) {
    eng::assignRetained(m_target, target);
    m_selector = target ? selector : nullptr;
}

bool PendingCallback::deliver(int tag, const std::string& value) {
    if (!hasTarget()) return false;
    // The handler may ask the host again and so replace this target; keep it alive meanwhile.
    eng::Ref* target = m_target;
    target->retain();
    (target->*m_selector)(tag, value.c_str());
    target->release();
    return true;
}
