#pragma once

// The fixed numbers of a journey: customers and star thresholds by level, gold per served
// customer by station, the star bonus and the daily bonus by day of the week.
class JourneyTable {
public:
    static constexpr int kLevelCount = 5;  // levelIndex 0 ... 4
    static constexpr int kStationCount = 9;
    static constexpr int kMaxStars = 3;
    static constexpr int kDaysPerWeek = 7;

    // Customers per journey at a level (clamped into 0 ... 4): 4, 6, 8, 10, 12.
    static int getGuestCount(int levelIndex);
    // Fed customers needed for `stars` (1 ... 3) at a level; 0 for other star counts.
    static int getStarThreshold(int levelIndex, int stars);
    // 0 ... 3 stars for the customers fed in a journey at that level.
    static int getStars(int levelIndex, int fedCount);
    // 0, 10, 50, 100 gold for 0 ... 3 stars; 0 outside.
    static int getStarBonus(int stars);
    // Gold per customer served right at station 1 ... 9; 0 outside.
    static int getGoldPerGuest(int sceneNo);
    // 15, 25, 30, 50, 100, 200, 500 gold for days 1 ... 7; 0 outside.
    static int getDailyBonus(int day);
};
