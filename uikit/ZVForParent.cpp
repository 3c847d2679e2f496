#include "uikit/ZVForParent.h"

#include "app/MarketingHooks.h"
#include "app/ScreenScale.h"
#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "framework/layout/TQSpritePList.h"
#include "framework/node/TQSpriteAni.h"
#include "uikit/ZVModalDialog.h"

namespace {

const char* kTag = "ZVForParent";

constexpr int kBirdFrames = 4;
constexpr float kBirdFrameSeconds = 0.2f;
constexpr float kPassDelay = 1.5f;       // s after the last tap
constexpr float kTapInterval = 2.f;      // s a tap may follow the one before
constexpr float kRemoveAfterClose = 1.f;  // s, once the dialog has animated out

}  // namespace

int ZVForParent::s_isShowing = -1;

ZVForParent* ZVForParent::show(eng::Node* parent, int z, eng::Ref* owner, SEL_ForParentCallback selector, int value,
                               const char* text, int priority) {
    if (s_isShowing == 1) return nullptr;
    if (!parent) {
        ENG_LOGW(kTag, "no parent to open the gate on (null)");
        return nullptr;
    }
    if (s_isShowing == -1) TQUtils::randomize();
    ZVForParent* gate = eng::initOrDrop(new ZVForParent(), [&](ZVForParent& g) {
        return g.init(owner, selector, value, text, priority);
    });
    if (!gate) return nullptr;
    parent->addChild(gate, z);
    gate->show();
    return gate;
}

bool ZVForParent::init(eng::Ref* owner, SEL_ForParentCallback selector, int value, const char* text, int priority) {
    if (!eng::Layer::init()) return false;
    m_owner = owner;
    m_selector = selector;
    m_value = value;
    m_text = text ? text : "";
    if (priority == 0) priority = kDefaultTouchPriority;

    // The sheet is read for this gate only: its sprites take their frames, then the caches let go,
    // so the sheet's texture goes with the gate's last sprite. Without the sheet, the pictures'
    // own files.
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    const bool sheet = frames->addSpriteFramesWithFile(kSheetFile);
    const bool built = buildDialog(priority);
    if (sheet) frames->dropSheet(kSheetFile, kSheetPicture);
    return built;
}

bool ZVForParent::buildDialog(int priority) {
    m_board = TQSpritePList::create(kDialogFile, false);
    TQSprite* number = m_board ? m_board->getSubSpriteByKey("num") : nullptr;
    eng::Node* bird = m_board ? m_board->getSubNodeByKey("bird") : nullptr;
    if (!number || !bird) {
        ENG_LOGW(kTag, "the gate's dialog lacks \"num\" or \"bird\" (%s)", kDialogFile);
        return false;
    }
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    m_board->setPosition(window.width / 2.f, window.height / 2.f);
    m_board->setScale(TO_SCALE_HEIGHT);
    m_board->setSubSpriteOnClick("btnClose", this, callfuncND_selector(ZVForParent::onButtonClick), priority - 1,
                                 nullptr, "");

    // Scripts and scene dumps find the pieces by their plist names.
    number->setName("num");
    if (eng::Node* close = m_board->getSubNodeByKey("btnClose")) close->setName("btnClose");

    m_requiredTaps = TQUtils::randomInt(kMaxTaps - kMinTaps + 1) + kMinTaps;
    number->loadSpriteTexture(TQUtils::createFileName("forParent/", m_requiredTaps, 3), false);

    m_bird = TQSpriteAni::create(TQUtils::createFileName(kBirdPrefix, 1, 1));
    if (!m_bird) return false;
    m_bird->initAni(kBirdPrefix, kBirdFrames, kBirdFrameSeconds, 1, true, 1, 1);
    m_bird->setPosition(bird->getPosition());
    m_bird->setScale(bird->getScale());
    m_bird->setName("bird");  // scripts find it by the name it replaces
    m_bird->touchSwallowsTouches = true;
    m_bird->touchPriority = priority - 1;
    m_bird->noClickMoveEffect();
    m_bird->setOnClick(this, callfuncND_selector(ZVForParent::onButtonClick));
    m_board->setSubNode("bird", m_bird);

    m_dialog = ZVModalDialog::create(m_board);
    if (!m_dialog) return false;
    // The dialog and the board itself at the gate's priority too, so a tap on the board never
    // reaches an overlay beneath that asks before the dialog's usual -99999 (the store).
    m_dialog->touchPriority = priority;
    m_board->touchPriority = priority;
    m_dialog->setName("forParentDialog");
    addChild(m_dialog);
    setName("forParent");
    return true;
}

void ZVForParent::show() {
    m_dialog->show(ZVModalDialogAnimationTypeBounce);
    setOpen(true);
    MarketingHooks::reportEvent("forParent", "show");
}

void ZVForParent::setOpen(bool open) {
    if (open == m_open) return;
    m_open = open;
    s_isShowing = open ? 1 : 0;
    // The owner stays alive while its callback may still come.
    if (!m_owner) return;
    if (open) {
        m_owner->retain();
    } else {
        m_owner->release();
    }
}

// --- Taps ------------------------------------------------------------------------------------------

void ZVForParent::onButtonClick(eng::Node* node, void*) {
    if (!node || !m_open) return;
    if (node->getTag() == kCloseTag) {
        closeMe();
    } else if (node == m_bird) {
        onBirdClick();
    }
}

void ZVForParent::onBirdClick() {
    TQUtils::stopEffect(m_birdSoundId);
    m_birdSoundId = TQUtils::playEffect("forParentBird");
    stopAllActions();
    ++m_taps;
    m_bird->playAni(false, true, false);
    if (m_taps == m_requiredTaps) {
        runAction(eng::Sequence::create(
            {eng::DelayTime::create(kPassDelay), eng::CallFunc::create(this, callfunc_selector(ZVForParent::passedAndCloseMe))}));
    } else if (m_taps > m_requiredTaps) {
        closeMe();
    } else {
        runAction(eng::Sequence::create(
            {eng::DelayTime::create(kTapInterval), eng::CallFunc::create(this, callfunc_selector(ZVForParent::closeMe))}));
    }
}

// --- Leaving ---------------------------------------------------------------------------------------

void ZVForParent::closeMe() {
    if (!m_open) return;
    TQUtils::playEffect("close");
    stopAllActions();
    setOpen(false);
    m_dialog->close(false);
    runAction(eng::Sequence::create({eng::DelayTime::create(kRemoveAfterClose), eng::RemoveSelf::create()}));
}

void ZVForParent::passedAndCloseMe() {
    if (!m_open) return;
    // The callback may take the gate's parent away, and the gate and its owner with it.
    retain();
    eng::Ref* owner = m_owner;
    if (owner) owner->retain();
    setOpen(false);
    if (owner && m_selector) (owner->*m_selector)(m_value, m_text.c_str());
    if (owner) owner->release();
    removeFromParent();
    MarketingHooks::reportEvent("forParent", "passed");
    release();
}

void ZVForParent::onExit() {
    if (m_open) {
        stopAllActions();
        setOpen(false);
    }
    eng::Layer::onExit();
}
