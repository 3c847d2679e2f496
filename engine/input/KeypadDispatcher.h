#pragma once

#include <vector>

namespace eng {

class KeypadDelegate;

enum class KeypadKey { Back, Menu };

// Delivers the back and menu keys to the handler registered last: the screen on top (an overlay's
// toolbar registers after its scene's), so one key press never acts on two screens at once.
// Handlers that are Refs are retained while registered.
class KeypadDispatcher {
public:
    static KeypadDispatcher* getInstance();
    static void destroyInstance();
    ~KeypadDispatcher();

    // Adding a registered handler again moves it to the top.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;

    // Host entry point; false when no handler is registered.
    bool dispatchKey(KeypadKey key);

private:
    KeypadDispatcher() = default;

    std::vector<KeypadDelegate*> m_delegates;  // oldest first
};

}  // namespace eng
