/*
 * Builds burgers on the P009 station by touch and serves or discards them. A bottom bun opens the
 * plate for fillings and sauces, and a top bun closes it. The plate's children are the layers, and
 * the station keeps its own layer count beside them. Once a plate is eaten or thrown away, a new
 * node takes its place, so the tests fetch the dish again and compare pointers to tell a returned
 * plate from a new one.
 */
#include <gtest/gtest.h>

#include "game/core/Model.h"
#include "tests/game/stations/support/P009Fixture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

class P009Test : public yumbly::test::P009Fixture {
protected:
    // Lists fillings and sauces without the buns, so it can be empty while the plate has two
    // layers.
    std::vector<std::string> onDish() const { return P009::layersOf(station->getDish()); }
    unsigned layers() const { return station->getDish()->getChildrenCount(); }
    // The picture name tells whether an ingredient can be taken. The fixed "00" in the path suits
    // one-digit numbers only.
    bool grey(int n) const {
        return station->getIngredient(n)->getSpriteFileName() ==
               "food/hamburg/deskFood00" + std::to_string(n) + "_gray.png";
    }
    // Builds what the order on `seat` wants, from its bubble, and closes the burger.
    void buildOrderOf(int seat) {
        auto* order = dynamic_cast<TQLayerJson*>(station->getSiteModel(seat)->getPopupFood());
        ASSERT_NE(order, nullptr);
        bun();
        for (const char* name : {"food001", "food002"}) {
            TQSprite* item = order->getSubSpriteByKey(name);
            // A hidden sprite is not part of the order, whatever picture it has.
            if (!item->isVisible()) continue;
            for (int n = 1; n <= P009Order::kFillingCount; ++n)
                if (item->getSpriteFileName() == P009Order::fillingPicture(n)) filling(n);
        }
        TQSprite* wantedSauce = order->getSubSpriteByKey("sauce001");
        // The visibility is part of the loop condition, so an order without sauce adds none.
        for (int n = 1; n <= P009Order::kSauceCount && wantedSauce->isVisible(); ++n)
            if (wantedSauce->getSpriteFileName() == P009Order::saucePicture(n)) sauce(n);
        bun();
        ASSERT_TRUE(station->isHarmDone());
    }
};

TEST_F(P009Test, FillingsAndSaucesWaitForTheBottomBunAndStopAtTheTopBun) {
    filling(1);
    sauce(1);
    EXPECT_EQ(layers(), 0u) << "nothing before the bottom bun";
    // Ingredients are grey until the bottom bun lies on the plate, and grey again once the top bun
    // closes it.
    EXPECT_TRUE(grey(1));
    // The refused bottle must be back at its place with its standing picture.
    EXPECT_EQ(station->getSauceBottle(1)->getPosition(), bottleAt(1));
    EXPECT_EQ(station->getSauceBottle(1)->getSpriteFileName(), "food/hamburg/sauceBottle001.png");

    bun(kAway);
    EXPECT_EQ(layers(), 0u) << "a bun let go beside the plate goes home";
    bun();
    EXPECT_TRUE(station->isIntoMakeHarmModel());
    EXPECT_FALSE(grey(1));
    bun();  // at once the top bun: a burger with nothing in it
    EXPECT_TRUE(station->isHarmDone());
    EXPECT_TRUE(grey(5));
    filling(2);
    sauce(2);
    bun();
    // The two layers are the buns. The filling, the sauce and the third bun after them were all
    // refused.
    EXPECT_EQ(layers(), 2u) << "the top bun closes the burger";
    EXPECT_TRUE(onDish().empty());
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(station->getSceneJson()->getSubNodeByKey("carried"), nullptr) << "the buns sent home are gone";
}

TEST_F(P009Test, TwoFillingsAndOneSauceAtMostStackedOnThePlate) {
    bun();
    filling(3);
    EXPECT_FLOAT_EQ(station->getBuildPoint().y, 362.f);
    filling(3);
    EXPECT_TRUE(grey(3)) << "the ingredients grey out after the second filling";
    // From here on two touches have to be refused: the third filling, and sauce 1 after sauce 2
    // has been used.
    filling(4);
    sauce(2);
    sauce(1);
    EXPECT_EQ(onDish(), (std::vector<std::string>{P009Order::fillingPicture(3), P009Order::fillingPicture(3),
                                                  P009Order::saucePicture(2)}));
    // One bun, two fillings and one sauce make 4. The bun counts here but is not in the list
    // above.
    EXPECT_EQ(station->getLayerCount(), 4);
    EXPECT_EQ(station->getSauceBottle(1)->getSpriteFileName(), "food/hamburg/sauceBottle001.png");
    EXPECT_TRUE(station->getSauceBottle(2)->isEnabled());
    // Each layer sits above the one before it on the plate.
    float lastY = -1.f;
    // Tags count the layers from 1 in the order they were placed, with the bottom bun first.
    for (int tag = 1; tag <= 4; ++tag) {
        eng::Node* layer = station->getDish()->getChildByTag(tag);
        ASSERT_NE(layer, nullptr);
        EXPECT_GT(layer->getPositionY(), lastY);
        lastY = layer->getPositionY();
    }
}

TEST_F(P009Test, AnUnfinishedBurgerIsRefusedAndARightOneIsEatenWhileANewPlateGrows) {
    TouchDriver::stepSeconds(2.2f);
    ASSERT_NE(station->getSiteModel(0), nullptr);
    bun();
    filling(1);
    TQSprite* plate = station->getDish();
    serveTo(0);
    EXPECT_FALSE(station->isLastFoodAccepted());
    // The same pointer shows that the unfinished burger was not eaten. A new plate here would have
    // cost the player the bun and the filling.
    EXPECT_EQ(station->getDish(), plate) << "the unfinished burger flies home";
    EXPECT_EQ(plate->getPosition(), plate->getSavedPosition());
    EXPECT_EQ(layers(), 2u);

    // Gives the second customer time to sit down and ask. The next burger is built from that
    // bubble.
    TouchDriver::stepSeconds(12.f);
    ASSERT_NE(station->getSiteModel(1), nullptr);
    ASSERT_TRUE(station->getSiteModel(1)->isPopupedFood());
    // The builder starts with a bottom bun, so the plate has to be empty before it runs.
    carry(kDish, kOverCan);  // away with the half-made one
    TouchDriver::stepSeconds(0.8f);
    buildOrderOf(1);
    serveTo(1);
    EXPECT_TRUE(station->isLastFoodAccepted());
    ASSERT_NE(station->getDish(), nullptr);
    EXPECT_EQ(station->getDish()->getName(), "dish");
    // The replacement must start from nothing: a layer count or closed state left over from the
    // eaten burger would block the next bun.
    EXPECT_EQ(layers(), 0u);
    EXPECT_EQ(station->getLayerCount(), 0);
    EXPECT_FALSE(station->isHarmDone());
    // The new plate grows into place. After 0.4 seconds it must have its full size and stand at
    // home.
    TouchDriver::stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(station->getDish()->getScale(), 1.f);
    EXPECT_EQ(station->getDish()->getPosition(), Vec2(kDish));
}

TEST_F(P009Test, TheCanTakesTheBurgerAndTheNewPlateTakesTheNextOne) {
    bun();
    filling(2);
    TQSprite* old = station->getDish();
    carry(kDish, kOverCan);
    // The old pointer is only compared and not followed, since that plate may already be gone.
    EXPECT_NE(station->getDish(), old) << "a fresh plate replaces it at once";
    EXPECT_TRUE(grey(2));
    TouchDriver::stepSeconds(1.f);
    bun();
    filling(2);
    EXPECT_EQ(onDish(), std::vector<std::string>{P009Order::fillingPicture(2)});
    EXPECT_EQ(station->getDish()->getChildByTag(1)->getPosition(), Vec2(125.f, 47.f))
        << "the first layer lies 30 below the build point on the plate, as on the first plate";
}

// Takes the helpers of P009Test and turns learn mode on. The tests written for P009Test are not
// run again here.
class P009LearnTest : public P009Test {
protected:
    bool learnMode() const override { return true; }
    // The window lets nothing through while it glides to its next place.
    static void settle() { TouchDriver::stepSeconds(1.f); }
};

// The learner's order is the first filling with the first sauce, and each window lets only the one
// ingredient, bottle or bun through. A wrong burger (here: the order is changed under it) starts
// the steps again at the basket, on the plate that replaced the eaten one.
TEST_F(P009LearnTest, StepsFollowTheBurgerAndANewPlateAfterAWrongOne) {
    TouchDriver::stepSeconds(2.5f);
    EXPECT_EQ(station->getLearnModeStep(), 1);
    settle();
    bun();
    EXPECT_EQ(station->getLearnModeStep(), 2);
    settle();
    // Tries the wrong ingredient first. The single layer is still the bun, so the step has not
    // moved on.
    filling(2);
    EXPECT_EQ(layers(), 1u) << "the window is on the first ingredient only";
    settle();
    filling(1);
    EXPECT_EQ(station->getLearnModeStep(), 3);
    settle();
    sauce(1);
    EXPECT_EQ(station->getLearnModeStep(), 4);
    settle();
    bun();
    EXPECT_EQ(station->getLearnModeStep(), 5);
    auto* order = dynamic_cast<TQLayerJson*>(station->getSiteModel(0)->getPopupFood());
    ASSERT_NE(order, nullptr);
    // Showing a further filling raises the wanted items from two to three. The burger holds one
    // filling and one sauce, so the sizes differ and the verdict is wrong.
    order->getSubSpriteByKey("food002")->setVisible(true);
    TQSprite* old = station->getDish();
    settle();
    serveTo(0);
    EXPECT_FALSE(station->isLastFoodAccepted());
    // Unlike an unfinished burger, a closed one is eaten even when it is wrong, so the plate is
    // replaced.
    EXPECT_NE(station->getDish(), old);
    EXPECT_EQ(station->getLearnModeStep(), 1) << "back to the basket";

    TouchDriver::stepSeconds(6.f);  // the next learner sits down
    settle();
    bun();
    EXPECT_EQ(station->getLearnModeStep(), 2);
    // A count of 1 also shows that nothing of the eaten burger was carried over to this plate.
    EXPECT_EQ(layers(), 1u) << "the bun is on the new plate";
    settle();
    filling(1);
    settle();
    sauce(1);
    settle();
    bun();
    EXPECT_EQ(station->getLearnModeStep(), 5);
    settle();
    // This order was left as it came, so the same steps now give a right burger and end learn
    // mode.
    serveTo(0);
    EXPECT_TRUE(station->isLastFoodAccepted());
    EXPECT_FALSE(station->isLearnMode());
}

}  // namespace
