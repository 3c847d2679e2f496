#include "framework/draw/TQSpriteTile.h"

#include <GLES2/gl2.h>

#include "engine/base/InitOrDrop.h"
#include "engine/render/Texture2D.h"

TQSpriteTile* TQSpriteTile::create(const std::string& imageFile, const eng::Rect& rect) {
    return eng::initOrDrop(new TQSpriteTile(),
                           [&](TQSpriteTile& s) { return s.initWithFile(imageFile, rect); });
}

bool TQSpriteTile::initWithFile(const std::string& file, const eng::Rect& rect) {
    if (!TQSprite::initWithFile(file)) return false;
    // Repeat first: the sprite clamps a larger rectangle to a texture that does not repeat.
    getTexture()->setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
    setTextureRect(rect);
    return true;
}
