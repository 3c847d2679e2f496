#pragma once

#include <string>

#include "framework/layout/TQNodePList.h"
#include "framework/node/TQSprite.h"

// A picture with named sub-sprites, read from a plist: the top level's "filename" and attributes
// describe the sprite itself, "subSprite" its children and "rects" its named rectangles.
class TQSpritePList : public TQSprite, public TQNodePList {
public:
    // The sprite (autoreleased), or null when it cannot be initialised. A plist that cannot be read
    // gives a placeholder sprite without sub-sprites and a log line. `lazy` shows placeholders and
    // only remembers the pictures, for a later loadVisibleSpriteTexture.
    static TQSpritePList* create(const std::string& path, bool lazy);

    eng::Node* getNodeInstance() override { return this; }
    // Replaces the children and names by those of the plist.
    virtual bool initFromPListFile(const std::string& path, bool lazy);
    // The sprite's own picture first, then the visible sub-sprites'.
    void loadVisibleSpriteTexture(bool async) override;

protected:
    TQSpritePList() = default;
};
