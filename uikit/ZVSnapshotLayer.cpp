/*
 * Shows a captured picture in a frame sized to the picture's proportions, with buttons placed
 * around it. The snapShow variants capture a texture and pass it to show, which loads the frame,
 * lays everything out and then either plays the flash or turns the controls on at once. Clicks go
 * through onButtonStep to the owner's handler. The frame sprite's texture doubles as the sign that
 * its picture is loaded: show fills it and hide clears it. setControlVisibleEnabled switches
 * picture, frame and buttons together, both around the flash and on hiding.
 */
#include "uikit/ZVSnapshotLayer.h"

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/node/TQSprite.h"

namespace {

const char* kTag = "ZVSnapshotLayer";

constexpr float kFlashScale = 5.f;
constexpr float kFlashFade = 0.25f;          // s
constexpr float kControlsAfterFlash = 0.3f;  // s after the fade
// The frame is made this much shorter than the photo's exact proportions.
constexpr float kPortraitFrameShortening = 15.f;
constexpr float kLandscapeFrameShortening = 20.f;
constexpr float kPortraitPhotoScale = 0.8f;     // of the visible width
constexpr float kLandscapePhotoScale = 0.775f;  // of the visible height

}  // namespace

ZVSnapshotLayer* ZVSnapshotLayer::create() {
    return eng::initOrDrop(new ZVSnapshotLayer(), [](ZVSnapshotLayer& layer) { return layer.init(); });
}

bool ZVSnapshotLayer::init() {
    if (!TQLayer::init()) return false;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    clickAble = true;
    noClickMoveEffect();
    touchSwallowsTouches = true;
    touchPriority = kTouchPriority;
    setCustomizeTouchRect(eng::Rect(0, 0, window.width, window.height), false);
    // Starts hidden and disabled; show makes the layer visible, and setControlVisibleEnabled turns
    // its controls on.
    setVisible(false);
    setEnabled(false, true);

    // Its picture (a screen's worth) is loaded only while a photo shows.
    m_frame = eng::Sprite::create();
    addChild(m_frame);
    m_photo = eng::Sprite::create();
    addChild(m_photo);
    return true;
}

void ZVSnapshotLayer::fitScalesToVisibleSize() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Size frame = m_frame->getContentSize();
    // A frame without a size would cause a division by zero, so the previous scales are kept.
    if (frame.width <= 0 || frame.height <= 0) return;
    m_scaleToWidth = visible.width / frame.width;
    m_scaleToHeight = visible.height / frame.height;
}

void ZVSnapshotLayer::refit() {
    fitScalesToVisibleSize();
    eng::Texture2D* texture = m_photo->getTexture();
    if (isShowing() && texture)
        layOut(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()));
}

void ZVSnapshotLayer::onEnter() {
    TQLayer::onEnter();
    for (TQSprite* button : m_buttons) {
        // Recorded only once, because setControlVisibleEnabled later changes the visibility and a
        // second entry would store that instead of the button's initial state. Both codes are
        // non-zero, so null means not yet recorded.
        if (!button->getUserData2()) {
            button->setUserData2(reinterpret_cast<void*>(button->isVisible() ? kWasVisible : kWasHidden));
        }
    }
}

// --- Buttons ----------------------------------------------------------------------------------------

void ZVSnapshotLayer::setOnButtonClick(eng::Ref* target, eng::SEL_MenuHandler selector) {
    m_target = target;
    m_selector = selector;
}

TQSprite* ZVSnapshotLayer::addButton(const char* file, int tag, float scale, float x, float y,
                                     const char* selectedSuffix1, const char* selectedSuffix2, int priority) {
    TQSprite* button = TQSprite::create(file ? file : "");
    if (!button) {
        ENG_LOGW(kTag, "button picture missing (%s)", file ? file : "null");
        return nullptr;
    }
    button->setTag(tag);
    button->setScale(scale);
    button->setSelectedSpriteSuffix(selectedSuffix1, selectedSuffix2 ? selectedSuffix2 : "", false);
    button->touchPriority = priority;
    button->touchSwallowsTouches = true;
    button->setOnClick(this, callfuncND_selector(ZVSnapshotLayer::onButtonStep));
    // A pressed picture is the whole pressed look.
    if (selectedSuffix1 && selectedSuffix2) button->noClickMoveEffect();
    button->setEnabled(false, true);
    // The close button stays out of m_buttons, so neither the row layout nor the remembered
    // visibility applies to it.
    if (tag == kCloseTag) {
        m_closeButton = button;
    } else {
        m_buttons.push_back(button);
    }
    // Zero for both coordinates means "place me in the row". The close button is positioned by
    // layOut at each showing, whatever coordinates are given here.
    if (x != 0 || y != 0) {
        button->setPosition(x, y);
    } else if (tag != kCloseTag) {
        m_rowButtons.push_back(button);
    }
    addChild(button);
    return button;
}

void ZVSnapshotLayer::onButtonStep(eng::Node* button, void*) {
    // The owner may remove this layer in its handler.
    retain();
    // Hides without notifying, since the next line reports this same click and the owner would
    // otherwise hear it twice. The handler then finds the layer already hidden.
    if (button->getTag() == kCloseTag) hide(false);
    if (m_target && m_selector) (m_target->*m_selector)(button);
    release();
}

// --- Showing and hiding -----------------------------------------------------------------------------

bool ZVSnapshotLayer::snapShow(const char* file, bool effect) {
    return show(file ? TQUtils::captureScreenFromFile(file) : nullptr, effect);
}

bool ZVSnapshotLayer::snapShow(eng::Node* node, const eng::Rect& rect, bool effect, bool inPixels) {
    return show(TQUtils::captureScreen(node, rect, inPixels), effect);
}

bool ZVSnapshotLayer::snapShow(eng::Node* node, bool effect, bool inPixels) {
    return snapShow(node, eng::Rect(), effect, inPixels);
}

bool ZVSnapshotLayer::show(eng::Texture2D* texture, bool effect) {
    // layOut divides by both dimensions, so an empty texture is refused before anything changes.
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) {
        ENG_LOGW(kTag, "no picture to show");
        return false;
    }
    // The frame is loaded before the photo is touched, so a failure here leaves the layer as it
    // was. Its size is known only after loading, which is why the scales are computed then; they
    // replace values set earlier through the setters.
    if (!m_frame->getTexture()) {
        if (!m_frame->initWithFile(kFrameFile)) {
            ENG_LOGW(kTag, "no frame picture (%s)", kFrameFile);
            return false;
        }
        fitScalesToVisibleSize();
    }
    m_photo->initWithTexture(texture);
    // Has to follow initWithTexture, because the row is placed from the photo's bounding box.
    layOut(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()));
    setVisible(true);
    if (effect) {
        playCameraEffect();
    } else {
        setControlVisibleEnabled(true);
    }
    return true;
}

void ZVSnapshotLayer::hide(bool notify) {
    // A flash still running would end by turning the controls back on in a hidden layer.
    stopFlash();
    setVisible(false);
    setControlVisibleEnabled(false);
    if (m_frame->getTexture()) {
        // The sprite lets go of the texture before the cache does, so that neither keeps it in
        // memory. The null texture also makes the next show load the frame again.
        m_frame->setTexture(nullptr);
        eng::TextureCache::getInstance()->removeTextureForKey(kFrameFile);
    }
    if (notify && m_closeButton && m_target && m_selector) (m_target->*m_selector)(m_closeButton);
}

// --- Layout -----------------------------------------------------------------------------------------

void ZVSnapshotLayer::layOut(float tw, float th) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size window = director->getWinSize();
    const eng::Size visible = director->getVisibleSize();
    const bool portrait = window.height > window.width;
    const eng::Size frame = m_frame->getContentSize();
    // Clears the shrink left by an earlier photo, as the end of this method sets a scale only when
    // the frame is too large.
    setScale(1.f);

    // The frame takes the photo's proportions.
    if (portrait) {
        m_frame->setScaleX(m_scaleToWidth);
        // With a visible width of 640, a 320x480 frame and a 640x960 photo, the x scale is 2 and
        // the target height 640 * 960 / 640 - 15 = 945, so the y scale is 945 / 480, about 1.97.
        // The window's shape picks the branch, not the photo's.
        m_frame->setScaleY((frame.width * m_scaleToWidth * th / tw - kPortraitFrameShortening) /
                           frame.height);
    } else {
        m_frame->setScaleX((frame.height * m_scaleToHeight * tw / th - kLandscapeFrameShortening) /
                           frame.width);
        m_frame->setScaleY(m_scaleToHeight);
    }
    m_frame->setPosition(window.width / 2, window.height / 2);
    // Read only after the frame is scaled and positioned; the close button, photo and row are all
    // placed from this box.
    const eng::Rect b = m_frame->boundingBox();
    const float fsx = m_frame->getScaleX();
    const float fsy = m_frame->getScaleY();

    if (m_closeButton) {
        if (portrait) {
            m_closeButton->setAnchorPoint({1.f, 1.f});
            m_closeButton->setPosition(b.getMaxX() - 5, b.getMaxY());
        } else {
            m_closeButton->setAnchorPoint({0.5f, 0.5f});
            m_closeButton->setPosition(b.getMaxX() - 66 * fsx, b.getMaxY() - 42 * fsy);
        }
    }

    const float photoScale =
        portrait ? visible.width / tw * kPortraitPhotoScale : visible.height / th * kLandscapePhotoScale;
    m_photo->setScale(photoScale);
    m_photo->setAnchorPoint({0.5f, 1.f});
    // The anchor is the photo's top centre, so this is its top edge. In the portrait example the
    // photo is 512 wide and lies (640 - 32 - 512) / 2 = 48 below the frame's top. Landscape puts
    // 40% of the spare height above the photo and leaves 60% below for the row.
    const float photoY = portrait ? b.getMaxY() - (b.size.width - 16 * fsx - tw * photoScale) * 0.5f
                                  : b.getMaxY() - (b.size.height - th * photoScale) * 0.4f;
    m_photo->setPosition(window.width / 2, photoY);
    layOutRow(b, m_photo->boundingBox(), fsy);

    // Never larger than what the screen shows.
    if (b.size.width > visible.width) {
        // With fitted scales a portrait frame is as wide as the screen, so its height is what can
        // overflow: 945 on a visible height of 900 scales the whole layer by about 0.95. In
        // landscape the width can overflow instead.
        setScale(visible.width / b.size.width);
    } else if (b.size.height > visible.height) {
        setScale(visible.height / b.size.height);
    }
}

// The row's buttons that will show, spread with equal gaps across the photo's width; a single one
// sits 20 points in from the photo's right edge.
void ZVSnapshotLayer::layOutRow(const eng::Rect& b, const eng::Rect& p, float fsy) {
    std::vector<TQSprite*> row;
    for (TQSprite* button : m_rowButtons) {
        // Asks for the remembered state rather than isVisible, because the buttons are all hidden
        // when a new photo is laid out.
        if (!keepsHidden(button)) row.push_back(button);
    }
    if (row.empty()) return;
    const float y = (p.getMinY() + b.getMinY() + 34 * fsy) / 2;
    if (row.size() == 1) {
        row[0]->setPosition(p.getMaxX() - row[0]->boundingBox().size.width / 2 - 20, y);
        return;
    }
    float widths = 0;
    for (TQSprite* button : row) widths += button->boundingBox().size.width;
    // Three buttons 100 wide under a photo 512 wide leave gaps of (512 - 300) / 4 = 53. In a frame
    // 640 wide starting at 0, x begins at 64 and the centres fall at 167, 320 and 473. Buttons
    // wider in total than the photo give a negative gap and overlap.
    const float gap = (p.size.width - widths) / static_cast<float>(row.size() + 1);
    float x = b.getMinX() + (b.size.width - p.size.width) / 2;
    for (TQSprite* button : row) {
        const float half = button->boundingBox().size.width / 2;
        button->setPosition(x + gap + half, y);
        x += gap + 2 * half;
    }
}

// --- Flash and controls -----------------------------------------------------------------------------

void ZVSnapshotLayer::playCameraEffect() {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    if (!m_flash) {
        m_flash = eng::Sprite::create(kFlashFile);
        if (!m_flash) {
            // Without a flash picture the photo and controls appear at once, so the preview still
            // works.
            setControlVisibleEnabled(true);
            return;
        }
        m_flash->setScale(kFlashScale);
        addChild(m_flash, kFlashZOrder);
    }
    m_flash->setPosition(window.width / 2, window.height / 2 - getPositionY());
    setControlVisibleEnabled(false);
    // Drops an earlier flash, whose callback would show the controls in the middle of this one.
    // Visibility and opacity are then restored, because a finished flash ends hidden and faded
    // out.
    m_flash->stopAllActions();
    m_flash->setVisible(true);
    m_flash->setOpacity(255);
    m_flash->runAction(eng::Sequence::create(
        eng::FadeOut::create(kFlashFade), eng::Hide::create(), eng::DelayTime::create(kControlsAfterFlash),
        eng::CallFunc::create([this] { setControlVisibleEnabled(true); }), nullptr));
}

void ZVSnapshotLayer::stopFlash() {
    if (!m_flash) return;
    m_flash->stopAllActions();
    m_flash->setVisible(false);
}

bool ZVSnapshotLayer::keepsHidden(TQSprite* button) {
    return reinterpret_cast<intptr_t>(button->getUserData2()) == kWasHidden;
}

void ZVSnapshotLayer::setControlVisibleEnabled(bool on) {
    TQBase::setEnabled(on, false);
    if (m_closeButton) {
        m_closeButton->setEnabled(on, true);
        m_closeButton->setVisible(on);
    }
    for (TQSprite* button : m_buttons) {
        button->setEnabled(on, true);
        button->setVisible(on && !keepsHidden(button));
    }
    // Frame and photo follow the controls, so the flash plays without them and reveals them at its
    // end.
    m_frame->setVisible(on);
    m_photo->setVisible(on);
}
