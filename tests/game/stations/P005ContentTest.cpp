#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "game/core/Model.h"
#include "tests/game/stations/support/P005Fixture.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::Vec2;
using yumbly::test::TouchDriver;

// Damaged content in front of the real one: the station's sheet (so its pictures are read one by
// one), the grilled sausage, the ketchup on the bun, the smoke and the order bubble cannot be read.
// The station says so once and plays on: pictures show the placeholder, the sausages grill without
// smoke, customers come without a bubble.
class P005DamagedContentTest : public yumbly::test::P005Fixture {
protected:
    void beforeStation() override {
        const std::string first = eng::FileUtils::getInstance()->getSearchPaths().front();
        for (const char* file :
             {"food/Hotdog.sheet.plist", "food/hotdog/hotdog_1.png", "food/hotdog/breadSauce001.png",
              "food/hotdog/hotdog_db.json", "particles/smoke.plist"}) {
            const std::filesystem::path path = std::filesystem::path(first) / file;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << "damaged";
        }
    }
    LogCapture log;
};

TEST_F(P005DamagedContentTest, TheStationPlaysOnWithoutWhatItCannotRead) {
    EXPECT_EQ(log.count("Hotdog.sheet.plist"), 1u);
    makeHotDog();
    EXPECT_TRUE(station->isHotDogOnDish()) << "the placeholder sausage grills and goes into the bun";
    EXPECT_EQ(station->getSmoke(), nullptr);
    const size_t smokeLines = log.count("smoke.plist");
    EXPECT_GE(smokeLines, 1u);
    squeeze(1);
    EXPECT_EQ(station->getSaucesOnDish(), (P005Order::Sauces{true, false}));
    auto* ketchup = dynamic_cast<TQSprite*>(station->getDish()->getChildByTag(101));
    ASSERT_NE(ketchup, nullptr);
    EXPECT_EQ(ketchup->getSpriteFileName(), "food/hotdog/breadSauce001.png")
        << "named as meant, shown or not";

    carry(kDish, kOverCan);
    TouchDriver::stepSeconds(1.f);
    grill();
    EXPECT_EQ(log.count("smoke.plist"), smokeLines) << "told once, however often a sausage grills";
    EXPECT_EQ(log.count("hotdog_1.png"), 1u);

    Model* customer = station->getSiteModel(0);
    ASSERT_NE(customer, nullptr) << "customers still come";
    EXPECT_FALSE(customer->isPopupedFood()) << "but have no bubble to show";
    EXPECT_GE(log.count("hotdog_db.json"), 1u);
}

}  // namespace
