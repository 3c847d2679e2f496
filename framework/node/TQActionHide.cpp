/*
 * Creates the action through the inherited init, with false as the visibility.
 */
#include "framework/node/TQActionHide.h"

#include "engine/base/CreateFunc.h"

TQActionHide* TQActionHide::create(eng::Node* node) {
    return eng::createAutoreleasedWith<TQActionHide>(&TQActionHide::init, node, false);
}
