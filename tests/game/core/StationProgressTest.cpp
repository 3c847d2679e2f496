/*
 * Checks how a station's level and journey count move on, and that the changes reach the settings
 * file. Values are put into the shared settings object, StationProgress works on them, and the
 * results are read back through its getters or through a second settings object built from the
 * file. The keys end in the station number, which keeps stations apart.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/core/StationProgress.h"
#include "tests/game/core/support/CoreFixture.h"

namespace {

class StationProgressTest : public yumbly::test::CoreFixture {
protected:
    static void store(int sceneNo, int journeys, int level) {
        eng::UserDefault* settings = eng::UserDefault::getInstance();
        settings->setIntegerForKey("trainCC" + std::to_string(sceneNo), journeys);
        settings->setIntegerForKey("trainCCIdx" + std::to_string(sceneNo), level);
    }
    // A new object reads the file itself, so a value held just in the shared instance does not
    // show up here. The answer -1 means the key is not in the file.
    static int onDisk(const std::string& key) {
        eng::UserDefault fromDisk(eng::FileUtils::getInstance()->getWritablePath() +
                                  eng::UserDefault::kFileName);
        return fromDisk.getIntegerForKey(key, -1);
    }
};

// With three or more journeys the level goes up by one, to 4 at most, and the count returns to 0.
// A count of 7 at level 2 gives level 3 and count 0: one step, with nothing carried over. Below
// three, the count is kept.
TEST_F(StationProgressTest, LevelRisesAfterThreeJourneys) {
    struct Case {
        const char* name;
        int journeys, level;
        int enteredLevel, journeysAfter;
    } cases[] = {
        {"fresh station", 0, 0, 0, 0},       {"two journeys done", 2, 1, 1, 2},
        {"three journeys done", 3, 1, 2, 0}, {"three journeys at the top level", 3, 4, 4, 0},
        {"a count past three", 7, 2, 3, 0},  {"a stored level past the top", 0, 9, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(5, c.journeys, c.level);
        EXPECT_EQ(StationProgress::enterLevel(5), c.enteredLevel);
        EXPECT_EQ(StationProgress::getJourneysDone(5), c.journeysAfter);
    }
    // The last table row left 0 journeys and level 9, so a known state is stored again before the
    // file is read.
    store(5, 3, 4);
    StationProgress::enterLevel(5);
    EXPECT_EQ(onDisk("trainCC5"), 0);
    EXPECT_EQ(onDisk("trainCCIdx5"), 4);
}

TEST_F(StationProgressTest, JourneysAndLearnModeArePerStationAndFlushed) {
    StationProgress::addJourneyDone(2);
    StationProgress::addJourneyDone(2);
    EXPECT_EQ(onDisk("trainCC2"), 2);
    EXPECT_EQ(StationProgress::getJourneysDone(3), 0);

    EXPECT_TRUE(StationProgress::isLearnMode(1));
    StationProgress::setLearnMode(1, false);
    EXPECT_FALSE(StationProgress::isLearnMode(1));
    EXPECT_TRUE(StationProgress::isLearnMode(9));
    eng::UserDefault fromDisk(eng::FileUtils::getInstance()->getWritablePath() + eng::UserDefault::kFileName);
    // The fallback is true, so false can come only from a value that was written to the file.
    EXPECT_FALSE(fromDisk.getBoolForKey("learn1", true));
}

}  // namespace
