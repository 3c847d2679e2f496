/*
 * Runs a callback on update(), held either as a member selector with a retained target or as a
 * std::function. update() goes through the virtual execute(), so the variants differ only in the
 * arguments they pass on. They share the base's target, but each keeps its own selector because
 * the signatures differ.
 */
#include "engine/actions/CallFunc.h"

#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"

namespace eng {

// --- CallFunc -----------------------------------------------------------------------

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    return createAutoreleased<CallFunc>(target, selector);
}

CallFunc* CallFunc::create(std::function<void()> callback) {
    return createAutoreleased<CallFunc>(std::move(callback));
}

CallFunc::~CallFunc() {
    if (m_selectorTarget) m_selectorTarget->release();
}

bool CallFunc::setSelectorTarget(Ref* target) {
    if (!target) {
        ENG_LOGE("CallFunc", "null target (%s)", getName());
        return false;
    }
    assignRetained(m_selectorTarget, target);
    return true;
}

bool CallFunc::init(Ref* target, SEL_CallFunc selector) {
    m_selector = selector;
    // The selector is tested first, so a null one fails without a log line and without retaining
    // the target.
    return selector && setSelectorTarget(target);
}

bool CallFunc::init(std::function<void()> callback) {
    m_callback = std::move(callback);
    return static_cast<bool>(m_callback);
}

void CallFunc::update(float) {
    // Each update() runs the callback again, whatever the time value; nothing here remembers an
    // earlier run.
    execute();
}

void CallFunc::execute() {
    // After a successful init() a selector comes with a non-null target, so the target is not
    // tested again.
    if (m_selector) {
        (m_selectorTarget->*m_selector)();
    } else if (m_callback) {
        m_callback();
    }
}

CallFunc* CallFunc::clone() const {
    // Both selector actions hold their own reference to the same target; a lambda is copied along
    // with its captures.
    return m_selector ? create(m_selectorTarget, m_selector) : create(m_callback);
}

// --- CallFuncN ------------------------------------------------------------------------

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    return createAutoreleased<CallFuncN>(target, selector);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return createAutoreleased<CallFuncN>(std::move(callback));
}

bool CallFuncN::init(Ref* target, SEL_CallFuncN selector) {
    // This is CallFuncN's own m_selector. The base's field stays null, so the base execute() would
    // call nothing.
    m_selector = selector;
    return selector && setSelectorTarget(target);
}

bool CallFuncN::init(std::function<void(Node*)> callback) {
    m_callback = std::move(callback);
    return static_cast<bool>(m_callback);
}

void CallFuncN::execute() {
    if (m_selector) {
        (getSelectorTarget()->*m_selector)(getTarget());
    } else if (m_callback) {
        m_callback(getTarget());
    }
}

CallFuncN* CallFuncN::clone() const {
    return m_selector ? create(getSelectorTarget(), m_selector) : create(m_callback);
}

// --- CallFuncND -------------------------------------------------------------------------

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data) {
    return createAutoreleased<CallFuncND>(target, selector, data);
}

bool CallFuncND::init(Ref* target, SEL_CallFuncND selector, void* data) {
    m_selector = selector;
    // Only the pointer is kept and clones share it, so the data must outlive the last call.
    m_data = data;
    return selector && setSelectorTarget(target);
}

void CallFuncND::execute() {
    (getSelectorTarget()->*m_selector)(getTarget(), m_data);
}

}  // namespace eng
