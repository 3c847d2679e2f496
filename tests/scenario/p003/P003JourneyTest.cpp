#include "tests/scenario/StationJourneyTest.h"

namespace {

class P003JourneyTest : public StationJourneyTest {
protected:
    P003JourneyTest() : StationJourneyTest("P003", "") {}
};

TEST_F(P003JourneyTest, TutorialLearnerAndAWholeJourneyFromAFreshSave) {
    play("4x3", "1024x768", 1.f);
    // The veil darkens the carriage during the tutorial and is gone once the learner is served
    // (the barbecue carriage has no lock).
    expectVeiled("1-tutorial-skewer.png", "6-learner-cheers.png", {{60, 700}, {980, 40}, {900, 768 - 340}});
}

// The same play where the layout is drawn at 0.75 of its size: every control, the tutorial's
// windows and hands and the dialogs keep working inside the wide view.
TEST_F(P003JourneyTest, TheSameJourneyOnASixteenByNineScreen) {
    play("16x9", "1920x1080", 0.75f);
    expectShotWidth("13-journey-end.png", 1920);
}

}  // namespace
