/*
 * Ends journeys on a test station with chosen numbers of guests and fed guests, then reads the end
 * dialog's nodes to check stars, gold, buttons and guest faces. endJourney has to run first there,
 * because it fills the dialog pointer that visible and text read. stepSeconds then moves the
 * dialog through its timed reveal, stars before the OK button. The last test follows the daily
 * bonus from payment to closing instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/scene/Sprite.h"

#include "engine/scene/LabelTTF.h"
#include "framework/layout/TQLayerJson.h"
#include "game/core/DailyBonus.h"
#include "game/core/Gold.h"
#include "tests/game/core/support/StationFixture.h"
#include "uikit/ZVModalDialog.h"

namespace {

class PBaseJourneyEndTest : public yumbly::test::StationFixture {
protected:
    // Opens the dialog for a journey and waits until it has settled.
    TQLayerJson* endJourney(int level, int guests, int fed) {
        enterStation(false);
        station->setJourney(level, guests, fed);
        station->showGameEndDialog();
        dialog = station->getEndDialogJson();
        return dialog;
    }
    // Needs a dialog from endJourney and a key that exists in its layout, since neither pointer is
    // checked here.
    bool visible(const char* name) const { return dialog->getSubNodeByKey(name)->isVisible(); }
    std::string text(const char* name) const { return dialog->getSubLabelByKey(name)->getString(); }

    TQLayerJson* dialog = nullptr;
};

TEST_F(PBaseJourneyEndTest, NobodyFedMeansNoStarsAndOKAtOnce) {
    ASSERT_NE(endJourney(0, 4, 0), nullptr);
    EXPECT_EQ(countEffect("jonrneyend2"), 1u);
    EXPECT_TRUE(station->getEndDialog()->isShowing());
    EXPECT_EQ(text("lblGuests"), "0 / 4");
    EXPECT_EQ(text("lblGolds"), "0");
    EXPECT_FALSE(visible("buttonOK"));
    stepSeconds(0.62f);
    EXPECT_TRUE(visible("buttonOK"));
    stepSeconds(2.f);
    for (const char* star : {"start001", "start002", "start003"}) EXPECT_FALSE(visible(star)) << star;
    EXPECT_EQ(Gold::getTotalGold(), 0);
    EXPECT_FALSE(visible("buttonStore"));
}

TEST_F(PBaseJourneyEndTest, TheStoreButtonStaysDisabledOnceTheDialogShows) {
    ASSERT_NE(endJourney(0, 4, 0), nullptr);
    TQBase* store = TQBase::convertToTQBase(dialog->getSubNodeByKey("buttonStore"));
    ASSERT_NE(store, nullptr);
    // The steps add up, so the button is looked at 0, 0.62 and 3.62 s after opening: before, at
    // and long after the moment the OK button appears.
    for (float seconds : {0.f, 0.62f, 3.f}) {
        stepSeconds(seconds);
        SCOPED_TRACE(seconds);
        EXPECT_FALSE(store->isEnabled());
        EXPECT_FALSE(visible("buttonStore"));
        EXPECT_EQ(store->nodeInstance()->getOpacity(), 0);
    }
    EXPECT_TRUE(TQBase::convertToTQBase(dialog->getSubNodeByKey("buttonOK"))->isEnabled());
}

TEST_F(PBaseJourneyEndTest, StarsAndBonusAtTheTopLevel) {
    // With 12 guests, 3 fed is a quarter and earns one star, 6 is half and earns two, 12 is
    // everyone and earns three.
    struct Case {
        int fed, stars, bonus;
    } cases[] = {{6, 2, 50}, {12, 3, 100}, {3, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fed);
        // A new fixture per case starts the gold at zero again; otherwise the second case would
        // find 50 + 100 = 150. The pair stays balanced because the framework has called SetUp
        // before the body and calls TearDown after it.
        TearDown();
        SetUp();
        ASSERT_NE(endJourney(4, 12, c.fed), nullptr);
        // The stars take 0.6 s plus 0.3 s each. For two stars that is 1.2 s, so this stops at 1.15
        // s with the button still hidden, and the next step goes on to 1.75 s.
        stepSeconds(0.6f + 0.3f * static_cast<float>(c.stars) - 0.05f);
        EXPECT_FALSE(visible("buttonOK")) << "the OK button waits for the coins";
        stepSeconds(0.6f);
        EXPECT_EQ(Gold::getTotalGold(), c.bonus);
        EXPECT_EQ(station->getJourneyGold(), c.bonus);
        EXPECT_EQ(text("lblGolds"), std::to_string(c.bonus));
        EXPECT_TRUE(visible("buttonOK"));
        for (int star = 1; star <= 3; ++star) {
            EXPECT_EQ(visible(("start00" + std::to_string(star)).c_str()), star <= c.stars) << star;
        }
    }
}

// One face per guest beside the figure, fed ones in colour first; all inside their box, in
// one row for a short journey and two for a long one.
TEST_F(PBaseJourneyEndTest, GuestsShowAsFacesFedInColourMissedInGrey) {
    struct Case {
        int guests, fed, rows;
    } cases[] = {{4, 3, 1}, {12, 7, 2}, {6, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guests);
        TearDown();
        SetUp();
        ASSERT_NE(endJourney(0, c.guests, c.fed), nullptr);
        eng::Node* box = dialog->getSubNodeByKey("guestFaces");
        ASSERT_NE(box, nullptr);
        std::vector<eng::Sprite*> faces;
        for (eng::Node* child : box->getChildren()) {
            if (child->getName() == "guestFace") faces.push_back(dynamic_cast<eng::Sprite*>(child));
        }
        ASSERT_EQ(static_cast<int>(faces.size()), c.guests);
        const eng::Texture2D* sheet = dynamic_cast<eng::Sprite*>(dialog->getSubNodeByKey("guestFed"))->getTexture();
        const eng::Rect fedRect = dynamic_cast<eng::Sprite*>(dialog->getSubNodeByKey("guestFed"))->getTextureRect();
        // Faces of one row share exactly the same y, so the number of distinct values is the
        // number of rows.
        std::set<float> rows;
        for (int i = 0; i < c.guests; ++i) {
            const eng::Sprite* face = faces[static_cast<size_t>(i)];
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->getTexture(), sheet) << "drawn from the dialog's sheet";
            // With 12 guests and 7 fed, faces 0 to 6 must use the coloured picture's rectangle and
            // 7 to 11 another one.
            EXPECT_EQ(face->getTextureRect() == fedRect, i < c.fed) << i;
            const eng::Rect r = face->boundingBox();
            EXPECT_GE(r.getMinX(), 0.f);
            EXPECT_LE(r.getMaxX(), box->getContentSize().width);
            EXPECT_GE(r.getMinY(), 0.f);
            EXPECT_LE(r.getMaxY(), box->getContentSize().height);
            rows.insert(face->getPositionY());
        }
        EXPECT_EQ(static_cast<int>(rows.size()), c.rows);
    }
}

TEST_F(PBaseJourneyEndTest, DailyBonusOnFirstStartStampsDayOneOnly) {
    enterStation(false);
    setDate("20260501");
    station->checkDailyBonus();
    EXPECT_EQ(Gold::getTotalGold(), 15) << "paid before the dialog is seen";
    DailyBonus* bonus = nullptr;
    for (eng::Node* child : station->getChildren()) {
        if (auto* modal = dynamic_cast<ZVModalDialog*>(child))
            bonus = dynamic_cast<DailyBonus*>(modal->getContent()->nodeInstance());
    }
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->getParent()->getZOrder(), PBase::kDailyBonusZOrder);
    stepSeconds(1.f);
    EXPECT_TRUE(bonus->getSubNodeByKey("ok001")->isVisible());
    EXPECT_FALSE(bonus->getSubNodeByKey("ok002")->isVisible());

    EXPECT_FALSE(DailyBonus::showItIfNeed(station, 200)) << "once per date";
    eng::Node* modal = bonus->getParent();
    // The extra reference keeps the dialog alive after the station drops it, so that its parent
    // can still be asked for.
    modal->retain();
    bonus->onButtonClick(nullptr, nullptr);
    stepSeconds(0.8f);
    EXPECT_EQ(modal->getParent(), nullptr) << "closing takes the dialog away";
    modal->release();
}

}  // namespace
