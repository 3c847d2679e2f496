#pragma once

#include <string>

#include "framework/node/TQSprite.h"

// A sprite that repeats its picture over any rectangle: the texture switches to linear filtering
// and repeat wrapping in both directions. Repeating needs a picture with power-of-two sides.
class TQSpriteTile : public TQSprite {
public:
    // `rect` is in texture pixels and may be larger than the picture. Null when the picture is missing.
    static TQSpriteTile* create(const std::string& imageFile, const eng::Rect& rect);

    bool initWithFile(const std::string& file, const eng::Rect& rect) override;
    using TQSprite::initWithFile;

protected:
    TQSpriteTile() = default;
};
