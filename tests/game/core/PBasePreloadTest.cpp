#include <gtest/gtest.h>

#include "app/utils/TQUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/core/Model.h"
#include "tests/game/core/support/StationFixture.h"

namespace {

class PBasePreloadTest : public yumbly::test::StationFixture {
protected:
    static size_t cachedTextures() { return eng::TextureCache::getInstance()->getTextureCount(); }
};

// Decoding a picture in the frame it first shows is a hitch: customers and the journey-end dialog
// find theirs loaded, even after entering has dropped every texture no node shows.
TEST_F(PBasePreloadTest, ArrivingCustomersAndTheJourneyEndDialogDecodeNoPicture) {
    enterStation(false);
    stepFrames(1);
    eng::TextureCache::getInstance()->removeUnusedTextures();
    for (int i = 1; i <= 13; ++i) {
        const std::string frame = TQUtils::createFileName("food/ui/Heart/", i, 1);
        EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->hasSpriteFrame(frame) ||
                    eng::TextureCache::getInstance()->textureForKey(frame))
            << "heart frame " << i;
    }
    for (int seatNo = 0; seatNo < 2; ++seatNo) {
        size_t before = cachedTextures();
        for (int frame = 0; frame < 60 * 20 && !seat(seatNo); ++frame) {
            before = cachedTextures();
            stepFrames(1);
        }
        ASSERT_NE(seat(seatNo), nullptr);
        EXPECT_EQ(cachedTextures(), before) << "customer " << seatNo << " decoded a picture on arriving";
    }
    // The order bubbles are the station's own content.
    for (int frame = 0; frame < 60 * 5 && !seat(1)->isPopupedFood(); ++frame) stepFrames(1);
    const size_t ordered = cachedTextures();

    station->showGameEndDialog();
    stepSeconds(2.f);
    EXPECT_EQ(cachedTextures(), ordered) << "the journey-end dialog decoded a picture";
}

}  // namespace
