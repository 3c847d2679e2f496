/*
 * Answers questions about a journey's numbers from constant tables. Level indexes are clamped to
 * the nearest level, while stars, stations and days outside their range give 0.
 */
#include "game/core/JourneyTable.h"

#include <algorithm>

namespace {

struct Level {
    int guests;
    int stars[JourneyTable::kMaxStars];  // fed customers for 1, 2, 3 stars
};

// The third threshold equals the guest count at each level, so three stars mean that everyone was
// fed.
constexpr Level kLevels[JourneyTable::kLevelCount] = {
    {4, {1, 2, 4}}, {6, {1, 3, 6}}, {8, {2, 5, 8}}, {10, {2, 5, 10}}, {12, {3, 6, 12}},
};
// Indexed by the star count itself, hence the extra entry for 0 stars; the two tables below start
// at station 1 and day 1.
constexpr int kStarBonus[JourneyTable::kMaxStars + 1] = {0, 10, 50, 100};
constexpr int kGoldPerGuest[JourneyTable::kStationCount] = {1, 2, 1, 5, 1, 5, 5, 2, 2};
constexpr int kDailyBonus[JourneyTable::kDaysPerWeek] = {15, 25, 30, 50, 100, 200, 500};

const Level& level(int levelIndex) {
    return kLevels[std::clamp(levelIndex, 0, JourneyTable::kLevelCount - 1)];
}

}  // namespace

int JourneyTable::getGuestCount(int levelIndex) {
    return level(levelIndex).guests;
}

int JourneyTable::getStarThreshold(int levelIndex, int stars) {
    if (stars < 1 || stars > kMaxStars) return 0;
    return level(levelIndex).stars[stars - 1];
}

int JourneyTable::getStars(int levelIndex, int fedCount) {
    // Tried from the top down, so the first threshold met is the best one: at level 0, with
    // thresholds 1, 2 and 4, three fed customers give 2 stars.
    for (int stars = kMaxStars; stars >= 1; --stars) {
        if (fedCount >= getStarThreshold(levelIndex, stars)) return stars;
    }
    return 0;
}

int JourneyTable::getStarBonus(int stars) {
    return stars >= 0 && stars <= kMaxStars ? kStarBonus[stars] : 0;
}

int JourneyTable::getGoldPerGuest(int sceneNo) {
    return sceneNo >= 1 && sceneNo <= kStationCount ? kGoldPerGuest[sceneNo - 1] : 0;
}

int JourneyTable::getDailyBonus(int day) {
    return day >= 1 && day <= kDaysPerWeek ? kDailyBonus[day - 1] : 0;
}
