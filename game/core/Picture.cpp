/*
 * Both makers turn a picture path into a sprite. The first asks for the placeholder texture itself
 * when the engine finds nothing, the second leaves a failed read to loadSpriteTexture.
 */
#include "game/core/Picture.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "framework/node/TQSprite.h"

eng::Sprite* Picture::create(const std::string& file) {
    if (eng::Sprite* sprite = eng::Sprite::createFromSheetOrFile(file)) return sprite;
    return eng::Sprite::createWithTexture(eng::TextureCache::getInstance()->getPlaceholderTexture());
}

TQSprite* Picture::createTQSprite(const std::string& file) {
    TQSprite* sprite = TQSprite::create();
    if (sprite) sprite->loadSpriteTexture(file, false);  // a picture that cannot be read logs once
    return sprite;
}
