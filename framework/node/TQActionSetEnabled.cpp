/*
 * Keeps two flags from init and passes them to setEnabled on the target when updated.
 * convertToTQBase gives null for a node that is neither a TQSprite nor a TQLayer, which is then
 * skipped.
 */
#include "framework/node/TQActionSetEnabled.h"

#include "engine/base/CreateFunc.h"
#include "framework/node/TQBase.h"

TQActionSetEnabled* TQActionSetEnabled::create(bool enabled, bool recursive) {
    return eng::createAutoreleased<TQActionSetEnabled>(enabled, recursive);
}

bool TQActionSetEnabled::init(bool enabled, bool recursive) {
    m_enabled = enabled;
    m_recursive = recursive;
    return true;
}

void TQActionSetEnabled::update(float) {
    if (TQBase* base = TQBase::convertToTQBase(getTarget())) base->setEnabled(m_enabled, m_recursive);
}
