/*
 * Builds a frame animation from numbered pictures and plays it on the sprite in either direction,
 * once or for ever. initAni must run before playAni(bool, bool, bool), which only logs a warning
 * when m_animation is null; the overload taking an action does not need it. Both overloads go
 * through stopAni first and run their action under kAniActionTag, by which the next stop finds it.
 */
#include "framework/node/TQSpriteAni.h"

#include <vector>

#include "app/utils/TQUtils.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

TQSpriteAni* TQSpriteAni::create(const std::string& file) {
    // The first frame from the sheet the others come from, so the sprite keeps one texture.
    return eng::initOrDrop(new TQSpriteAni(), [&](TQSpriteAni& s) { return s.initFromSheetOrFile(file); });
}

TQSpriteAni::~TQSpriteAni() {
    if (m_animation) m_animation->release();
}

void TQSpriteAni::initAni(const std::string& prefix, int count, float delayPerUnit, unsigned loops,
                          bool restoreOriginalFrame, int startIndex, int digits) {
    // Stops every action on the sprite, not just the tagged animation, so a running fade ends here
    // too.
    stopAllActions();
    if (m_animation) {
        m_animation->release();
        m_animation = nullptr;
    }
    std::vector<eng::SpriteFrame*> frames;
    char** files = TQUtils::createFileList(prefix.c_str(), count, startIndex, digits);
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::SpriteFrameCache* sheets = eng::SpriteFrameCache::getInstance();
    for (int i = 0; files && i < count; ++i) {
        // Frames a loaded sheet holds come from the sheet, so they batch with what is drawn beside them.
        if (sheets->hasSpriteFrame(files[i])) {
            frames.push_back(sheets->spriteFrameByName(files[i]));
            continue;
        }
        eng::Texture2D* texture = cache->addImage(files[i]);
        // A skipped picture shortens the animation instead of leaving a gap: with count 4 and one
        // unreadable file, three frames play.
        if (!texture) continue;
        const eng::Rect whole(0.f, 0.f, static_cast<float>(texture->getPixelsWide()),
                              static_cast<float>(texture->getPixelsHigh()));
        frames.push_back(eng::SpriteFrame::createWithTexture(texture, whole));
    }
    TQUtils::deleteFileList(files, count);
    m_animation = eng::Animation::createWithSpriteFrames(frames, delayPerUnit, loops);
    if (!m_animation) return;
    m_animation->setRestoreOriginalFrame(restoreOriginalFrame);
    // Keeps the animation for later playAni calls; the next initAni or the destructor gives this
    // reference back.
    m_animation->retain();
}

void TQSpriteAni::playAni(bool loopForever, bool restore, bool reverse) {
    stopAni(restore);
    eng::Animate* animate = m_animation ? eng::Animate::create(m_animation) : nullptr;
    if (!animate) {
        ENG_LOGW("TQSpriteAni", "playAni: no frames prepared (%s)", getSpriteFileName().c_str());
        return;
    }
    eng::ActionInterval* once = reverse ? animate->reverse() : animate;
    if (!once) return;
    eng::Action* action = loopForever ? static_cast<eng::Action*>(eng::RepeatForever::create(once)) : once;
    // The tag goes on the outermost action, the one handed to runAction, so stopActionByTag ends
    // the repeat and not just one round.
    action->setTag(kAniActionTag);
    runAction(action);
}

void TQSpriteAni::playAni(eng::Action* action, bool restore) {
    stopAni(restore);
    if (!action) return;
    action->setTag(kAniActionTag);
    runAction(action);
}

void TQSpriteAni::stopAni(bool restore) {
    stopActionByTag(kAniActionTag);
    if (restore) restoreToOriginalFrame();
}

// Keeps the anchor point and the remembered look, as every load of the sprite does.
void TQSpriteAni::restoreToOriginalFrame() {
    // The overload with a file name is needed: the sprite still counts as loaded during an
    // animation, so loadSpriteTexture(bool) alone would do nothing.
    loadSpriteTexture(getSpriteFileName(), false);
}
