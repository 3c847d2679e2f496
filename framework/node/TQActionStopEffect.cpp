/*
 * Keeps a sound id from init and hands it to TQUtils::stopEffect on update; the target node plays
 * no part in it.
 */
#include "framework/node/TQActionStopEffect.h"

#include "app/utils/TQUtils.h"
#include "engine/base/CreateFunc.h"

TQActionStopEffect* TQActionStopEffect::create(unsigned soundId) {
    return eng::createAutoreleased<TQActionStopEffect>(soundId);
}

bool TQActionStopEffect::init(unsigned soundId) {
    m_soundId = soundId;
    return true;
}

void TQActionStopEffect::update(float) {
    TQUtils::stopEffect(m_soundId);
}
