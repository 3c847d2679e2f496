/*
 * Checks the drumstick order at two levels. The plain tests feed label texts and verdict inputs
 * straight to P001Order, while the fixture tests ask a running station for order bubbles and read
 * the label and the sauce picture back from them. The learn mode fixture reuses the same reader
 * and only switches the mode, so both kinds of order are judged by what the bubble shows.
 */
#include "game/stations/P001Order.h"

#include <gtest/gtest.h>

#include <set>

#include "app/utils/TQUtils.h"
#include "tests/game/stations/support/P001Fixture.h"

namespace {

const std::string kRed = "food/friedDrumstick/sauceBottle001.png";
const std::string kBrown = "food/friedDrumstick/sauceBottle003.png";

TEST(P001OrderTest, TheLabelGivesTheCount) {
    const struct {
        const char* label;
        int count;
    } cases[] = {{" ", 1}, {"", 1}, {"*2", 2}, {"*3", 3}, {"*5", 5}, {"*0", 1}, {"*", 1}};
    // A label without a usable number counts as one drumstick, so "", "*" and even "*0" give 1 and
    // never an order for nothing.
    for (const auto& c : cases)
        EXPECT_EQ(P001Order::countFromLabel(c.label), c.count) << '"' << c.label << '"';
    EXPECT_EQ(P001Order::labelForCount(1), " ") << "one drumstick looks like no number at all";
    EXPECT_EQ(P001Order::labelForCount(3), "*3");
}

TEST(P001OrderTest, TheVerdictComparesCountAndSauce) {
    // Orders name their sauce by picture and the plate by number: kRed belongs to sauce 1, kBrown
    // to sauce 3, and an empty picture matches only 0.
    const struct {
        const char* name;
        bool learn;
        int wanted;
        std::string orderSauce;
        int dishCount, dishSauce;
        bool right;
    } cases[] = {
        {"count and sauce match", false, 2, kRed, 2, 1, true},
        {"one drumstick short", false, 2, kRed, 1, 1, false},
        {"another sauce", false, 2, kRed, 2, 2, false},
        {"sauce wanted, none given", false, 2, kRed, 2, 0, false},
        {"no sauce wanted, none given", false, 3, "", 3, 0, true},
        {"no sauce wanted, some given", false, 3, "", 3, 1, false},
        {"sauce 4 never matches an order", false, 1, "", 1, 4, false},
        {"learn mode: one with sauce 3", true, 1, kBrown, 1, 3, true},
        {"learn mode: wrong sauce", true, 1, kBrown, 1, 2, false},
        {"learn mode: two drumsticks", true, 1, kBrown, 2, 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(P001Order::isRightFood(c.learn, c.wanted, c.orderSauce, c.dishCount, c.dishSauce), c.right)
            << c.name;
    }
}

class P001OrderBubbleTest : public yumbly::test::P001Fixture {
protected:
    struct Order {
        std::string label;
        std::string sauce;  // "" when hidden
    };
    Order newOrder() {
        TQLayerJson* bubble = station->onPopupNewFood();
        EXPECT_NE(bubble, nullptr);
        // EXPECT_NE records the failure but carries on, and an ASSERT cannot be used in a function
        // that returns a value, so this return keeps the null bubble from being read.
        if (!bubble) return {};
        TQSprite* sauce = bubble->getSubSpriteByKey(P001Order::kSauceSprite);
        return {bubble->getSubLabelByKey(P001Order::kCountLabel)->getString(),
                sauce->isVisible() ? sauce->getSpriteFileName() : ""};
    }
};

TEST_F(P001OrderBubbleTest, OrdersAskForOneToFiveAndNeverForSauceFour) {
    std::set<std::string> labels, sauces;
    TQUtils::randomize(11);
    for (int i = 0; i < 200; ++i) {
        const Order order = newOrder();
        labels.insert(order.label);
        sauces.insert(order.sauce);
    }
    // Comparing whole sets works both ways: an unexpected value fails, and so does a permitted one
    // that 200 orders never produced.
    EXPECT_EQ(labels, (std::set<std::string>{" ", "*2", "*3", "*4", "*5"}));
    EXPECT_EQ(sauces, (std::set<std::string>{"", kRed, "food/friedDrumstick/sauceBottle002.png", kBrown}));
}

class P001LearnOrderTest : public P001OrderBubbleTest {
protected:
    // The parent's own tests are not run again here; only newOrder() and the fixture are
    // inherited.
    bool learnMode() const override { return true; }
};

TEST_F(P001LearnOrderTest, TheLearnOrderIsOneDrumstickWithSauceThree) {
    for (int i = 0; i < 5; ++i) {
        const Order order = newOrder();
        EXPECT_EQ(order.label, " ");
        EXPECT_EQ(order.sauce, kBrown);
    }
}

}  // namespace
