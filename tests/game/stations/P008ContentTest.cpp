#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "game/core/Model.h"
#include "tests/game/stations/support/P008Fixture.h"
#include "tests/support/LogCapture.h"

namespace {

using yumbly::test::TouchDriver;

// Damaged content in front of the real one: the station's sheet (so its pictures are read one by
// one), the scoop's picture, the frozen fries, the order bubble and the oil skeleton cannot be read.
// The station says so once and plays on: pictures show the placeholder, the oil does not boil,
// customers come without a bubble.
class P008DamagedContentTest : public yumbly::test::P008Fixture {
protected:
    void beforeStation() override {
        const std::string first = eng::FileUtils::getInstance()->getSearchPaths().front();
        for (const char* file : {"food/FrenchFries.sheet.plist", "food/popper/scoop/scoop.png",
                                 "food/frenchFries/fryerNet_01.png", "food/frenchFries/frenchFries_db.json",
                                 "food/frenchFries/skeleton/skeleton.json"}) {
            const std::filesystem::path path = std::filesystem::path(first) / file;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << "damaged";
        }
    }
    LogCapture log;
};

TEST_F(P008DamagedContentTest, TheStationPlaysOnWithoutWhatItCannotRead) {
    EXPECT_EQ(log.count("FrenchFries.sheet.plist"), 1u);
    EXPECT_EQ(log.count("scoop.png"), 1u);
    EXPECT_GE(log.count("skeleton.json"), 1u);

    putBag(2);
    putJam(1);
    fillTray();
    EXPECT_EQ(station->getTrayCount(), 3) << "the frozen fries fry as placeholders";
    scoopTo(kOverBag);
    EXPECT_EQ(station->getTrayCount(), 2) << "and the placeholder scoop scoops";
    EXPECT_EQ(station->getDishBagPicture(), "food/frenchFries/dishChips002.png");
    EXPECT_EQ(log.count("fryerNet_01.png"), 1u) << "one line for the picture, however often it is shown";

    TouchDriver::stepSeconds(3.f);
    Model* customer = station->getSiteModel(0);
    ASSERT_NE(customer, nullptr) << "customers still come";
    EXPECT_FALSE(customer->isPopupedFood()) << "but have no bubble to show";
    EXPECT_GE(log.count("frenchFries_db.json"), 1u);
    carry(kDish, customer->getMouthPosInWorld());
    TouchDriver::stepSeconds(1.f);
    EXPECT_EQ(station->getDish()->getPosition(), station->getDish()->getSavedPosition());
}

}  // namespace
