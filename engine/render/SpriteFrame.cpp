/*
 * Builds autoreleased frames through one full factory: the shorter forms load the texture or fill
 * in an unrotated, untrimmed frame and pass it on. A frame keeps its own reference to its texture,
 * exchanged in setTexture() and released in the destructor.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance()->addImage(textureFile), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, {}, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    // create() hands over the result of addImage() unchecked, so a null texture from there becomes
    // a null frame here.
    if (!texture) {
        ENG_LOGE("SpriteFrame", "no texture for the frame (null)");
        return nullptr;
    }
    auto* frame = new SpriteFrame();
    frame->setTexture(texture);
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_originalSize = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (m_texture) m_texture->release();
}

void SpriteFrame::setTexture(Texture2D* texture) { assignRetained(m_texture, texture); }

}  // namespace eng
