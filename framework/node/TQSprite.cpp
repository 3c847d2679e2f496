/*
 * Creates a picture from a loaded sheet or from its own file, shows a placeholder while it is
 * unloaded, and swaps textures on the live sprite. Suffix swaps and file loads end in
 * loadSpriteTexture(bool), where m_loaded, m_frameBased and m_fileName select a sheet frame, an
 * asynchronous request or a direct load. Showing a new picture initialises the base sprite again,
 * so the anchor is read first and put back afterwards with m_opacity2 and m_color2. Cloning picks
 * a factory from the same three members.
 */
#include "framework/node/TQSprite.h"

#include "app/utils/TQUtils.h"
#include "engine/base/InitOrDrop.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr const char* kPlaceholderFile = "base/none.png";

bool isWholeFileSuffix(const std::string& suffix) {
    return !suffix.empty() && suffix[0] == '|';
}

}  // namespace

// --- Creation ---------------------------------------------------------------------------------

TQSprite* TQSprite::create() {
    return eng::initOrDrop(new TQSprite(), [](TQSprite& s) { return s.init(); });
}

// A picture a loaded sheet holds comes from the sheet: the same size and look, and the screen's
// pictures share one texture (and draw call).
TQSprite* TQSprite::create(const std::string& file) {
    return eng::initOrDrop(new TQSprite(), [&](TQSprite& s) { return s.initFromSheetOrFile(file); });
}

bool TQSprite::initFromSheetOrFile(const std::string& file) {
    if (!eng::SpriteFrameCache::getInstance()->hasSpriteFrame(file)) return initWithFile(file);
    m_frameBased = true;
    m_loaded = true;
    if (!initWithSpriteFrameName(file)) return false;
    resetSelectedFramePos();
    return true;
}

TQSprite* TQSprite::createWithSpriteFrame(eng::SpriteFrame* frame) {
    return eng::initOrDrop(new TQSprite(), [&](TQSprite& s) { return s.initWithSpriteFrame(frame); });
}

TQSprite* TQSprite::createWithSpriteFrameName(const std::string& frameName) {
    return eng::initOrDrop(new TQSprite(), [&](TQSprite& s) { return s.initWithSpriteFrameName(frameName); });
}

TQSprite* TQSprite::createWithSpriteFrame() {
    TQSprite* sprite = create();
    if (sprite) sprite->m_frameBased = true;
    return sprite;
}

TQSprite* TQSprite::spriteWithoutLoad(const std::string& file) {
    return eng::initOrDrop(new TQSprite(), [&](TQSprite& s) {
        if (!s.init()) return false;
        s.m_fileName = file;
        // Needed because m_loaded starts true: without this switch to the placeholder a later
        // loadSpriteTexture(bool) would return at once.
        s.loadLazySpriteTexture();
        return true;
    });
}

bool TQSprite::initWithFile(const std::string& file) {
    m_fileName = file;
    m_loaded = true;
    if (!Sprite::initWithFile(file)) return false;
    resetSelectedFramePos();
    return true;
}

bool TQSprite::initWithFile(const std::string& file, const eng::Rect& rect) {
    m_fileName = file;
    m_loaded = true;
    if (!Sprite::initWithFile(file, rect)) return false;
    resetSelectedFramePos();
    return true;
}

bool TQSprite::initWithSpriteFrame(eng::SpriteFrame* frame) {
    m_frameBased = true;
    m_loaded = true;
    return Sprite::initWithSpriteFrame(frame);
}

bool TQSprite::initWithSpriteFrameName(const std::string& frameName) {
    m_fileName = frameName;
    return Sprite::initWithSpriteFrameName(frameName);
}

// --- Loading --------------------------------------------------------------------------------------

void TQSprite::showTexture(eng::Texture2D* texture) {
    const eng::Vec2 anchor = getAnchorPoint();
    // A picture that cannot be read shows the cache's visible placeholder (the cache logged the path).
    initWithTexture(texture ? texture : eng::TextureCache::getInstance()->getPlaceholderTexture());
    applyRememberedLook(anchor);
}

void TQSprite::showFrameName() {
    // Layout sheets hold the pictures a document names; a swap to any other picture loads its file.
    if (!eng::SpriteFrameCache::getInstance()->hasSpriteFrame(m_fileName)) {
        // Cleared so that later loads may take the asynchronous path; loadSpriteTexture(bool) sets
        // it again once a sheet holds the name.
        m_frameBased = false;
        showTexture(eng::TextureCache::getInstance()->addImage(m_fileName));
        return;
    }
    const eng::Vec2 anchor = getAnchorPoint();
    if (!Sprite::initWithSpriteFrameName(m_fileName)) {
        showTexture(nullptr);
        return;
    }
    applyRememberedLook(anchor);
}

// Takes the opacity from m_opacity2, not from the node: if a fade has reached 100 while 255 is
// remembered, a texture swap puts the sprite back to 255 until something sets the opacity again.
void TQSprite::applyRememberedLook(const eng::Vec2& anchor) {
    setAnchorPoint(anchor);
    setOpacity(m_opacity2);
    setColor(m_color2);
    resetSelectedFramePos();
}

// Leaves m_fileName, m_opacity2 and m_color2 alone, since the next real load takes its picture and
// look from them.
void TQSprite::loadLazySpriteTexture() {
    const eng::Vec2 anchor = getAnchorPoint();
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::Texture2D* placeholder = cache->addImage(kPlaceholderFile);
    initWithTexture(placeholder ? placeholder : cache->getPlaceholderTexture());
    setAnchorPoint(anchor);
    m_loaded = false;
}

void TQSprite::loadSpriteTexture(bool async) {
    if (m_loaded) return;
    // Set before the request goes out: a second call while the texture is on its way returns
    // above, and onAsyncTexture drops a texture that arrives with the flag cleared.
    m_loaded = true;
    // A picture a loaded sheet holds is drawn from the sheet, also after a swap to a file no
    // sheet holds: one texture for a screen's pictures keeps them in one draw call.
    if (!m_frameBased && eng::SpriteFrameCache::getInstance()->hasSpriteFrame(m_fileName)) m_frameBased = true;
    if (m_frameBased) {
        showFrameName();
    } else if (async) {
        eng::TextureCache::getInstance()->addImageAsync(m_fileName, this,
                                                        callfuncO_selector(TQSprite::onAsyncTexture));
    } else {
        showTexture(eng::TextureCache::getInstance()->addImage(m_fileName));
    }
}

void TQSprite::onAsyncTexture(eng::Ref* arrived) {
    auto* texture = static_cast<eng::Texture2D*>(arrived);
    // None arrived: the placeholder stays. Unloaded or asked for another file since: too late.
    if (!texture || !m_loaded || m_frameBased) return;
    // The cache must give this very texture for the current name. If a.png was requested and the
    // sprite was then swapped to b.png, the late a.png is not the entry for b.png and is dropped,
    // so it cannot replace the newer picture.
    if (eng::TextureCache::getInstance()->textureForKey(m_fileName) != texture) return;
    showTexture(texture);
}

void TQSprite::loadSpriteTexture(const std::string& file, bool async) {
    m_fileName = file;
    // Clearing the flag gets past the early return in the other overload, so even the same file
    // name is loaded again; TQSpriteAni restores its picture this way.
    m_loaded = false;
    loadSpriteTexture(async);
}

void TQSprite::unloadSpriteTexture() {
    if (m_loaded) loadLazySpriteTexture();
}

// A name equal to the current one still goes through while the sprite is unloaded, so the swap
// then loads it. An empty name keeps the present picture.
void TQSprite::swapToFile(const std::string& file, bool async) {
    if (file.empty() || (file == m_fileName && m_loaded)) return;
    loadSpriteTexture(file, async);
}

void TQSprite::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& file, bool async) {
    if (isWholeFileSuffix(suffix)) {
        swapToFile(file, async);
    } else if (!m_fileName.empty()) {
        swapToFile(TQUtils::addFileSuffix(m_fileName, suffix, file), async);
    }
}

void TQSprite::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    if (isWholeFileSuffix(suffix)) {
        swapToFile(getNormalFileName(), async);
    } else if (!m_fileName.empty()) {
        swapToFile(TQUtils::removeFileSuffix(m_fileName, suffix), async);
    }
}

// --- Look and geometry ------------------------------------------------------------------------------

void TQSprite::setOpacity2(uint8_t opacity) {
    m_opacity2 = opacity;
    if (m_loaded) setOpacity(opacity);
}

void TQSprite::setColor2(const eng::Color3B& color) {
    m_color2 = color;
    if (m_loaded) setColor(color);
}

eng::Size TQSprite::getContentScaleSize() {
    const eng::Size& size = getContentSize();
    return {size.width * getScale(), size.height * getScale()};
}

eng::Rect TQSprite::getContentRectInWorld() {
    return nodeToWorldTransform().apply(getContentRectNotTransform());
}

eng::Rect TQSprite::getContentRectNotTransform() {
    return eng::Rect({}, getContentSize());
}

// Both swaps pass async as false, so a file is loaded here and not awaited through a callback.
// Children are told to recurse too, whether or not this sprite has a disabled look of its own.
void TQSprite::setEnabled(bool enabled, bool recursive) {
    setEnabledFlag(enabled);
    if (hasDisabledSuffix()) {
        if (enabled) {
            loadSpriteTextureRemoveSuffix(getDisabledSpriteSuffix(), false);
        } else {
            loadSpriteTextureAddSuffix(getDisabledSpriteSuffix(), getDisabledSpriteFile(), false);
        }
    }
    if (recursive) forEachTQChild([enabled](TQBase* child) { child->setEnabled(enabled, true); });
}

// --- Cloning --------------------------------------------------------------------------------------------

TQBase* TQSprite::clone(bool withEvents, bool) {
    TQSprite* copy = nullptr;
    if (m_frameBased) {
        copy = m_fileName.empty() ? createWithSpriteFrame(displayFrame())
                                  : createWithSpriteFrameName(m_fileName);
    } else if (!m_loaded) {
        // Keeps the copy lazy as well: it shows the placeholder and remembers the name, so cloning
        // loads no real picture.
        copy = spriteWithoutLoad(m_fileName);
    } else {
        copy = m_fileName.empty() ? create() : create(m_fileName);
    }
    if (!copy) return nullptr;
    copyProperties(this, copy, withEvents);
    // Written directly, because the shown opacity may differ from the remembered one: cloned
    // during a fade with 255 remembered and 100 showing, the copy shows 100 and keeps 255 for its
    // next load.
    copy->m_opacity2 = m_opacity2;
    copy->setOpacity(getOpacity());
    copy->setColor2(m_color2);
    copy->setBlendFunc(getBlendFunc());
    return copy;
}

// --- Scene and touches ---------------------------------------------------------------------------------

void TQSprite::onEnter() {
    doOnEnter();
    if (isAutoRegisterTouchDelegate()) addTouchDelegate();
    Sprite::onEnter();
}

void TQSprite::onExit() {
    doOnExit();
    // m_registered records what addTouchDelegate really did, as clickAble and the other switches
    // may have changed since; a sprite that was not registered skips the removal.
    if (isAutoRegisterTouchDelegate() && m_registered) {
        eng::TouchDispatcher::getInstance()->removeDelegate(this);
        m_registered = false;
    }
    Sprite::onExit();
}

void TQSprite::addTouchDelegate() {
    eng::TouchDispatcher* dispatcher = eng::TouchDispatcher::getInstance();
    // The two checks are independent: a sprite that both clicks and pinches is added as a targeted
    // and as a standard delegate, and one with no switch set is not added at all.
    if (clickAble || moveAble) {
        dispatcher->addTargetedDelegate(this, touchPriority, touchSwallowsTouches);
        m_registered = true;
    }
    if (scaleAble || rotateAble) {
        dispatcher->addStandardDelegate(this, touchPriority);
        m_registered = true;
    }
}
