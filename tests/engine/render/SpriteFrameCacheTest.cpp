/*
 * Checks how sprite sheets become named frames and how sprites find and draw them. The tests write
 * a picture and a plist into the test's files, load the plist through the shared SpriteFrameCache,
 * then look at the frames by name or at the pixels of a drawn screen. Names are shared by all
 * loaded sheets, so several tests turn on which sheet holds a name at that moment. Failures are
 * checked through the log as well: a repeated failure must not repeat its line.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestAssets.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace yumbly::test;
using eng::SpriteFrameCache;

// Builds a plist around ready-made frame entries. An empty texture leaves the textureFileName key
// out altogether, so the loader has to find the picture without it.
std::string sheet(int format, const std::string& frames, const std::string& texture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>" +
           frames + "</dict>\n<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer>" + (texture.empty() ? "" : "<key>textureFileName</key><string>" + texture + "</string>") +
           "</dict></dict></plist>\n";
}

class SpriteFrameCacheTest : public RenderTest {
protected:
    SpriteFrameCache* cache() const { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, ReadsFrameGeometryOfEverySheetFormat) {
    writeQuadrantPng(files, "sheet.png", 64, 32);
    struct Case {
        int format;
        std::string frame;
        eng::Rect rect;
        bool rotated;
        eng::Vec2 offset;
        eng::Size original;
    };
    // The rows describe one frame in four notations, so they expect the same rectangle, offset and
    // original size; formats 2 and 3 add the rotation. Format 0 gives an original width of -14 and
    // expects 14: the sign is dropped. Format 3 gives a textureRect of 12 x 10 but a spriteSize of
    // 10 x 12, and the expected size is the spriteSize, the picture's upright one.
    const Case cases[] = {
        {0,
         "<key>x</key><real>2</real><key>y</key><real>4</real><key>width</key><real>10</real><key>height</key>"
         "<real>12</real><key>offsetX</key><real>1</real><key>offsetY</key><real>-1</real><key>originalWidth</key>"
         "<real>-14</real><key>originalHeight</key><real>16</real>",
         {2, 4, 10, 12}, false, {1, -1}, {14, 16}},
        {1, "<key>frame</key><string>{{2,4},{10,12}}</string><key>offset</key><string>{1,-1}</string>"
            "<key>sourceSize</key><string>{14,16}</string>",
         {2, 4, 10, 12}, false, {1, -1}, {14, 16}},
        {2, "<key>frame</key><string>{{2,4},{10,12}}</string><key>offset</key><string>{1,-1}</string>"
            "<key>rotated</key><true/><key>sourceSize</key><string>{14,16}</string>",
         {2, 4, 10, 12}, true, {1, -1}, {14, 16}},
        {3, "<key>textureRect</key><string>{{2,4},{12,10}}</string><key>spriteSize</key><string>{10,12}</string>"
            "<key>spriteOffset</key><string>{1,-1}</string><key>spriteSourceSize</key><string>{14,16}</string>"
            "<key>textureRotated</key><true/><key>aliases</key><array><string>alias.png</string></array>",
         {2, 4, 10, 12}, true, {1, -1}, {14, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        std::string name = "format" + std::to_string(c.format) + ".plist";
        files.write(name, sheet(c.format, "<key>f.png</key><dict>" + c.frame + "</dict>", "sheet.png"));
        ASSERT_TRUE(cache()->addSpriteFramesWithFile(files / name));
        eng::SpriteFrame* frame = cache()->spriteFrameByName("f.png");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffset(), c.offset);
        EXPECT_EQ(frame->getOriginalSize(), c.original);
        // The format 3 row alone lists an alias, which must lead to the very same frame object and
        // not to a copy.
        if (c.format == 3) {
            EXPECT_EQ(cache()->spriteFrameByName("alias.png"), frame);
        }
        // The next row uses the name f.png again; emptying the cache makes sure its lookup cannot
        // find this row's frame.
        cache()->removeSpriteFrames();
    }
}

TEST_F(SpriteFrameCacheTest, RotatedAndTrimmedFramesDrawUpright) {
    writeQuadrantPng(files, "sheet.png", 64, 32);
    // "up": the top-left 32 x 16 of the sheet holds a 16 x 32 picture turned clockwise:
    // its upper half is the green strip, its lower half the red one.
    files.write("sheet.plist",
                sheet(2,
                      "<key>up</key><dict><key>frame</key><string>{{16,0},{16,32}}</string><key>offset</key>"
                      "<string>{0,0}</string><key>rotated</key><true/><key>sourceSize</key><string>{16,32}"
                      "</string></dict>"
                      "<key>trimmed</key><dict><key>frame</key><string>{{32,16},{32,16}}</string><key>offset"
                      "</key><string>{4,-2}</string><key>sourceSize</key><string>{48,24}</string></dict>",
                      ""));
    // The metadata names no picture here, so loading works only if sheet.plist is paired with the
    // sheet.png beside it.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(files / "sheet.plist"));
    eng::Sprite* up = eng::Sprite::createWithSpriteFrameName("up");
    ASSERT_NE(up, nullptr);
    // The frame's rectangle holds the upright size. Turned in the sheet, the picture takes up x 16
    // to 48 and y 0 to 16: 16 pixels of the red quarter, then 16 of the green one.
    EXPECT_EQ(up->getContentSize(), eng::Size(16, 32));
    up->setPosition(500, 400);
    scene()->addChild(up);
    eng::Sprite* trimmed = eng::Sprite::createWithSpriteFrameName("trimmed");
    EXPECT_EQ(trimmed->getContentSize(), eng::Size(48, 24));
    // Untrimmed box 100..148 x 100..124; the white picture sits 12 in and 2 up.
    trimmed->setAnchorPoint({0, 0});
    trimmed->setPosition(100, 100);
    scene()->addChild(trimmed);
    stepFrame();
    eng::Image* screen = readScreen();
    // Centred on y 400 and 32 high, the sprite covers 384 to 416, so 410 lies in its upper half
    // and 390 in its lower.
    EXPECT_TRUE(near(screenPixel(screen, 500, 410), kGreen)) << describe(screenPixel(screen, 500, 410));
    EXPECT_TRUE(near(screenPixel(screen, 500, 390), kRed)) << describe(screenPixel(screen, 500, 390));
    // The margins are (48 - 32) / 2 + 4 = 12 on the left and (24 - 16) / 2 - 2 = 2 below, so the
    // picture covers 112..144 x 102..118. The white probes sit just inside two opposite corners,
    // the black ones in the trimmed margin.
    EXPECT_TRUE(near(screenPixel(screen, 113, 103), kWhite));
    EXPECT_TRUE(near(screenPixel(screen, 143, 117), kWhite));
    EXPECT_TRUE(near(screenPixel(screen, 110, 103), kBlack));
    EXPECT_TRUE(near(screenPixel(screen, 113, 100), kBlack));
}

TEST_F(SpriteFrameCacheTest, MissingOrBrokenSheetsFailWithALogLine) {
    writeQuadrantPng(files, "sheet.png", 64, 32);
    files.write("broken.plist", "<plist><dict><key>frames</key>");
    // This sheet is well formed and merely has no frames; what makes it fail is the picture it
    // names.
    files.write("nopicture.plist", sheet(2, "", "absent.png"));
    // One line naming the file that is wrong: the sheet, or the picture it names.
    const std::pair<const char*, const char*> cases[] = {{"absent.plist", "absent.plist"},
                                                         {"broken.plist", "broken.plist"},
                                                         {"nopicture.plist", "absent.png"}};
    for (const auto& [name, named] : cases) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(cache()->addSpriteFramesWithFile(files / name));
        // The second attempt must fail as well but add nothing to the log, which is why one line
        // is expected after two calls.
        EXPECT_FALSE(cache()->addSpriteFramesWithFile(files / name));
        ASSERT_EQ(log.getLines().size(), 1u);
        EXPECT_NE(log.getLines()[0].find(named), std::string::npos) << log.getLines()[0];
    }
    LogCapture log;
    EXPECT_EQ(cache()->spriteFrameByName("nothing"), nullptr);
    EXPECT_EQ(cache()->spriteFrameByName("nothing"), nullptr);
    EXPECT_EQ(log.count("nothing"), 1u);
}

// The sheet's green quarter holds "pic.png"; the file itself is blue.
TEST_F(SpriteFrameCacheTest, APictureComesFromALoadedSheetElseFromItsFile) {
    writeQuadrantPng(files, "sheet.png", 64, 32);
    const std::string file = writeSolidPng(files, "pic.png", 32, 16, kBlue);
    // The frame is named by the full path of pic.png, the same string the sprite is asked for
    // below, so one name can lead to either picture.
    files.write("sheet.plist", sheet(2, "<key>" + file + "</key><dict><key>frame</key><string>{{32,0},{32,16}}"
                                            "</string><key>sourceSize</key><string>{32,16}</string></dict>",
                                     "sheet.png"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(files / "sheet.plist"));
    LogCapture log;
    struct Case {
        const char* name;
        bool sheetLoaded;
        eng::Color4B drawn;
    };
    for (const Case& c : {Case{"from the sheet", true, kGreen}, Case{"from the file", false, kBlue}}) {
        SCOPED_TRACE(c.name);
        // The order of the cases matters: the first needs the sheet loaded above, and the second
        // takes its frames away before asking again.
        if (!c.sheetLoaded) cache()->removeSpriteFramesFromFile(files / "sheet.plist");
        eng::Sprite* sprite = eng::Sprite::createFromSheetOrFile(file);
        ASSERT_NE(sprite, nullptr);
        // Both pictures are 32 x 16, so the content size cannot tell them apart; the texture's
        // width can, 64 for the sheet and 32 for the file.
        EXPECT_EQ(sprite->getTexture()->getPixelsWide(), c.sheetLoaded ? 64 : 32);
        EXPECT_EQ(sprite->getContentSize(), eng::Size(32, 16));
        sprite->setPosition(300, 300);
        scene()->addChild(sprite);
        EXPECT_TRUE(near(pixelAfterFrame(300, 300), c.drawn)) << describe(pixelAfterFrame(300, 300));
        sprite->removeFromParent();
    }
    // Falling back from the sheet to the file is a normal outcome and must not be logged. Only a
    // name found in neither place is, once.
    EXPECT_TRUE(log.getLines().empty());
    EXPECT_EQ(eng::Sprite::createFromSheetOrFile(files / "absent.png"), nullptr);
    EXPECT_EQ(eng::Sprite::createFromSheetOrFile(files / "absent.png"), nullptr);
    EXPECT_EQ(log.count("absent.png"), 1u);
    EXPECT_EQ(log.getLines().size(), 1u);
}

TEST_F(SpriteFrameCacheTest, RemoveUnusedKeepsFramesInUse) {
    writeQuadrantPng(files, "sheet.png", 64, 32);
    files.write("sheet.plist", sheet(1,
                                     "<key>a</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>"
                                     "<key>b</key><dict><key>frame</key><string>{{8,0},{8,8}}</string></dict>",
                                     "sheet.png"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(files / "sheet.plist"));
    eng::SpriteFrame* a = cache()->spriteFrameByName("a");
    // This reference stands for a user of the frame; b gets none and must be dropped.
    a->retain();
    // References still waiting in the autorelease pool would count as uses, so the pool is emptied
    // before the unused frames are removed.
    eng::AutoreleasePool::current().clear();
    cache()->removeUnusedSpriteFrames();
    EXPECT_EQ(cache()->getFrameCount(), 1u);
    EXPECT_EQ(cache()->spriteFrameByName("a"), a);
    a->release();
}

// Two screens' sheets may both hold a picture (the landscape's trees are on the home sheet too):
// a screen asking for its sheet again draws that picture from its own sheet, in its own batch.
TEST_F(SpriteFrameCacheTest, ASheetAskedForAgainTakesBackANameAnotherSheetTook) {
    writeQuadrantPng(files, "one.png", 32, 32);
    writeQuadrantPng(files, "two.png", 32, 32);
    const std::string tree = "<key>tree</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>";
    files.write("one.plist", sheet(1, tree, "one.png"));
    files.write("two.plist",
                sheet(1, tree + "<key>bench</key><dict><key>frame</key><string>{{8,0},{8,8}}</string></dict>",
                      "two.png"));
    // Looks the name up afresh at each call, so the result shows which sheet holds "tree" at that
    // moment.
    const auto treeTexture = [&] { return cache()->spriteFrameByName("tree")->getTexture(); };
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(files / "one.plist"));
    eng::Texture2D* one = treeTexture();
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(files / "two.plist"));
    eng::Texture2D* two = treeTexture();
    EXPECT_NE(one, two);
    // The sheet is already loaded, yet asking for it again must not be skipped: it has to claim
    // "tree" back from two.plist.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(files / "one.plist"));
    EXPECT_EQ(treeTexture(), one);
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(files / "two.plist"));
    EXPECT_EQ(treeTexture(), two);
    // No other sheet has a "bench", so it stays with two.png throughout these changes.
    EXPECT_EQ(cache()->spriteFrameByName("bench")->getTexture(), two);
}

}  // namespace
