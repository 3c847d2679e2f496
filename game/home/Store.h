#pragma once

#include <string>

#include "app/Common.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"

class TQHScrollLayer;
class TQLayerJson;
class ZVToolbar;

// The opener's return call: (null, 0) once, when the store closes.
using SEL_StoreCallback = void (eng::Ref::*)(eng::Node*, int);
#define store_selector(X) static_cast<::SEL_StoreCallback>(&X)

// The overlay where gold unlocks the fifteen goods. It opens over the opener's scene, scrolls its
// strip of goods to the item that was tapped and blocks every touch behind it; closing calls the
// opener back once, then the store fades out for 0.5 s and removes itself. One store at a time.
// A purchase writes the unlock flag and the reduced gold in one flush, so a crash leaves either
// the gold or the unlock, never both and never neither.
class Store : public eng::Layer {
public:
    static constexpr int kZOrder = 20000;
    static constexpr int kBlockerTouchPriority = -100000;
    static constexpr int kStripTouchPriority = -100001;
    static constexpr int kButtonTouchPriority = -100003;
    static constexpr int kGoodsCount = 15;
    static constexpr float kPointsPerGoods = 200.f;    // along the strip
    static constexpr float kScrollSpeed = 500.f;       // points per second to the tapped item
    static constexpr float kScrollDelay = 0.2f;        // s after entering
    static constexpr float kFullScrollDuration = 2.f;  // s, from the far end back to the start
    static constexpr float kFadeDuration = 0.5f;       // s, in and out
    static constexpr const char* kLayoutFile = "food/Store.json";
    static constexpr const char* kNotEnoughGold = "No enough gold unlock this item.";
    static constexpr const char* kUnlockedMessage = "You have unlocked this item.";

    // --- Opening ---
    // Opens the store over `parent` (null: the target), scrolled to the item of `lockKey` (empty:
    // the strip runs from its far end back to the start). Null, with a log line, while another
    // store is open or when the store cannot be built.
    static Store* show(eng::Ref* target, SEL_StoreCallback selector, const std::string& lockKey,
                       eng::Node* parent);
    // The store that is open now (null when none, or when the open one is closing).
    static Store* getOpenStore();

    static std::string getGoodsName(const std::string& key) { return Common::getGoodsName(key); }
    // A price title: digits only, 1 ... INT_MAX; -1 for anything else (empty, signed, too large).
    static int parsePrice(const std::string& title);
    // The gold button of goods number n (1 ... kGoodsCount): "yellowButton" + three digits.
    static std::string getGoodsKey(int n);

    // --- Building and refreshing ---
    bool init() override;
    void initStore();
    // The gold total, and each gold button enabled exactly while its item can still be bought.
    void refreshStore(bool first);

    // --- Closing: the close button and the back key; a second close does nothing ---
    void goBack();
    bool isClosing() const { return m_closing; }

    // --- Handlers ---
    void onPlistButtonClick(eng::Node* node, void* data);
    void onButtonClick(eng::Ref* item);  // toolbar

    // --- Parts, for the opener's tests and scripts ---
    TQLayerJson* getLayout() const { return m_layout; }
    TQHScrollLayer* getGoodsStrip() const { return m_goodsStrip; }

    void onEnter() override;
    void onExit() override;
    ~Store() override;

protected:
    Store() = default;

private:
    void buy(const std::string& key);
    // Whether a touch on a gold button lies inside the strip's window (true without a touch).
    bool isInStripWindow(eng::Touch* touch) const;
    // The button's price, or -1 (with a log line) when its title is not one.
    int priceOf(const std::string& key) const;
    void scrollToRememberedItem(float dt);

    TQLayerJson* m_layout = nullptr;
    TQHScrollLayer* m_goodsStrip = nullptr;
    ZVToolbar* m_toolbar = nullptr;
    eng::Ref* m_target = nullptr;  // the opener, which outlives its store
    SEL_StoreCallback m_selector = nullptr;
    std::string m_lockKey;  // a copy: the caller's text may be gone by the time the strip scrolls
    bool m_closing = false;

    static Store* s_openStore;
};
