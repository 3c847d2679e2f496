#pragma once

// Screens that can show the daily bonus when the player comes back (home and stations).
class IDailyBonus {
public:
    virtual ~IDailyBonus() = default;
    virtual void checkDailyBonus() = 0;
};
