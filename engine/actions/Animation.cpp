/*
 * Fills and owns the frame list of an animation. The ways to add a frame all end in
 * addSpriteFrame(), which takes one reference per entry; the destructor gives those references
 * back.
 */
#include "engine/actions/Animation.h"

#include "engine/base/InitOrDrop.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

Animation* Animation::create() {
    return initOrDrop(new Animation(), [](Animation&) { return true; });
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : m_frames) frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Skipping null here means the list holds no null entry, so the destructor can release without
    // a test.
    if (!frame) return;
    // One reference per entry: a frame added twice is retained twice and later released twice.
    frame->retain();
    m_frames.push_back(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (texture) addSpriteFrameWithTexture(texture, Rect({}, texture->getContentSize()));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

}  // namespace eng
