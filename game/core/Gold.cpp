/*
 * Keeps the gold total in the settings store and draws it as a coin with a number. Every change
 * goes through storeTotal, which limits, saves and then announces it; counters hold no total of
 * their own but read the store again on each announcement. A counter listens only between onEnter
 * and onExit.
 */
#include "game/core/Gold.h"

#include <algorithm>
#include <climits>
#include <string>

#include "app/ScreenScale.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/core/Picture.h"

namespace {

constexpr const char* kGoldKey = "gold";
constexpr float kLabelFontSize = 38.f;
constexpr float kLabelGap = 10.f;
// Node space: the picture and the number, reaching 30 below the coin so the box is 76 tall and
// still over 56 points where the counter is drawn at 0.75 of its size.
const eng::Rect kTouchRect(0, -30, 150, 76);

}  // namespace

// --- The stored total ------------------------------------------------------------------------------

int Gold::getTotalGold() {
    return eng::UserDefault::getInstance()->getIntegerForKey(kGoldKey, 0);
}

// The sum arrives as a long long, so it can leave the int range before it is clamped: 2147483640
// plus 100 is stored as 2147483647, and 30 minus 50 as 0.
void Gold::storeTotal(long long total) {
    const int clamped = static_cast<int>(std::clamp<long long>(total, 0, INT_MAX));
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setIntegerForKey(kGoldKey, clamped);
    settings->flush();
    // Posted after the store is written, because the observers read the total back from there.
    eng::NotificationCenter::getInstance()->postNotification(kNotification);
}

void Gold::addGold(int n) {
    // Widened before the addition; an int sum could overflow before storeTotal gets to clamp it.
    storeTotal(static_cast<long long>(getTotalGold()) + n);
}

void Gold::subGold(int n) {
    storeTotal(static_cast<long long>(getTotalGold()) - n);
}

// --- The counter -------------------------------------------------------------------------------------

Gold* Gold::create() {
    return eng::initOrDrop(new Gold(), [](Gold& g) { return g.init(); });
}

bool Gold::init() {
    if (!TQLayer::init()) return false;
    eng::Sprite* coin = Picture::create(kPicture);
    coin->setAnchorPoint({0, 0});
    coin->setPosition(0, 0);
    addChild(coin);
    const eng::Size size = coin->getContentSize();
    // The node is only as large as the coin, and the number stands outside it to the right, which
    // is why the touch area is set separately.
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    ignoreAnchorPointForPosition(false);
    setScale(TO_SCALE_HEIGHT);
    setCustomizeTouchRect(kTouchRect, true);

    m_label = eng::LabelTTF::create("0", "Arial", kLabelFontSize);
    if (!m_label) return false;
    m_label->setColor(eng::Color3B::BLACK);
    m_label->setAnchorPoint({0.f, 0.5f});
    m_label->setPosition(size.width + kLabelGap, size.height / 2);
    addChild(m_label);
    refreshLabel();
    return true;
}

void Gold::refreshLabel() {
    if (m_label) m_label->setString(std::to_string(getTotalGold()));
}

void Gold::onEnter() {
    TQLayer::onEnter();
    // Catches up with changes made while the counter was off the scene and not observing.
    refreshLabel();
    eng::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(Gold::onGoldChangedNotification), kNotification);
}

void Gold::onExit() {
    // Pairs with addObserver in onEnter, so that no notification reaches a counter that has left
    // the scene.
    eng::NotificationCenter::getInstance()->removeObserver(this, kNotification);
    TQLayer::onExit();
}

void Gold::onGoldChangedNotification(eng::Ref*) {
    refreshLabel();
}
