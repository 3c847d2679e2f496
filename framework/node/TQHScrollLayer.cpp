/*
 * Creates the sideways scroll layer through the shared construct-then-init helper.
 */
#include "framework/node/TQHScrollLayer.h"

#include "engine/base/InitOrDrop.h"

TQHScrollLayer* TQHScrollLayer::create() {
    return eng::initOrDrop(new TQHScrollLayer(), [](TQHScrollLayer& layer) { return layer.init(); });
}
