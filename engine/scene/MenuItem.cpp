/*
 * Keeps a callback and an enabled flag for a clickable node, and tests points against its content
 * rectangle.
 */
#include "engine/scene/MenuItem.h"

#include "engine/base/CreateFunc.h"

namespace eng {

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    return createAutoreleasedWith<MenuItem>(&MenuItem::initWithTarget, target, selector);
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setTarget(target, selector);
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    m_target = target;
    m_selector = selector;
}

void MenuItem::activate() {
    // Without a target or a selector, activation does nothing.
    if (m_enabled && m_target && m_selector) (m_target->*m_selector)(this);
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    // Converting the point undoes the transforms of the item and its ancestors, so an unrotated
    // rectangle at the origin is enough.
    return Rect(0.f, 0.f, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

}  // namespace eng
