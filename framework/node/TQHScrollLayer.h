#pragma once

#include "framework/node/TQScrollLayer.h"

// A scroll layer holding a row of items, dragged sideways.
class TQHScrollLayer : public TQScrollLayer {
public:
    static TQHScrollLayer* create();
    bool isHScrollbox() const override { return true; }

protected:
    TQHScrollLayer() { setDragAxis(true); }
};
