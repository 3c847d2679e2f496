/*
 * Plays customer visits at a station in stepped time: arrival, order, serving, hearts running out,
 * pay and the end of a journey. A test enters the station in learn mode or normal play, and from
 * then on the stepped seconds move everything, so expected times add up from that call. The order
 * appears 2 s after entering, which is why tests step a little more than that before they serve.
 * Pairs of steps often land just before and just after a moment, to pin when it happens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/UserDefault.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "game/core/CustomerPatience.h"
#include "game/core/Gold.h"
#include "game/core/Model.h"
#include "game/core/StationProgress.h"
#include "tests/game/core/support/StationFixture.h"

namespace {

class PBaseCustomersTest : public yumbly::test::StationFixture {};

TEST_F(PBaseCustomersTest, LearnModeBringsOneUncountedCustomerWithoutHeartTimer) {
    enterStation(true);
    stepSeconds(0.9f);
    EXPECT_EQ(seat(0), nullptr);
    stepSeconds(0.2f);
    ASSERT_NE(seat(0), nullptr) << "the first customer comes after 1 s";
    EXPECT_TRUE(seat(0)->isLearnMode());
    EXPECT_EQ(station->getGuestCount(), 0);
    // Well beyond the 24 s after which hearts run out in normal play, and long enough for a second
    // customer to have come there.
    stepSeconds(40.f);
    EXPECT_EQ(seat(1), nullptr) << "no second customer in learn mode";
    EXPECT_TRUE(seat(0)->isPopupedFood());
    EXPECT_TRUE(seat(0)->isWaiting()) << "no hearts run out in learn mode";
    EXPECT_FALSE(seat(0)->isHeartGray());
}

TEST_F(PBaseCustomersTest, ServingTheLearnCustomerEndsLearnModeWithoutGold) {
    enterStation(true);
    stepSeconds(2.1f);
    Model* learner = seat(0);
    ASSERT_NE(learner, nullptr);
    // The station lets go of the learner once the seat is released, and the test still reads its
    // parent after that.
    learner->retain();
    EXPECT_TRUE(serve(learner, ordered(learner)));
    EXPECT_TRUE(station->isLastFoodAccepted());
    // Serving the right food switches learn mode off at once, before the learner has left.
    EXPECT_FALSE(StationProgress::isLearnMode(1));
    stepSeconds(1.f);
    EXPECT_EQ(Gold::getTotalGold(), 0);
    EXPECT_EQ(station->getFedCount(), 0);
    EXPECT_EQ(countEffect("gold_coin"), 0u);

    // Two creations are pending: 3 s after the learner has gone (2.3 s + 3 s) and 10 s after serving.
    stepSeconds(4.2f);  // 5.2 s after serving
    EXPECT_EQ(station->getGuestCount(), 0);
    stepSeconds(0.2f);  // 5.4 s
    EXPECT_EQ(station->getGuestCount(), 1);
    ASSERT_NE(seat(0), nullptr);
    EXPECT_EQ(learner->getParent(), nullptr) << "the hidden learner's seat was released";
    learner->release();
    EXPECT_FALSE(seat(0)->isLearnMode());
    stepSeconds(4.7f);  // 10.1 s
    EXPECT_EQ(station->getGuestCount(), 2);
    ASSERT_NE(seat(1), nullptr);
}

TEST_F(PBaseCustomersTest, WrongFoodInLearnModeBringsAnotherLearnerAndStartsTheTutorialAgain) {
    enterStation(true);
    station->setLearnSteps(
        {{{100, 100}, {200, 200}, {100, 100}}, {{300, 300}, {400, 400}, {300, 300}, 1.f, 1.f, 3.f}});
    // Fixes the order, so that serving 3 below is the wrong food.
    station->nextSauce = 2;
    stepSeconds(2.1f);
    station->learnModeStep(2);
    // Serve answers true because the food was taken, not because it was right; the line after it
    // tells the two apart.
    EXPECT_TRUE(serve(seat(0), 3));
    EXPECT_FALSE(station->isLastFoodAccepted());
    EXPECT_TRUE(StationProgress::isLearnMode(1));
    EXPECT_EQ(station->getLearnModeStep(), 1) << "the window goes back to the first step's tool";
    // Past the second step's 3 s delay, so a hand still pending from that step would have moved to
    // 300, 300 by now.
    stepSeconds(3.5f);
    EXPECT_EQ(station->getLearnHand()->getPosition(),
              station->convertToNodeSpace(station->layoutToWorld({100, 100})))
        << "the second step's delayed hand no longer shows";
    // The learner needs 2.3 s to go and the next one comes 3 s later. With 0.1 s to spare and 3.5
    // s already stepped, 1.9 s remain.
    stepSeconds(2.3f + 3.1f - 3.5f);
    ASSERT_NE(seat(0), nullptr);
    EXPECT_TRUE(seat(0)->isVisible());
    EXPECT_TRUE(seat(0)->isLearnMode());
    EXPECT_EQ(station->getGuestCount(), 0);
}

TEST_F(PBaseCustomersTest, RightFoodPaysTheStationsGoldWithAFlyingCoin) {
    enterStation(false);
    stepSeconds(2.1f);
    ASSERT_NE(seat(0), nullptr);
    EXPECT_EQ(station->getGuestCount(), 1);
    EXPECT_TRUE(serve(seat(0), ordered(seat(0))));
    EXPECT_EQ(countEffect("gold_coin"), 0u) << "the coin sounds as it lands";
    EXPECT_EQ(Gold::getTotalGold(), 0) << "paid when the coin arrives";
    // Long enough for the coin to land, which is when the gold and the sound arrive together.
    stepSeconds(0.7f);
    EXPECT_EQ(countEffect("gold_coin"), 1u);
    EXPECT_EQ(Gold::getTotalGold(), 1);
    EXPECT_EQ(station->getJourneyGold(), 1);
    EXPECT_EQ(station->getFedCount(), 1);
    EXPECT_FALSE(serve(seat(0), ordered(seat(0)))) << "a reacting customer takes nothing more";
}

// A reward of five flies as five coins on an arc; the counter rises by one as each lands, with
// its sound, and stops at exactly five.
TEST_F(PBaseCustomersTest, EachCoinOfARewardFliesOnAnArcAndPaysOneAsItLands) {
    enterStation(false);
    // Starting from 3 keeps the total apart from the journey's own gold: they end at 8 and 5.
    Gold::addGold(3);
    clearEffects();
    const eng::Vec2 from = station->convertToWorldSpace({300, 300});
    const eng::Vec2 to = station->getGoldView()->getPosition();
    station->playNewGoldAni(from, 5);
    std::vector<int> totals;
    bool arced = false;
    for (int frame = 0; frame < 90; ++frame) {
        stepFrames(1);
        // Notes the total when it changes, so two coins paid in the same frame would leave a gap
        // in the list.
        if (totals.empty() || totals.back() != Gold::getTotalGold()) totals.push_back(Gold::getTotalGold());
        for (eng::Node* child : station->getChildren()) {
            const eng::Vec2 at = child->getPosition();
            // Coins are told from the station's other children by their z-order, one above the
            // gold view.
            const bool coin = child->getZOrder() == station->getGoldView()->getZOrder() + 1 && child->isVisible();
            // The share of the way across that the coin has covered. At t = 0.5 the straight line
            // is half way between the two heights, and the coin has to be more than 20 points
            // above it to count as on an arc.
            const float t = (at.x - 300.f) / (to.x - 300.f);
            if (coin && t > 0.3f && t < 0.7f && at.y > 300.f + (to.y - 300.f) * t + 20.f) arced = true;
        }
    }
    EXPECT_EQ(totals, (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(countEffect("gold_coin"), 5u);
    EXPECT_EQ(station->getJourneyGold(), 5);
    EXPECT_TRUE(arced) << "a coin midway flies above the straight line";
}

TEST_F(PBaseCustomersTest, HeartsRunOutAfter24SecondsWithARage) {
    enterStation(false);
    stepSeconds(2.05f);  // the order appeared at 2 s
    Model* customer = seat(0);
    ASSERT_TRUE(customer->isPopupedFood());
    clearEffects();
    // The order is 0.05 s old here, so this makes 23.95 s of waiting and the next 0.2 s make
    // 24.15, one on each side of the 24 s limit.
    stepSeconds(23.9f);
    EXPECT_TRUE(customer->isWaiting());
    stepSeconds(0.2f);
    EXPECT_TRUE(customer->isHeartGray());
    EXPECT_FALSE(customer->isWaiting());
    EXPECT_EQ(countEffect("abandon"), 1u);
    EXPECT_EQ(customer->getSkeleton()->getAnimationName(0), "rage");
    EXPECT_FALSE(serve(customer, ordered(customer)));
    stepSeconds(2.4f);
    EXPECT_FALSE(customer->isVisible());
    EXPECT_EQ(station->getFedCount(), 0);
    EXPECT_GE(station->getGuestCount(), 1);
}

// The parents' corner's patience reaches every customer: gentle doubles the wait, relaxed never
// lets the hearts run out.
TEST_F(PBaseCustomersTest, ThePatienceSettingStretchesTheHeartMeter) {
    struct Case {
        CustomerPatience::Level level;
        float stillWaitingAt;  // s after the order
        float greyBy;          // 0: never
    };
    // Gentle is twice 24 s, hence checks on both sides of 48 s. Relaxed is watched for 60 s, past
    // both limits, with no grey heart expected.
    for (const Case& c : {Case{CustomerPatience::Gentle, 47.9f, 48.1f}, Case{CustomerPatience::Relaxed, 60.f, 0.f}}) {
        SCOPED_TRACE(c.level);
        // Set before the station is entered, so the customer it brings starts waiting with this
        // patience.
        CustomerPatience::set(c.level);
        // Each round plays on a station of its own; the first round finds none to take out unless
        // one was entered before.
        if (station) station->removeFromParent();
        enterStation(false);
        stepSeconds(2.05f);
        Model* customer = seat(0);
        ASSERT_TRUE(customer && customer->isPopupedFood());
        stepSeconds(c.stillWaitingAt);
        EXPECT_TRUE(customer->isWaiting());
        EXPECT_FALSE(customer->isHeartGray());
        if (c.greyBy > 0.f) {
            stepSeconds(c.greyBy - c.stillWaitingAt);
            EXPECT_TRUE(customer->isHeartGray());
        }
    }
}

// The meter's frame animation must run its full length: a zero duration (two classes sharing
// one name once broke this) jumps straight to the grey frame.
TEST_F(PBaseCustomersTest, HeartMeterStartsFullAndGreysOverTheWait) {
    enterStation(false);
    stepSeconds(2.05f);  // the order appeared at 2 s
    Model* customer = seat(0);
    ASSERT_TRUE(customer->isPopupedFood());
    // The frame shown, whether it comes from the customer's sheet or from its own file.
    auto shows = [&](const char* picture) {
        auto* heart = dynamic_cast<eng::Sprite*>(customer->getSubNodeByKey("heart"));
        // A missing node, or one that is not a sprite, counts as not showing the picture.
        if (!heart) return false;
        eng::SpriteFrameCache* sheets = eng::SpriteFrameCache::getInstance();
        if (!sheets->hasSpriteFrame(picture))
            return heart->getTexture() == eng::TextureCache::getInstance()->addImage(picture);
        eng::SpriteFrame* frame = sheets->spriteFrameByName(picture);
        // Frames of one sheet share a texture, so the rectangle has to match too; otherwise the
        // full and the grey heart would look the same here.
        return heart->getTexture() == frame->getTexture() && heart->getTextureRect() == frame->getRect();
    };
    const char* full = "food/ui/Heart/1.png";
    const char* gray = "food/ui/Heart/13.png";
    EXPECT_TRUE(shows(full));
    // Half of the 24 s wait. The 12.1 s further down bring the order's age to 24.15 s, just past
    // the end.
    stepSeconds(12.f);
    EXPECT_FALSE(shows(full));
    EXPECT_FALSE(shows(gray)) << "half way through the wait the heart is half grey";
    stepSeconds(12.1f);
    EXPECT_TRUE(shows(gray));
}

TEST_F(PBaseCustomersTest, DropOnSeat0IsOfferedToSeat0Only) {
    enterStation(false);
    stepSeconds(6.1f);
    ASSERT_NE(seat(1), nullptr);
    seat(1)->setPosition(seat(0)->getPosition());  // seat 1's mouth now overlaps seat 0's
    EXPECT_TRUE(serve(seat(0), 3));
    ASSERT_EQ(station->checkedCustomers.size(), 1u);
    EXPECT_EQ(station->checkedCustomers[0], seat(0));
}

TEST_F(PBaseCustomersTest, CustomersWithoutOrderNeverTakeFood) {
    enterStation(false);
    // Switched off before the 2 s mark, so the customer sits there with no order at all.
    station->ordersEnabled = false;
    stepSeconds(3.f);
    EXPECT_FALSE(seat(0)->isPopupedFood());
    EXPECT_FALSE(serve(seat(0), 1));
    // The station is not even asked to check the food, so the refusal comes before that step.
    EXPECT_TRUE(station->checkedCustomers.empty());
}

TEST_F(PBaseCustomersTest, AJourneyEndsOnceTheLastCustomerHasGone) {
    enterStation(false);
    int served = 0;
    // Plays second by second and stops at the end dialog. The limit of 200 s keeps the loop from
    // running on if the journey does not end.
    for (int second = 0; second < 200 && !station->getEndDialog(); ++second) {
        stepSeconds(1.f);
        for (int n = 0; n < 2; ++n) {
            // A seat can be empty, and its customer may not have ordered yet or may be reacting
            // already. Those are passed over and looked at again a second later.
            if (seat(n) && seat(n)->isWaiting() && seat(n)->isPopupedFood())
                served += serve(seat(n), ordered(seat(n)));
        }
    }
    EXPECT_EQ(served, 4);
    EXPECT_EQ(station->getGuestCount(), 4);
    EXPECT_EQ(station->getFedCount(), 4);
    EXPECT_EQ(StationProgress::getJourneysDone(1), 1);
    EXPECT_EQ(countEffect("jonrneyend1"), 1u);
    ASSERT_NE(station->getEndDialog(), nullptr);
    stepSeconds(30.f);
    EXPECT_EQ(StationProgress::getJourneysDone(1), 1) << "one journey end";
}

TEST_F(PBaseCustomersTest, LevelRisesOnEnteringAfterThreeJourneys) {
    // Writes the progress straight into the settings, as if three journeys had been played.
    // Entering uses them up, so the count reads 0 afterwards.
    eng::UserDefault::getInstance()->setIntegerForKey("trainCC1", 3);
    eng::UserDefault::getInstance()->setIntegerForKey("trainCCIdx1", 4);
    enterStation(false);
    EXPECT_EQ(station->getLevelIndex(), 4);
    EXPECT_EQ(StationProgress::getJourneysDone(1), 0);
}

TEST_F(PBaseCustomersTest, AnimalsComeInCyclicOrderAndWrap) {
    int previous = 0;
    bool wrapped = false;
    // Five customers make four steps through a cycle of four, so the step from 4 back to 1 is
    // among them wherever the cycle starts.
    for (int i = 0; i < 5; ++i) {
        Model* customer = Model::createNextModle();
        ASSERT_NE(customer, nullptr);
        if (previous) {
            // 1 is followed by 2, and 4 by 4 % 4 + 1 = 1. The first customer has no predecessor
            // and is not checked.
            EXPECT_EQ(customer->getModelNo(), previous % 4 + 1);
        }
        wrapped = wrapped || (previous == 4 && customer->getModelNo() == 1);
        previous = customer->getModelNo();
    }
    EXPECT_TRUE(wrapped) << "rabbit is followed by cat";
    EXPECT_STREQ(Model::getModelName(3), "monkey");
    EXPECT_STREQ(Model::getModelName(5), "");
}

}  // namespace
