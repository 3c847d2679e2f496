/*
 * Works out which day of the bonus week is due from the stored day and date, then records it and
 * pays the gold. nextDay holds the rule and touches no settings; checkDays feeds it the stored
 * values and acts on the answer.
 */
#include "game/core/DailyBonusCalendar.h"

#include <cstdlib>

#include "app/utils/TQUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/core/Gold.h"
#include "game/core/JourneyTable.h"

namespace {

constexpr const char* kDaysKey = "days";
constexpr const char* kLastDayKey = "lastDay";

// A stored text that is not a number reads as 0, which only restarts the week.
long long dateNumber(const std::string& date) {
    return std::strtoll(date.c_str(), nullptr, 10);
}

}  // namespace

int DailyBonusCalendar::nextDay(const std::string& lastDay, const std::string& today, int days) {
    if (lastDay.empty()) return 1;
    const long long last = dateNumber(lastDay);
    const long long now = dateNumber(today);
    if (last >= now) return 0;
    // With date numbers one apart, a stored day 3 gives 4, while 7 is past the week and gives 1. A
    // stored day below 1 also restarts the week.
    if (now - last > 1 || days + 1 > JourneyTable::kDaysPerWeek || days < 1) return 1;
    return days + 1;
}

int DailyBonusCalendar::checkDays() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    const std::string today = TQUtils::getSystemYMD();
    const int days = nextDay(settings->getStringForKey(kLastDayKey, ""), today, getDays());
    if (days == 0) return 0;
    settings->setIntegerForKey(kDaysKey, days);
    // Day and date are flushed before the gold is added, so a stop in between cannot lead to a
    // second payment for the same date.
    settings->setStringForKey(kLastDayKey, today);
    settings->flush();
    Gold::addGold(JourneyTable::getDailyBonus(days));
    return days;
}

int DailyBonusCalendar::getDays() {
    return eng::UserDefault::getInstance()->getIntegerForKey(kDaysKey, 1);
}
