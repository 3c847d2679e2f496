/*
 * Keeps a tag from init and writes it to the target when updated, provided convertToTQBase finds a
 * TQBase part in it.
 */
#include "framework/node/TQActionSetUserTag.h"

#include "engine/base/CreateFunc.h"
#include "framework/node/TQBase.h"

TQActionSetUserTag* TQActionSetUserTag::create(float tag) {
    return eng::createAutoreleased<TQActionSetUserTag>(tag);
}

bool TQActionSetUserTag::init(float tag) {
    m_tag = tag;
    return true;
}

void TQActionSetUserTag::update(float) {
    if (TQBase* base = TQBase::convertToTQBase(getTarget())) base->setUserTag(m_tag);
}
