/*
 * Creates the action and, when it is updated, takes the target out of its parent with cleanup.
 */
#include "framework/node/TQActionRemove.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

TQActionRemove* TQActionRemove::create() {
    return eng::createAutoreleased<TQActionRemove>();
}

void TQActionRemove::update(float) {
    getTarget()->removeFromParentAndCleanup(true);
}
