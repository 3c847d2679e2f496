#include "tests/scenario/StationJourneyTest.h"

#include <cstdlib>

namespace {

class P009JourneyTest : public StationJourneyTest {
protected:
    P009JourneyTest() : StationJourneyTest("P009", "unlockHamburg=true") {}
};

TEST_F(P009JourneyTest, TutorialLearnerAndAWholeJourneyFromAFreshSave) {
    play("4x3", "1024x768", 1.f);
    // The ingredients are grey until the bottom bun is on, coloured while the burger is built.
    eng::Image* grey = shot("1-tutorial-bun.png");
    eng::Image* coloured = shot("2-tutorial-filling.png");
    ASSERT_TRUE(grey && coloured);
    const eng::Color4B tomato = coloured->getPixel(910, 768 - 200);
    const eng::Color4B ashen = grey->getPixel(910, 768 - 200);
    EXPECT_GT(tomato.r - tomato.g, 60) << "the tomatoes are red once the bun is on";
    EXPECT_LT(std::abs(ashen.r - ashen.g), 30) << "and grey before";
}

// The same play where the layout is drawn at 0.75 of its size: every control, the tutorial's
// windows and hands and the dialogs keep working inside the wide view.
TEST_F(P009JourneyTest, TheSameJourneyOnASixteenByNineScreen) {
    play("16x9", "1920x1080", 0.75f);
    expectShotWidth("12-journey-end.png", 1920);
}

}  // namespace
