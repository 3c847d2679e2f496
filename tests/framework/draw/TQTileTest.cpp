/*
 * Checks the two tiling nodes, one that builds a grid of tile sprites and one that repeats a
 * single texture. Each test has the fixture write a small green picture, creates a node from that
 * file, and then looks at its sizes and children or places it and reads pixels from a drawn frame.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "framework/draw/TQLayerTile.h"
#include "framework/draw/TQSpriteTile.h"
#include "tests/framework/node/support/NodeFixture.h"

namespace {

using eng::Color4B;

constexpr Color4B kGreen{0, 200, 0, 255};

class TQTileTest : public yumbly::test::NodeFixture {};

TEST_F(TQTileTest, LayerTileGridSizesFollowTheScaledFirstTile) {
    const std::string file = picture("tile.png", 10, 10, kGreen);
    TQLayerTile* grid = TQLayerTile::create(file, 2.f, 3, 2);
    ASSERT_NE(grid, nullptr);
    // The 10 pixel picture at scale 2 makes 20 a tile, so three columns are 60 wide and two rows
    // 40 high.
    EXPECT_FLOAT_EQ(grid->getOneTileWidth(), 20.f);
    EXPECT_FLOAT_EQ(grid->getOneTileHeight(), 20.f);
    EXPECT_FLOAT_EQ(grid->getTileWidth(), 60.f);
    EXPECT_FLOAT_EQ(grid->getTileHeight(), 40.f);

    ASSERT_EQ(grid->getChildrenCount(), 1u) << "one batch holds every tile";
    // The tiles are grandchildren of the grid: its one child is the batch, which holds them.
    const auto& tiles = grid->getChildren()[0]->getChildren();
    ASSERT_EQ(tiles.size(), 6u);
    // x is 2 * 20 and y is -1 * 20, since rows go down while y grows upwards.
    EXPECT_EQ(tiles.back()->getPosition(), (eng::Vec2{40.f, -20.f})) << "row 1, column 2";
}

TEST_F(TQTileTest, LayerTileDrawsRightwardsAndDownwardsFromItsOrigin) {
    const std::string file = picture("tile.png", 10, 10, kGreen);
    // The grid covers x 100 to 160 and y 460 to 500, so each sample lies a pixel or two inside or
    // outside an edge.
    place(TQLayerTile::create(file, 2.f, 3, 2), {100, 500});
    EXPECT_TRUE(near(pixelAfterFrame(101, 499), kGreen));
    EXPECT_TRUE(near(pixelAfterFrame(158, 461), kGreen)) << "bottom-right corner of the grid";
    EXPECT_TRUE(near(pixelAfterFrame(162, 499), {0, 0, 0, 255})) << "nothing right of the grid";
    EXPECT_TRUE(near(pixelAfterFrame(101, 502), {0, 0, 0, 255})) << "nothing above the origin";
}

TEST_F(TQTileTest, LayerTileRefusesAnEmptyGrid) {
    const std::string file = picture("tile.png", 10, 10, kGreen);
    // A zero in either count gives null, not an empty node.
    EXPECT_EQ(TQLayerTile::create(file, 1.f, 0, 2), nullptr);
    EXPECT_EQ(TQLayerTile::create(file, 1.f, 2, 0), nullptr);
}

TEST_F(TQTileTest, SpriteTileRepeatsItsPictureOverALargerRectangle) {
    const std::string file = picture("stripe.png", 16, 16, kGreen);
    // The 64 x 32 rectangle holds the 16 pixel picture four times across and twice down. OpenGL ES
    // 2 repeats only textures whose sides are powers of two, so the picture size matters.
    TQSpriteTile* tile = TQSpriteTile::create(file, {0, 0, 64, 32});
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getContentSize(), (eng::Size{64, 32}));
    const eng::Texture2D::TexParams& params = tile->getTexture()->getTexParameters();
    EXPECT_EQ(params.minFilter, static_cast<unsigned>(GL_LINEAR));
    EXPECT_EQ(params.magFilter, static_cast<unsigned>(GL_LINEAR));
    EXPECT_EQ(params.wrapS, static_cast<unsigned>(GL_REPEAT));
    EXPECT_EQ(params.wrapT, static_cast<unsigned>(GL_REPEAT));

    // With the anchor at the corner, the tile covers x 200 to 264 and y 200 to 232, which puts
    // (262, 230) just inside.
    tile->setAnchorPoint({0.f, 0.f});
    place(tile, {200, 200});
    EXPECT_TRUE(near(pixelAfterFrame(262, 230), kGreen)) << "the far corner shows a repeat";
}

TEST_F(TQTileTest, SpriteTileOfAMissingPictureIsNull) {
    EXPECT_EQ(TQSpriteTile::create("no/such.png", {0, 0, 64, 64}), nullptr);
}

}  // namespace
