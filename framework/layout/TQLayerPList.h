#pragma once

#include <string>

#include "framework/layout/TQNodePList.h"
#include "framework/node/TQLayer.h"

// A layer with named sub-sprites, read from a plist: the top level's attributes describe the layer
// (it has no picture), "subSprite" its children and "rects" its named rectangles.
class TQLayerPList : public TQLayer, public TQNodePList {
public:
    // The layer (autoreleased), or null when it cannot be initialised. A plist that cannot be read
    // gives an empty layer and a log line.
    static TQLayerPList* create(const std::string& path, bool lazy);

    eng::Node* getNodeInstance() override { return this; }
    // Removes all children, then builds the plist's.
    virtual bool initFromPListFile(const std::string& path, bool lazy);

protected:
    TQLayerPList() = default;
};
