#pragma once

// Yumbly's own, for the parents' corner: everything a child has earned, as one thing to clear.
class GameProgress {
public:
    // Gold (announced, so counters show 0), unlocked goods and carriages, every station's level and
    // tutorial, the daily-bonus week and the first-play flag go back to a fresh install, in one
    // flush. Mute switches, the customers' patience and survey answers stay.
    static void clear();
};
