#pragma once

#include "engine/input/KeypadDelegate.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace eng {

// A node that can take touches and the device keys. Window-sized by default and positioned by its
// bottom-left corner. Touch and keypad handling are switched on with setTouchEnabled and
// setKeypadEnabled; the layer registers on entering the scene and unregisters on leaving it.
class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate, public KeypadDelegate {
public:
    // OneByOne: targeted (priority, swallowing); AllAtOnce: standard (all touches of an event).
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();
    Layer() = default;
    bool init() override;

    // --- Touches (changes while running re-register at once) ---
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    void setTouchPriority(int priority);  // lower values are asked first
    int getTouchPriority() const { return m_touchPriority; }
    void setSwallowsTouches(bool swallows);  // one-by-one mode only
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    // Registers with the touch dispatcher in the current mode; override to register differently.
    virtual void registerWithTouchDispatcher();

    // --- Device keys ---
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    void onEnter() override;
    void onExit() override;

private:
    void reregisterTouches();
    void unregisterTouches();

    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_swallowsTouches = true;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
};

}  // namespace eng
