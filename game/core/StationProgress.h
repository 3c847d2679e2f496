#pragma once

// A station's progress in the settings store, one set of keys per station number n (1 ... 9):
// "learn" + n (still in its guided first play), "trainCC" + n (journeys done at the current
// level) and "trainCCIdx" + n (the level, 0 ... 4). Every write is flushed.
class StationProgress {
public:
    static constexpr int kJourneysPerLevel = 3;

    static bool isLearnMode(int sceneNo);  // default true
    static void setLearnMode(int sceneNo, bool learn);

    // The level for the journey about to start: after three journeys at a level it rises by
    // one (at most to 4) and the journey count starts again.
    static int enterLevel(int sceneNo);
    static int getLevel(int sceneNo);
    static int getJourneysDone(int sceneNo);
    // Counts a completed journey at the current level.
    static void addJourneyDone(int sceneNo);
    // Back to a first visit: the three keys removed, without flushing (the caller flushes once).
    static void forget(int sceneNo);
};
