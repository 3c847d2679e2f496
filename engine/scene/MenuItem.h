#pragma once

#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

namespace eng {

// A button inside a Menu: the menu selects it while a finger is on it and activates it when the
// finger lifts over it, which calls target->selector(item). Disabled items take no touches.
class MenuItem : public Node {
public:
    static MenuItem* create(Ref* target = nullptr, SEL_MenuHandler selector = nullptr);
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);
    // Target and selector are kept as plain references: the target owns the menu, not the reverse.
    void setTarget(Ref* target, SEL_MenuHandler selector);

    // Calls the handler (when enabled).
    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Whether a world point lies on the item (its content rectangle, edges included).
    bool containsWorldPoint(const Vec2& worldPoint) const;

private:
    Ref* m_target = nullptr;
    SEL_MenuHandler m_selector = nullptr;
    bool m_selected = false;
    bool m_enabled = true;
};

}  // namespace eng
