#include "tests/scenario/StationJourneyTest.h"

namespace {

class P007JourneyTest : public StationJourneyTest {
protected:
    P007JourneyTest() : StationJourneyTest("P007", "unlockCottonCandy=true") {}
};

TEST_F(P007JourneyTest, TutorialLearnerAndAWholeJourneyFromAFreshSave) {
    play("4x3", "1024x768", 1.f);
    // The veil darkens the carriage during the tutorial and is gone once the learner is served;
    // the window over the first shape lets it show through (beside the hand).
    expectVeilWithWindow("1-tutorial-shape.png", "8-learner-cheers.png",
                         {{60, 700}, {850, 768 - 120}, {980, 40}}, {170, 768 - 230});
}

// The same play where the layout is drawn at 0.75 of its size: every control, the tutorial's
// windows and hands and the dialogs keep working inside the wide view.
TEST_F(P007JourneyTest, TheSameJourneyOnASixteenByNineScreen) {
    play("16x9", "1920x1080", 0.75f);
    expectShotWidth("5-tutorial-spinning.png", 1920);
}

}  // namespace
