#pragma once

#include "framework/node/TQScrollLayer.h"

// A scroll layer holding a column of items, dragged up and down.
class TQVScrollLayer : public TQScrollLayer {
public:
    static TQVScrollLayer* create();
    bool isHScrollbox() const override { return false; }

protected:
    TQVScrollLayer() { setDragAxis(false); }
};
