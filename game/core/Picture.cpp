#include "game/core/Picture.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

eng::Sprite* Picture::create(const std::string& file) {
    if (eng::Sprite* sprite = eng::Sprite::create(file)) return sprite;
    return eng::Sprite::createWithTexture(eng::TextureCache::getInstance()->getPlaceholderTexture());
}
