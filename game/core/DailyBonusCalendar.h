#pragma once

#include <string>

// Which day of the daily-bonus week today is, and paying it: "days" (1 ... 7, default 1) and
// "lastDay" (the date of the last bonus as eight digits, default empty) in the settings store.
class DailyBonusCalendar {
public:
    // The day to pay today, or 0 when today was paid already (or the clock went back), given the
    // stored date and day. Dates are compared as eight-digit numbers, so any gap other than
    // one step of the number (a new month, a missed day) starts the week again.
    static int nextDay(const std::string& lastDay, const std::string& today, int days);

    // Decides for today's date, stores the day and date and pays the day's bonus; 0 when it
    // has been paid today.
    static int checkDays();
    static int getDays();  // the setting "days"
};
