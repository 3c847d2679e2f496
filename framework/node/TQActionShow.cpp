/*
 * Creates the action through the inherited init, with true as the visibility.
 */
#include "framework/node/TQActionShow.h"

#include "engine/base/CreateFunc.h"

TQActionShow* TQActionShow::create(eng::Node* node) {
    return eng::createAutoreleasedWith<TQActionShow>(&TQActionShow::init, node, true);
}
