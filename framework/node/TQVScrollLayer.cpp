/*
 * Builds the vertical scroll layer, returning it only once init succeeds.
 */
#include "framework/node/TQVScrollLayer.h"

#include "engine/base/InitOrDrop.h"

TQVScrollLayer* TQVScrollLayer::create() {
    return eng::initOrDrop(new TQVScrollLayer(), [](TQVScrollLayer& layer) { return layer.init(); });
}
