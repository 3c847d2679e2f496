#include "tests/scenario/StationJourneyTest.h"

namespace {

class P004JourneyTest : public StationJourneyTest {
protected:
    P004JourneyTest() : StationJourneyTest("P004", "unlockIceCream=true") {}
};

TEST_F(P004JourneyTest, TutorialLearnerAndAWholeJourneyFromAFreshSave) {
    play("4x3", "1024x768", 1.f);
    // The veil darkens the carriage during the tutorial and is gone once the learner is served;
    // the window over the small cones lets them show through (beside the hand).
    expectVeilWithWindow("1-tutorial-cone.png", "6-learner-cheers.png",
                         {{60, 700}, {850, 768 - 120}, {980, 40}}, {640, 768 - 180});
}

// The same play where the layout is drawn at 0.75 of its size: every control, the tutorial's
// windows and hands and the dialogs keep working inside the wide view.
TEST_F(P004JourneyTest, TheSameJourneyOnASixteenByNineScreen) {
    play("16x9", "1920x1080", 0.75f);
    expectShotWidth("4-tutorial-sprinkling.png", 1920);
}

}  // namespace
