#include "tests/scenario/StationJourneyTest.h"

namespace {

class P005JourneyTest : public StationJourneyTest {
protected:
    P005JourneyTest() : StationJourneyTest("P005", "unlockHotdog=true") {}
};

TEST_F(P005JourneyTest, TutorialLearnerAndAWholeJourneyFromAFreshSave) {
    play("4x3", "1024x768", 1.f);
    // The veil darkens the carriage during the tutorial and is gone once the learner is served;
    // the window over the buns lets them show through.
    expectVeilWithWindow("1-tutorial-bun.png", "7-learner-cheers.png",
                         {{60, 700}, {850, 768 - 120}, {980, 40}}, {570, 768 - 160});
}

// The same play where the layout is drawn at 0.75 of its size: every control, the tutorial's
// windows and hands and the dialogs keep working inside the wide view.
TEST_F(P005JourneyTest, TheSameJourneyOnASixteenByNineScreen) {
    play("16x9", "1920x1080", 0.75f);
    expectShotWidth("3-tutorial-grilling.png", 1920);
}

}  // namespace
