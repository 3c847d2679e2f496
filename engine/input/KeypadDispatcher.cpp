/*
 * Keeps a list of key handlers and sends each back or menu key to the newest one. The single
 * shared instance is made on first use. A handler that is also a Ref is retained when added and
 * released when it leaves the list, so a new path that drops entries must release them too.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/input/KeypadDelegate.h"

namespace eng {

namespace {

std::unique_ptr<KeypadDispatcher> g_instance;

Ref* asRef(KeypadDelegate* delegate) {
    return dynamic_cast<Ref*>(delegate);
}

}  // namespace

KeypadDispatcher* KeypadDispatcher::getInstance() {
    if (!g_instance) g_instance.reset(new KeypadDispatcher());
    return g_instance.get();
}

void KeypadDispatcher::destroyInstance() {
    g_instance.reset();
}

KeypadDispatcher::~KeypadDispatcher() {
    removeAllDelegates();
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    if (Ref* ref = asRef(delegate)) ref->retain();
    // The retain above comes first: when the registration holds the last reference, dropping the
    // old entry here would otherwise destroy the handler being moved to the top.
    removeDelegate(delegate);
    m_delegates.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    auto it = std::find(m_delegates.begin(), m_delegates.end(), delegate);
    if (it == m_delegates.end()) return;
    m_delegates.erase(it);
    if (Ref* ref = asRef(delegate)) ref->release();
}

void KeypadDispatcher::removeAllDelegates() {
    std::vector<KeypadDelegate*> delegates;
    // The list is emptied before the first release, so a handler whose destructor calls back finds
    // no entry and cannot disturb this loop.
    delegates.swap(m_delegates);
    for (KeypadDelegate* delegate : delegates) {
        if (Ref* ref = asRef(delegate)) ref->release();
    }
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

bool KeypadDispatcher::dispatchKey(KeypadKey key) {
    if (m_delegates.empty()) return false;
    KeypadDelegate* delegate = m_delegates.back();
    // Held through the call: the handler may close its own screen.
    Ref* ref = asRef(delegate);
    if (ref) ref->retain();
    if (key == KeypadKey::Back) {
        delegate->keyBackClicked();
    } else {
        delegate->keyMenuClicked();
    }
    if (ref) ref->release();
    return true;
}

}  // namespace eng
