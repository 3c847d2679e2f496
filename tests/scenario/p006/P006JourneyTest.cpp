#include "tests/scenario/StationJourneyTest.h"

namespace {

class P006JourneyTest : public StationJourneyTest {
protected:
    P006JourneyTest() : StationJourneyTest("P006", "unlockPopper=true") {}
};

TEST_F(P006JourneyTest, TutorialLearnerAndAWholeJourneyFromAFreshSave) {
    play("4x3", "1024x768", 1.f);
    // The veil darkens the carriage during the tutorial and is gone once the learner is served;
    // the window over the large buckets lets them show through.
    expectVeilWithWindow("1-tutorial-bucket.png", "7-learner-cheers.png",
                         {{60, 700}, {850, 768 - 120}, {980, 40}}, {590, 768 - 130});
}

// The same play where the layout is drawn at 0.75 of its size: every control, the tutorial's
// windows and hands and the dialogs keep working inside the wide view.
TEST_F(P006JourneyTest, TheSameJourneyOnASixteenByNineScreen) {
    play("16x9", "1920x1080", 0.75f);
    expectShotWidth("4-tutorial-popping.png", 1920);
}

}  // namespace
