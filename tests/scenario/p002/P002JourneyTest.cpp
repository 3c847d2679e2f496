#include "tests/scenario/StationJourneyTest.h"

namespace {

class P002JourneyTest : public StationJourneyTest {
protected:
    P002JourneyTest() : StationJourneyTest("P002", "unlockFrenchJuice=true") {}
};

TEST_F(P002JourneyTest, TutorialLearnerAndAWholeJourneyFromAFreshSave) {
    play("4x3", "1024x768", 1.f);
    // The veil darkens the carriage during the tutorial and is gone once the learner is served;
    // the window over the orange lets it show through.
    expectVeilWithWindow("1-tutorial-fruit.png", "7-learner-cheers.png",
                         {{60, 700}, {850, 768 - 120}, {980, 40}}, {250, 768 - 175});
}

// The same play where the layout is drawn at 0.75 of its size: every control, the tutorial's
// windows and hands and the dialogs keep working inside the wide view.
TEST_F(P002JourneyTest, TheSameJourneyOnASixteenByNineScreen) {
    play("16x9", "1920x1080", 0.75f);
    expectShotWidth("5-tutorial-juicing.png", 1920);
}

}  // namespace
