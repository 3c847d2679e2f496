/*
 * Shows a shop over a parent node, sells goods for gold and tells the opener when it closes. show
 * refuses a second store, builds one through init and records it in s_openStore. init lays a touch
 * blocker behind the layout, initStore wires the buttons and moves the goods into a scrolling
 * strip, and refreshStore sets the gold and the button states. Taps pass through
 * onPlistButtonClick to buy or goBack; the back key's toolbar item ends in goBack as well.
 */
#include "game/home/Store.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "app/MarketingHooks.h"
#include "app/ScreenScale.h"
#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQButton.h"
#include "framework/node/TQHScrollLayer.h"
#include "framework/node/TQScrollItem.h"
#include "game/core/Gold.h"
#include "game/home/StorePurchase.h"
#include "uikit/ZVToolbar.h"

namespace {

constexpr const char* kTag = "Store";
constexpr const char* kCloseButton = "buttonClose";
constexpr const char* kGoldLabel = "lblGold";
constexpr const char* kGoodsFrame = "frame_goods";
constexpr const char* kGoodsPrefix = "yellowButton";
constexpr uint8_t kBlockerOpacity = 50;
// The store grows from this scale to 1 when it opens and shrinks back to it when it closes.
constexpr float kOpeningScale = 0.5f;
constexpr float kStripEndMargin = 30.f;  // points after the last goods
constexpr int kToolbarZOrder = 100;

}  // namespace

// A plain pointer that holds no reference; onExit and the destructor clear it so that it never
// outlives its store.
Store* Store::s_openStore = nullptr;

// --- Opening -------------------------------------------------------------------------------------------

Store* Store::show(eng::Ref* target, SEL_StoreCallback selector, const std::string& lockKey,
                   eng::Node* parent) {
    if (getOpenStore()) {
        ENG_LOGW(kTag, "a store is open already, this one stays shut (%s)", lockKey.c_str());
        return nullptr;
    }
    // Without a parent given, the target itself has to be a node, since the store needs a place in
    // the tree.
    if (!parent) parent = dynamic_cast<eng::Node*>(target);
    if (!parent) {
        ENG_LOGW(kTag, "no node to show the store in (%s)", lockKey.c_str());
        return nullptr;
    }
    auto* store = new Store();
    store->m_target = target;
    store->m_selector = selector;
    store->m_lockKey = lockKey;
    if (!store->init()) {
        store->release();
        return nullptr;
    }
    // Hands back the reference from new, so after addChild the parent is what keeps the store
    // alive.
    store->autorelease();
    // Hidden until the Show that begins the sequence below, so it is not drawn before the opening
    // starts.
    store->setVisible(false);
    store->setScale(kOpeningScale);
    parent->addChild(store, kZOrder);
    store->runAction(eng::Sequence::create(
        eng::Show::create(), eng::EaseBackOut::create(eng::ScaleTo::create(kFadeDuration, 1.f))));
    s_openStore = store;
    MarketingHooks::onSceneEntered("Store");
    return store;
}

Store* Store::getOpenStore() {
    // Null as soon as goBack has set m_closing, though s_openStore still points to the fading
    // store. A new store can thus open during the fade.
    return s_openStore && !s_openStore->m_closing ? s_openStore : nullptr;
}

int Store::parsePrice(const std::string& title) {
    // Ten digits are enough for INT_MAX (2147483647), and the largest text let through,
    // 9999999999, fits a long long. The loop therefore cannot overflow, and the range needs
    // testing only at the end.
    if (title.empty() || title.size() > 10) return -1;
    long long value = 0;
    for (char c : title) {
        // Signs, spaces and separators are refused: "1,200" and "-5" give -1, while "250" builds
        // up as 2, 25, 250.
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= INT_MAX ? static_cast<int>(value) : -1;
}

// The number is padded to three digits, so 7 gives "yellowButton007".
std::string Store::getGoodsKey(int n) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%03d", kGoodsPrefix, n);
    return key;
}

// --- Building ------------------------------------------------------------------------------------------

bool Store::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // Set here, on the blocker and on the layout, so that the fade in goBack reaches the children
    // and not just this layer.
    setCascadeOpacityEnabled(true);

    // Everything behind the store is out of reach while it is shown.
    TQLayer* blocker = TQLayer::create();
    if (!blocker) return false;
    blocker->setContentSize(window);
    blocker->clickAble = true;
    blocker->noClickMoveEffect();
    blocker->touchSwallowsTouches = true;
    blocker->touchPriority = kBlockerTouchPriority;
    eng::LayerColor* shade =
        eng::LayerColor::create(eng::Color4B{0, 0, 0, kBlockerOpacity}, window.width * 2, window.height * 2);
    // Twice the window in size and centred, so the shade still fills the window at the opening
    // scale: 2 x 0.5 = 1.
    if (!shade) return false;
    shade->ignoreAnchorPointForPosition(false);
    shade->setAnchorPoint({0.5f, 0.5f});
    shade->setPosition(window.width / 2, window.height / 2);
    blocker->addChild(shade);
    blocker->setCascadeOpacityEnabled(true);
    addChild(blocker);

    m_layout = TQLayerJson::create(kLayoutFile);
    if (!m_layout) return false;
    m_layout->ignoreAnchorPointForPosition(false);
    m_layout->setAnchorPoint({0.5f, 0.5f});
    m_layout->setScale(TO_SCALE_HEIGHT);
    m_layout->setPosition(window.width / 2, window.height / 2);
    m_layout->setCascadeOpacityEnabled(true);
    addChild(m_layout);

    initStore();
    refreshStore(true);

    m_toolbar = ZVToolbar::toolbar(this, menu_selector(Store::onButtonClick));
    if (!m_toolbar) return false;
    // Only the back key presses this invisible item, so no finger finds it.
    if (TQSprite* back = m_toolbar->addSpriteMenuItem("base/none.png", 0, 0, ZVToolbar::kBackTag, 1.f, "", "", 0, -128)) {
        back->clickAble = false;
    }
    addChild(m_toolbar, kToolbarZOrder);
    return true;
}

void Store::initStore() {
    const eng::SEL_CallFuncND click = callfuncND_selector(Store::onPlistButtonClick);
    constexpr int kKeepEffect = 2;
    m_layout->setSubNodeOnClick(kCloseButton, this, click, kKeepEffect, kButtonTouchPriority, true);
    for (int n = 1; n <= kGoodsCount; ++n) {
        const std::string key = getGoodsKey(n);
        m_layout->setSubNodeOnClick(key, this, click, kKeepEffect, kButtonTouchPriority, true);
        priceOf(key);  // reports a bad price once, when the store opens
    }

    TQLayer* frame = m_layout->getSubLayerByKey(kGoodsFrame);
    // The store still opens without a strip; the scrolling and the window test both check
    // m_goodsStrip first.
    if (!frame || !frame->getParent()) {
        eng::logContentConsequence(eng::LogLevel::Warning, kTag, {kLayoutFile},
                                   "no strip of goods in the layout (%s in %s)", kGoodsFrame, kLayoutFile);
        return;
    }
    // The frame's own rectangle is the strip's window; its goods reach far beyond it.
    const eng::Rect window = frame->boundingBox();
    TQScrollItem* item =
        TQScrollItem::create(frame, frame->getContentRectNotTransform().size.width + kStripEndMargin, 0.f);
    m_goodsStrip = TQHScrollLayer::create();
    if (!item || !m_goodsStrip) return;
    // Order and parent are read before the frame leaves the tree, as it has no parent afterwards.
    // The strip then takes the same place among the same siblings.
    const int zOrder = frame->getZOrder();
    eng::Node* holder = frame->getParent();
    frame->removeFromParentAndCleanup(false);  // the item keeps it alive
    m_goodsStrip->touchPriority = kStripTouchPriority;
    m_goodsStrip->initWithItems({item}, window, nullptr, false, nullptr, nullptr, 255, eng::Color3B::WHITE,
                                false, false, true, 0.f, false);
    holder->addChild(m_goodsStrip, zOrder);
    // Starts at the lowest position, the far end of the strip; scrollToRememberedItem later moves
    // it from there.
    m_goodsStrip->setPositionX(m_goodsStrip->getMinPosition());
    m_goodsStrip->setFirstPageLoaded(true);
}

void Store::refreshStore(bool) {
    if (eng::LabelTTF* label = m_layout->getSubLabelByKey(kGoldLabel)) {
        label->setString(std::to_string(Gold::getTotalGold()));
    }
    for (int n = 1; n <= kGoodsCount; ++n) {
        const std::string key = getGoodsKey(n);
        TQButton* button = m_layout->getSubButtonByKey(key);
        if (!button) continue;
        // Enabled only for goods that have a lock number and are still locked. The price plays no
        // part here: buy turns down goods whose price cannot be read.
        const bool buyable =
            Common::getLockStartNo(key) != Common::kNoLockStartNo && !Common::isUnlocked(key);
        button->setEnabled(buyable, true);
    }
}

// The price is the text on the button itself, so changing the title in the layout changes what is
// charged. A missing button or title counts as an empty text, which parsePrice refuses.
int Store::priceOf(const std::string& key) const {
    TQButton* button = m_layout->getSubButtonByKey(key);
    const eng::LabelTTF* title = button ? button->getTitleControl() : nullptr;
    const std::string text = title ? title->getString() : "";
    const int price = parsePrice(text);
    if (price < 0) {
        eng::logContentConsequence(eng::LogLevel::Warning, kTag, {kLayoutFile},
                                   "price is not a whole number from 1, item not for sale (%s: '%s')",
                                   key.c_str(), text.c_str());
    }
    return price;
}

// --- Scrolling to the tapped item ----------------------------------------------------------------------

void Store::onEnter() {
    eng::Layer::onEnter();
    // Textures that only the cache still holds are dropped, so a picture used again later has to
    // be loaded anew.
    eng::TextureCache::getInstance()->removeUnusedTextures();
    scheduleOnce(schedule_selector(Store::scrollToRememberedItem), kScrollDelay);
}

void Store::scrollToRememberedItem(float) {
    if (!m_goodsStrip) return;
    const float from = m_goodsStrip->getPositionX();
    // Without a lock key the strip rolls to 0, where the first goods are, in a fixed time.
    float to = 0.f;
    float duration = kFullScrollDuration;
    if (!m_lockKey.empty()) {
        const int startNo = Common::getLockStartNo(m_lockKey);
        // Number 1 gives 0 and number 4 gives -3 * kPointsPerGoods, one step to the left for each
        // item passed. The next line keeps the result between the strip's minimum and 0; the limit
        // of 0 is applied last and wins if the minimum lies above it.
        to = kPointsPerGoods - kPointsPerGoods * static_cast<float>(startNo);
        to = std::fmin(std::fmax(to, m_goodsStrip->getMinPosition()), 0.f);
        // By the distance, so a target beyond the current place never gives a negative duration.
        duration = std::fabs(from - to) / kScrollSpeed;
    }
    m_goodsStrip->runAction(
        eng::EaseSineOut::create(eng::MoveTo::create(duration, eng::Vec2(to, m_goodsStrip->getPositionY()))));
}

// --- Buying --------------------------------------------------------------------------------------------

void Store::onPlistButtonClick(eng::Node* node, void* data) {
    if (m_closing) return;  // a tap during the fade-out buys nothing the opener would not hear of
    TQUtils::playEffect("button");
    // One handler serves all the buttons, so the node is turned back into its layout key, which
    // also names the goods for the lock and the price.
    const char* name = m_layout->getSubKeyByNode(node);
    if (!name) return;
    const std::string key = name;
    if (key == kCloseButton) {
        goBack();
    } else if (TQUtils::startWith(key, kGoodsPrefix)) {
        if (isInStripWindow(static_cast<eng::Touch*>(data))) buy(key);
    }
}

// Gold buttons scrolled out of the window are clipped away but still take touches.
bool Store::isInStripWindow(eng::Touch* touch) const {
    // With no touch point or no strip on show there is nothing to test against, so the tap counts
    // as inside.
    if (!touch || !m_goodsStrip || !m_goodsStrip->getParent()) return true;
    // The strip moves as it scrolls, so the window goes through the parent's transform instead,
    // into the world space of the touch location.
    const eng::Rect window =
        m_goodsStrip->getParent()->nodeToWorldTransform().apply(m_goodsStrip->getScrollRect());
    return window.containsPoint(touch->getLocation());
}

void Store::buy(const std::string& key) {
    // A further tap on goods just bought ends here, before a price is read or any gold is asked
    // for.
    if (Common::isUnlocked(key)) return;
    const int price = priceOf(key);
    if (price < 0) return;
    switch (StorePurchase::buy(key, price)) {
        case StorePurchase::Result::NotEnoughGold:
            TQUtils::showMessage(kNotEnoughGold);
            break;
        case StorePurchase::Result::Bought:
            refreshStore(false);
            TQUtils::showMessage(kUnlockedMessage);
            MarketingHooks::reportEvent("goldSpent", getGoodsName(key).c_str());
            break;
        // Both end without a message or a refresh; the test at the top already turns away goods
        // known to be unlocked.
        case StorePurchase::Result::NotForSale:
        case StorePurchase::Result::AlreadyUnlocked:
            break;
    }
}

// --- Closing -------------------------------------------------------------------------------------------

void Store::onButtonClick(eng::Ref* item) {
    auto* node = dynamic_cast<eng::Node*>(item);
    if (node && node->getTag() == ZVToolbar::kBackTag) goBack();
}

void Store::goBack() {
    if (m_closing) return;
    // Set before the opener is called, so a callback that asks for the open store gets null and
    // one that calls goBack again returns at once.
    m_closing = true;
    TQUtils::playEffect("close");
    // The opener hears of the close as the fade starts, not when the store is gone.
    if (m_target && m_selector) (m_target->*m_selector)(nullptr, 0);
    // An opening still under way would otherwise work against the closing on the same scale.
    stopAllActions();
    runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeOut::create(kFadeDuration),
                           eng::EaseBackIn::create(eng::ScaleTo::create(kFadeDuration, kOpeningScale))),
        eng::RemoveSelf::create()));
}

void Store::onExit() {
    // Compared with this because another store may have opened during the fade, and its entry must
    // stay.
    if (s_openStore == this) s_openStore = nullptr;
    eng::Layer::onExit();
}

// Covers a store destroyed without having passed through onExit.
Store::~Store() {
    if (s_openStore == this) s_openStore = nullptr;
}
