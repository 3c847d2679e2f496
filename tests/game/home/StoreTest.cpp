/*
 * Drives the store dialog with simulated taps, scrolls and time steps and checks what a purchase
 * does to the gold, the unlock flags, the messages and the settings file. The fixture adds an
 * Opener to the scene, open() shows the store on it, and buyGoods() brings an item into the window
 * before tapping its gold button. Message boxes requested from the host land in a RecordingHost,
 * where messages() finds them. Gold and flags live in the shared UserDefault, so a test sets its
 * gold before it buys. Only one store can be open at a time.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "app/Common.h"
#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostActions.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQButton.h"
#include "framework/node/TQHScrollLayer.h"
#include "game/core/Gold.h"
#include "game/home/Store.h"
#include "tests/app/support/RecordingHost.h"
#include "tests/framework/node/support/EventRecorder.h"
#include "tests/game/core/support/CoreFixture.h"

namespace {

using eng::Vec2;

// Prices of the content: goods 003 costs 150, goods 014 400.
constexpr const char* kGoods150 = "yellowButton003";
constexpr const char* kGoods400 = "yellowButton014";

// Receives the store's closing callback and counts it, so a test can tell one notification from
// two.
class Opener : public eng::Node {
public:
    void onStoreCallback(eng::Node* node, int result) {
        ++calls;
        // Checked inside the callback, so a wrong argument fails even a test that does not look at
        // calls.
        EXPECT_EQ(node, nullptr);
        EXPECT_EQ(result, 0);
    }
    int calls = 0;
};

// The base SetUp runs first because scene() is needed here. TearDown takes the host away before
// the base is torn down, since the host is a member and dies with the fixture.
class StoreTest : public yumbly::test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        HostActions::setCurrent(&host);
        opener = new Opener();
        opener->autorelease();
        scene()->addChild(opener);
    }
    void TearDown() override {
        HostActions::setCurrent(nullptr);
        CoreFixture::TearDown();
    }

    // Opens the store and lets it pop in.
    Store* open(const std::string& lockKey, float seconds = 0.6f) {
        // show() gives null while another store is open, so time is stepped only for a store that
        // really opened and callers must check the pointer. With 0 seconds the strip can be
        // examined before its opening scroll begins.
        Store* store = Store::show(opener, store_selector(Opener::onStoreCallback), lockKey, nullptr);
        if (store) stepSeconds(seconds);
        return store;
    }
    static void setGold(int gold) { eng::UserDefault::getInstance()->setIntegerForKey("gold", gold); }
    // Measured in world coordinates at the moment of the call, so a point taken before the strip
    // moved no longer matches the button.
    Vec2 centreOf(eng::Node* node) const {
        const eng::Rect world = TQBase::convertToTQBase(node)->getContentRectInWorld();
        return {world.getMidX(), world.getMidY()};
    }
    // Scrolls the strip so that goods n is the first one shown, then taps its gold button.
    void buyGoods(Store* store, int n) {
        TQHScrollLayer* strip = store->getGoodsStrip();
        // An opened store scrolls its strip by itself after a delay. Left running, that scroll
        // would carry the button away from the place set here.
        strip->stopAllActions();
        // Goods 3 needs x = -2 * kPointsPerGoods. Goods near the end cannot come that far left:
        // the position stops at getMinPosition() and they are tapped further right in the window.
        strip->setPositionX(std::max(Store::kPointsPerGoods * (1 - n), strip->getMinPosition()));
        stepFrames(1);
        touches.tap(centreOf(button(store, Store::getGoodsKey(n))));
        stepFrames(1);
    }
    static TQButton* button(Store* store, const std::string& key) {
        return store->getLayout()->getSubButtonByKey(key);
    }
    // Keeps the order of the calls, so comparing the whole vector also proves that no other
    // message was shown.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const RecordingHost::Call& call : host.calls())
            if (call.action == HostAction::MessageBox) out.push_back(call.parameter);
        return out;
    }

    RecordingHost host;
    Opener* opener = nullptr;
};

// A price is made of digits alone and lies between 1 and INT_MAX; other titles give -1. Leading
// zeros are accepted, so 007 is 7, while 2147483648 is one above INT_MAX and must be refused, not
// wrapped to a negative number.
TEST_F(StoreTest, PricesAreWholeNumbersFromOneOnly) {
    const std::pair<const char*, int> cases[] = {
        {"150", 150},       {"1", 1},
        {"007", 7},         {"2147483647", INT_MAX},
        {"2147483648", -1}, {"99999999999", -1},
        {"0", -1},          {"", -1},
        {"-5", -1},         {"+5", -1},
        {" 5", -1},         {"12a", -1},
        {"1.5", -1},        {"1e3", -1},
    };
    for (const auto& [title, price] : cases)
        EXPECT_EQ(Store::parsePrice(title), price) << "'" << title << "'";
}

TEST_F(StoreTest, TooLittleGoldShowsTheMessageAndChangesNothing) {
    // 30 short of the price of goods 003.
    setGold(120);
    Store* store = open("");
    ASSERT_NE(store, nullptr);
    buyGoods(store, 3);
    EXPECT_EQ(messages(), std::vector<std::string>{Store::kNotEnoughGold});
    EXPECT_EQ(Gold::getTotalGold(), 120);
    EXPECT_FALSE(Common::isUnlocked(kGoods150));
    // The button stays usable, so the player can come back with more gold.
    EXPECT_TRUE(button(store, kGoods150)->isEnabled());
}

TEST_F(StoreTest, EnoughGoldUnlocksSubtractsFlushesAndGreysTheButton) {
    // Exactly the price, the boundary case: 150 - 150 leaves 0 and the purchase must still go
    // through.
    setGold(150);
    Store* store = open("");
    ASSERT_NE(store, nullptr);
    buyGoods(store, 3);
    EXPECT_EQ(messages(), std::vector<std::string>{Store::kUnlockedMessage});
    EXPECT_TRUE(Common::isUnlocked(kGoods150));
    EXPECT_EQ(Gold::getTotalGold(), 0);
    EXPECT_EQ(store->getLayout()->getSubLabelByKey("lblGold")->getString(), "0");
    EXPECT_FALSE(button(store, kGoods150)->isEnabled());
    // On disk already, flag and gold together.
    eng::UserDefault fromDisk(eng::UserDefault::getInstance()->getFilePath());
    // A second UserDefault built on the same path reads the file, so a change held only in the
    // singleton's memory would fail here.
    EXPECT_TRUE(fromDisk.getBoolForKey(Common::getLockFlagKey(kGoods150)));
    // The default of -1 tells a missing gold entry from a real balance of 0.
    EXPECT_EQ(fromDisk.getIntegerForKey("gold", -1), 0);
    // A greyed button sells nothing twice.
    setGold(1000);
    buyGoods(store, 3);
    EXPECT_EQ(Gold::getTotalGold(), 1000);
    // Still only the message of the first purchase.
    EXPECT_EQ(messages().size(), 1u);
}

// One payment opens two keys: goods 014 and the carriage lock that led to the store. 1000 - 400
// leaves 600, so the carriage costs nothing extra.
TEST_F(StoreTest, BuyingCottonCandyOpensItsCarriageLock) {
    setGold(1000);
    Store* store = open("blueButton006");
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(Common::isUnlocked("blueButton006"));
    buyGoods(store, 14);
    EXPECT_TRUE(Common::isUnlocked(kGoods400));
    EXPECT_TRUE(Common::isUnlocked("blueButton006"));
    EXPECT_EQ(Gold::getTotalGold(), 600);
}

// A title that is not a price never makes an item free, nor lets a negative price pass the check.
TEST_F(StoreTest, AnItemWithABadPriceIsNotForSale) {
    setGold(500);
    Store* store = open("");
    ASSERT_NE(store, nullptr);
    for (const char* title : {"-50", "", "free", "0"}) {
        SCOPED_TRACE(title);
        // None of these titles is a whole number from 1 up. With -50, a bare check for enough gold
        // would succeed and the subtraction would add 50 to the balance.
        button(store, kGoods150)->setTitle(title);
        buyGoods(store, 3);
        EXPECT_FALSE(Common::isUnlocked(kGoods150));
        EXPECT_EQ(Gold::getTotalGold(), 500);
    }
    // Not even the message about too little gold appears, because no balance could buy the item.
    EXPECT_TRUE(messages().empty());
}

TEST_F(StoreTest, ScrollsToTheTappedItemByItsDistance) {
    constexpr float kFarEnd = 1.f;  // a start marker: leave the strip where the store put it
    struct Case {
        std::string key;
        float startX;  // where the strip is when the scroll begins
        // When true, the target is the strip's own minimum and x is ignored.
        bool toMinimum;
        float x;
    };
    const Case cases[] = {
        {std::string("yellowButton00") + "5", kFarEnd, false, -800.f},  // a temporary: the store keeps a copy
        {"yellowButton005", 0.f, false, -800.f},  // dragged to the start first: away from the far end
        {"blueButton007", kFarEnd, true, 0.f},    // goods 15 lies beyond the far end
        {"nothing", 0.f, true, 0.f},              // no entry: the far end
        {"", kFarEnd, false, 0.f},                // all the way back to the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " from " + std::to_string(c.startX));
        Store* store = open(c.key, 0.f);
        ASSERT_NE(store, nullptr);
        TQHScrollLayer* strip = store->getGoodsStrip();
        ASSERT_NE(strip, nullptr);
        const float farEnd = strip->getMinPosition();
        EXPECT_EQ(strip->getPositionX(), farEnd);
        EXPECT_LT(farEnd, -800.f);
        if (c.startX != kFarEnd) strip->setPositionX(c.startX);
        const float from = strip->getPositionX();
        const float to = c.toMinimum ? farEnd : c.x;
        // Speed is constant when there is a key, so from 0 to -800 takes 800 / kScrollSpeed
        // seconds. Without a key the whole way back takes a fixed time, whatever the distance.
        const float duration =
            c.key.empty() ? Store::kFullScrollDuration : std::abs(from - to) / Store::kScrollSpeed;
        stepSeconds(Store::kScrollDelay + duration / 2);
        // Goods 15 starts and ends at the far end, which gives a duration of 0 and no halfway
        // point to check.
        if (duration > 0) {
            EXPECT_NE(strip->getPositionX(), to);
        }
        stepSeconds(duration / 2 + 0.05f);
        EXPECT_FLOAT_EQ(strip->getPositionX(), to);
        // The store must be closed before the next case, or open() would return null.
        store->goBack();
        stepSeconds(0.6f);
    }
}

TEST_F(StoreTest, ClosingCallsTheOpenerBackOnceAndBuysNothingWhileFading) {
    setGold(1000);
    Store* store = open("");
    ASSERT_NE(store, nullptr);
    // A second store is refused while the first is open.
    EXPECT_EQ(Store::show(opener, store_selector(Opener::onStoreCallback), "", nullptr), nullptr);
    // Noted before closing, so the later tap hits the spot where a live button would have sold
    // goods 1.
    const Vec2 buyAt = centreOf(button(store, Store::getGoodsKey(1)));
    store->retain();  // to look at it after it removed itself
    store->goBack();
    store->goBack();
    EXPECT_EQ(opener->calls, 1);
    // The store stops counting as open at once, although its node stays in the scene until the
    // fade ends.
    EXPECT_EQ(Store::getOpenStore(), nullptr);
    touches.tap(buyAt);
    EXPECT_EQ(Gold::getTotalGold(), 1000);
    EXPECT_EQ(countEffect("close"), 1u);
    stepSeconds(0.6f);
    EXPECT_EQ(store->getParent(), nullptr);
    store->release();
    // The end of the fade must not notify the opener a second time.
    EXPECT_EQ(opener->calls, 1);
    // Another one may open now.
    EXPECT_NE(open(""), nullptr);
}

// The sprite at (60, 60) would record the first tap if the store let touches through. Taps on the
// store and beside it must both stop there.
TEST_F(StoreTest, BackKeyClosesAndNothingBehindTheStoreHearsATap) {
    yumbly::test::EventRecorder events;
    TQSprite* behind = TQSprite::create("button/home.png");
    behind->clickAble = true;
    events.watch(behind);
    place(behind, {60, 60});
    stepFrames(1);
    Store* store = open("");
    ASSERT_NE(store, nullptr);
    touches.tap({60, 60});
    touches.tap({512, 730});
    EXPECT_TRUE(events.events.empty());
    eng::KeypadDispatcher::getInstance()->dispatchKey(eng::KeypadKey::Back);
    EXPECT_EQ(opener->calls, 1);
    EXPECT_TRUE(store->isClosing());
}

// A gold button scrolled out of the window is clipped away but still sits under the finger.
TEST_F(StoreTest, AGoldButtonOutsideTheWindowSellsNothing) {
    setGold(1000);
    Store* store = open("");
    ASSERT_NE(store, nullptr);
    TQHScrollLayer* strip = store->getGoodsStrip();
    strip->stopAllActions();
    // buyGoods() would scroll the item into view first, so the strip is placed by hand here.
    strip->setPositionX(-Store::kPointsPerGoods * 5);  // goods 1 ... 5 lie left of the window
    stepFrames(1);
    const Vec2 at = centreOf(button(store, Store::getGoodsKey(5)));
    // Guards the premise: if the button's centre were not left of this bound, the tap would prove
    // nothing about clipping.
    ASSERT_LT(at.x, 75.f);
    touches.tap(at);
    EXPECT_FALSE(Common::isUnlocked(Store::getGoodsKey(5)));
    EXPECT_EQ(Gold::getTotalGold(), 1000);
}

}  // namespace
