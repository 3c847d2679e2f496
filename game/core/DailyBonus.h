#pragma once

#include "framework/layout/TQLayerJson.h"

// The daily-bonus dialog "food/DailyBonus.json": the week's seven days, stamped up to today's.
// The gold is paid (DailyBonusCalendar) before the dialog is seen.
class DailyBonus : public TQLayerJson {
public:
    static constexpr const char* kLayoutFile = "food/DailyBonus.json";

    // Pays today's bonus when due; the day paid, or 0.
    static int checkDays();
    static int getDays();
    // Pays and shows the dialog on `node` when a bonus is due; false when it is not.
    static bool showItIfNeed(eng::Node* node, int zOrder);

    static DailyBonus* create(int days);
    virtual bool init(int days);
    // Wraps the dialog in a modal dialog on `node` and pops it in.
    void show(eng::Node* node, int zOrder);
    int getShownDays() const { return m_days; }

    // Stamps days 1 ... d one after another.
    void onEnterTransitionDidFinish() override;
    // Closes the modal dialog around it.
    void onButtonClick(eng::Node* node, void* data);

protected:
    DailyBonus() = default;

private:
    int m_days = 1;
};
