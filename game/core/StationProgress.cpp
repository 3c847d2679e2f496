/*
 * Keeps three settings per station under keys made of a fixed name and the station number.
 * addJourneyDone raises the count and the next enterLevel turns a full count into a higher level,
 * so the level changes as a journey starts, not as one ends.
 */
#include "game/core/StationProgress.h"

#include <algorithm>
#include <string>

#include "engine/platform/UserDefault.h"
#include "game/core/JourneyTable.h"

namespace {

std::string key(const char* name, int sceneNo) {
    return name + std::to_string(sceneNo);
}

std::string learnKey(int sceneNo) {
    return key("learn", sceneNo);
}
std::string journeysKey(int sceneNo) {
    return key("trainCC", sceneNo);
}
std::string levelKey(int sceneNo) {
    return key("trainCCIdx", sceneNo);
}

eng::UserDefault* settings() {
    return eng::UserDefault::getInstance();
}

}  // namespace

bool StationProgress::isLearnMode(int sceneNo) {
    return settings()->getBoolForKey(learnKey(sceneNo), true);
}

void StationProgress::setLearnMode(int sceneNo, bool learn) {
    settings()->setBoolForKey(learnKey(sceneNo), learn);
    settings()->flush();
}

int StationProgress::getLevel(int sceneNo) {
    // A stored value outside the table is pulled to the nearest end, so callers get 0 ...
    // kLevelCount - 1.
    return std::clamp(settings()->getIntegerForKey(levelKey(sceneNo), 0), 0, JourneyTable::kLevelCount - 1);
}

int StationProgress::getJourneysDone(int sceneNo) {
    return settings()->getIntegerForKey(journeysKey(sceneNo), 0);
}

int StationProgress::enterLevel(int sceneNo) {
    int level = getLevel(sceneNo);
    // With 3 journeys done at level 1 this stores count 0 and level 2. At the last level the count
    // still restarts.
    if (getJourneysDone(sceneNo) >= kJourneysPerLevel) {
        level = std::min(level + 1, JourneyTable::kLevelCount - 1);
        settings()->setIntegerForKey(journeysKey(sceneNo), 0);
        settings()->setIntegerForKey(levelKey(sceneNo), level);
        settings()->flush();
    }
    return level;
}

void StationProgress::addJourneyDone(int sceneNo) {
    settings()->setIntegerForKey(journeysKey(sceneNo), getJourneysDone(sceneNo) + 1);
    settings()->flush();
}

void StationProgress::forget(int sceneNo) {
    for (const std::string& k : {learnKey(sceneNo), journeysKey(sceneNo), levelKey(sceneNo)}) settings()->removeKey(k);
}
