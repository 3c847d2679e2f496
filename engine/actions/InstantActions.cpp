/*
 * Actions that do their whole work in one update() and ignore its time value. Place and RemoveSelf
 * carry a parameter from init(); the others have no state.
 */
#include "engine/actions/InstantActions.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

namespace eng {

Show* Show::create() {
    return createAutoreleased<Show>();
}

void Show::update(float) {
    getTarget()->setVisible(true);
}

ActionInstant* Show::reverse() const {
    // Defined here because the header declares Hide after Show.
    return Hide::create();
}

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}

void Hide::update(float) {
    getTarget()->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return createAutoreleased<ToggleVisibility>();
}

void ToggleVisibility::update(float) {
    // Reads the visibility when run, not when created. Two toggles in a row cancel out, so the
    // reverse is simply another toggle.
    getTarget()->setVisible(!getTarget()->isVisible());
}

Place* Place::create(const Vec2& position) {
    return createAutoreleased<Place>(position);
}

bool Place::init(const Vec2& position) {
    m_position = position;
    return true;
}

void Place::update(float) {
    getTarget()->setPosition(m_position);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    getTarget()->removeFromParentAndCleanup(m_cleanup);
}

}  // namespace eng
