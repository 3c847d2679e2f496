#pragma once

#include <cstdint>

namespace eng {

// Intrusive reference count shared by every engine object.
// A new object starts with one reference held by its creator; `create` functions
// hand that reference to the autorelease pool, which drops it after the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();              // deletes the object when the count reaches zero
    Ref* autorelease();          // released when the current pool is drained
    int getReferenceCount() const { return m_referenceCount; }

    // Debug bookkeeping: objects alive right now (all Refs of the process).
    static int liveObjectCount();

protected:
    Ref();

private:
    int m_referenceCount = 1;
};

// Retains `next`, releases `current`, and stores `next` in `current`.
template <typename T>
void assignRetained(T*& current, T* next) {
    if (current == next) return;
    if (next) next->retain();
    if (current) current->release();
    current = next;
}

}  // namespace eng
