#pragma once

#include "framework/node/TQLayer.h"

namespace eng {
class LabelTTF;
}

// The game's only currency. The total lives in the settings store under "gold"; every change
// is flushed and posted as "goldChanged", on which every counter on screen refreshes.
// The counter node: the coin picture with the total written beside it.
class Gold : public TQLayer {
public:
    static constexpr const char* kNotification = "goldChanged";
    static constexpr const char* kPicture = "food/ui/gold.png";

    // --- The stored total ---
    static int getTotalGold();
    // Saturates instead of overflowing and never stores a negative total.
    static void addGold(int n);
    // 0 when n is larger than the total.
    static void subGold(int n);

    // --- The counter ---
    static Gold* create();
    bool init() override;
    void refreshLabel();
    eng::LabelTTF* getLabel() const { return m_label; }

    void onEnter() override;
    void onExit() override;
    void onGoldChangedNotification(eng::Ref* object);

protected:
    Gold() = default;

private:
    static void storeTotal(long long total);

    eng::LabelTTF* m_label = nullptr;
};
