#include "tests/scenario/StationJourneyTest.h"

#include "tests/scenario/ProgramRun.h"

namespace {

class P008JourneyTest : public StationJourneyTest {
protected:
    P008JourneyTest() : StationJourneyTest("P008", "unlockFrenchFries=true") {}
};

TEST_F(P008JourneyTest, TutorialLearnerAndAWholeJourneyFromAFreshSave) {
    play("4x3", "1024x768", 1.f);
    // The veil darkens the carriage during the tutorial and is gone once the learner is served;
    // the window over the starred bag lets it show through.
    expectVeilWithWindow("1-tutorial-bag.png", "7-learner-cheers.png", {{60, 700}, {905, 650}, {980, 40}},
                         {335, 768 - 330});
}

// The same play where the layout is drawn at 0.75 of its size: every control, the tutorial's
// windows and hands and the dialogs keep working inside the wide view.
TEST_F(P008JourneyTest, TheSameJourneyOnASixteenByNineScreen) {
    play("16x9", "1920x1080", 0.75f);
    expectShotWidth("3-tutorial-bucket.png", 1920);
}

// The monkey kept in the station: it is taken back whenever it finds the way home, plays on
// without an error.
TEST_F(P008JourneyTest, AMonkeyKeptInTheStationPlaysOnWithoutErrors) {
    ProgramRun run =
        ProgramRun::run({YUMBLY_BINARY, "--headless", "--scene", "P008", "--set", "unlockFrenchFries=true",
                         "--set", "learn8=false", "--monkey", "400", "--monkey-stay", "--seed", "5", "--strict"},
                        {"YUMBLY_DATA_DIR=" + (folder / "data")}, folder / "monkey.log");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("taken back"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("0 errors"), std::string::npos) << run.output;
}

}  // namespace
