/*
 * Follows the picture of a sprite through its changes: pressed and disabled looks, loading now or
 * later, unloading, sheet frames, fades, clones and the marks of a selected sprite. A sprite
 * remembers a file or frame name and a wanted look apart from what it shows, so it can drop its
 * texture for a placeholder and get everything back on the next load. The tests compare cached
 * texture pointers to see what is shown. Asynchronous results and fades arrive only while a test
 * steps frames, so the order of load, wait and step matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "framework/node/TQSprite.h"
#include "tests/framework/node/support/EventRecorder.h"
#include "tests/framework/node/support/NodeFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::Vec2;

class TQSpriteTest : public yumbly::test::NodeFixture {
protected:
    // The texture a picture file loads to.
    eng::Texture2D* textureOf(const std::string& file) {
        // One file name gives one cached texture, so pointer equality means the same picture.
        // Names resolve through the fixture's search paths: pictures written by the test first,
        // then the Resources folder, where "base/none.png" comes from.
        return eng::TextureCache::getInstance()->addImage(file);
    }
};

// The suffix and then the file part go between the stem and the extension: "a/b.png" with "_s" and
// "x" becomes "a/b_sx.png". The whole-file case names both pictures outright.
TEST_F(TQSpriteTest, SuffixSwapsNeverDoubleASuffix) {
    picture("a/b.png");
    picture("a/b_s.png", 60, 60);
    picture("a/b_sx.png");
    picture("a/n.png");
    picture("a/p.png", 50, 50);
    struct Case {
        const char* name;
        const char* suffix;
        const char* file;
        bool wholeFile;
        std::string pressed;
    } cases[] = {
        {"suffix", "_s", "", false, "a/b_s.png"},
        {"suffix with a file part", "_s", "x", false, "a/b_sx.png"},
        {"whole files", "|", "a/p.png", true, "a/p.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQSprite* node = TQSprite::create(c.wholeFile ? "a/n.png" : "a/b.png");
        node->clickAble = true;
        const std::string normal = node->getSpriteFileName();
        if (c.wholeFile) {
            node->setNormalFileName("a/n.png");
            node->setSelectedFileName(c.file);
        } else {
            node->setSelectedSpriteSuffix(c.suffix, c.file, false);
        }
        place(node, {500, 400});
        // The second press is the point of the loop: a name built from an already swapped one
        // would come out as "a/b_s_s.png". Each release must bring back the exact normal name
        // first.
        for (int press = 0; press < 2; ++press) {
            touches.down({500, 400});
            EXPECT_EQ(node->getSpriteFileName(), c.pressed);
            EXPECT_EQ(node->getTexture(), textureOf(c.pressed));
            // A suffix swap keeps the pressed tint, seen as opacity 200, while a whole pressed
            // file is shown at its full 255.
            EXPECT_EQ(node->getOpacity(), c.wholeFile ? 255 : 200) << "a pressed file switches the tint off";
            touches.up();
            EXPECT_EQ(node->getSpriteFileName(), normal);
            EXPECT_EQ(node->getTexture(), textureOf(normal));
        }
        node->removeFromParent();
    }
}

TEST_F(TQSpriteTest, ASpriteWithoutLoadShowsThePlaceholderUntilLoaded) {
    std::string file = picture("big.png", 80, 60);
    TQSprite* node = place(TQSprite::spriteWithoutLoad(file), {300, 300});
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->isSpriteLoaded());
    EXPECT_EQ(node->getTexture(), textureOf("base/none.png"));
    // Anchor, opacity and colour are set while the placeholder is up. The anchor must survive both
    // texture changes, and the opacity and colour are kept aside until the load applies them.
    node->setAnchorPoint({0.f, 1.f});
    node->setOpacity2(120);
    node->setColor2({10, 20, 30});
    EXPECT_EQ(node->getOpacity(), 255) << "the look waits for the picture";

    node->loadSpriteTexture(false);
    EXPECT_TRUE(node->isSpriteLoaded());
    EXPECT_EQ(node->getTexture(), textureOf(file));
    EXPECT_EQ(node->getContentSize(), (eng::Size{80, 60}));
    EXPECT_EQ(node->getAnchorPoint(), (Vec2{0.f, 1.f}));
    EXPECT_EQ(node->getOpacity(), 120);
    EXPECT_EQ(node->getColor(), (eng::Color3B{10, 20, 30}));

    // Unloading gives up the texture but keeps the file name, without which a later load would
    // have nothing to go by.
    node->unloadSpriteTexture();
    EXPECT_FALSE(node->isSpriteLoaded());
    EXPECT_EQ(node->getTexture(), textureOf("base/none.png"));
    EXPECT_EQ(node->getAnchorPoint(), (Vec2{0.f, 1.f}));
    EXPECT_EQ(node->getSpriteFileName(), file);
}

TEST_F(TQSpriteTest, AFrameBasedSpriteReloadsFromItsFrameName) {
    eng::SpriteFrame* frame =
        eng::SpriteFrame::createWithTexture(textureOf(picture("sheet.png", 64, 64)), eng::Rect{0, 0, 32, 16});
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "tile");
    TQSprite* node = place(TQSprite::createWithSpriteFrameName("tile"), {300, 300});
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->isFrameBased());
    EXPECT_EQ(node->getSpriteFileName(), "tile");
    node->unloadSpriteTexture();
    EXPECT_EQ(node->getTexture(), textureOf("base/none.png"));
    node->loadSpriteTexture(true);
    EXPECT_EQ(node->getContentSize(), (eng::Size{32, 16})) << "frames load at once, even when asked async";
    // The copy must be made from the frame as well; made from the texture, it would show all 64 x
    // 64 of the sheet.
    auto* copy = static_cast<TQSprite*>(node->clone(false, false)->nodeInstance());
    EXPECT_TRUE(copy->isFrameBased());
    EXPECT_EQ(copy->getTextureRect(), (eng::Rect{0, 0, 32, 16}));
}

// A layout's sheet holds the pictures the document names; code may swap in any other, and back.
TEST_F(TQSpriteTest, ASpriteSwappedToAPictureNoSheetHoldsShowsItsFileAndSwappedBackTheSheet) {
    LogCapture log;
    eng::SpriteFrame* frame =
        eng::SpriteFrame::createWithTexture(textureOf(picture("sheet.png", 64, 64)), eng::Rect{0, 0, 32, 16});
    // The frame is registered under a name that looks like a file path, and the test writes no
    // such file, so a sprite that shows it got it from the frame cache.
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "food/in_sheet.png");
    TQSprite* node = place(TQSprite::createWithSpriteFrameName("food/in_sheet.png"), {300, 300});
    ASSERT_NE(node, nullptr);
    const std::string single = picture("single.png", 20, 10);
    node->loadSpriteTexture(single, false);
    EXPECT_EQ(node->getTexture(), textureOf(single));
    EXPECT_EQ(node->getContentSize(), (eng::Size{20, 10}));
    // Looking for a frame first and finding none is the normal way for a single file, so it must
    // not be logged as an error.
    EXPECT_EQ(log.count("no sprite frame"), 0u);

    // A file-based sprite too (a tool swapped to its grey look and back), and one made of a file a
    // sheet holds: one sheet, one draw call.
    TQSprite* made = place(TQSprite::create("food/in_sheet.png"), {200, 200});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getSpriteFileName(), "food/in_sheet.png");
    EXPECT_EQ(made->getTexture(), frame->getTexture());
    // Three starting points for the same swap: a frame-based sprite now showing a single file, a
    // file-based one, and one already on the frame. All must end on the sheet's texture with the
    // frame's rectangle.
    for (TQSprite* sprite : {node, place(TQSprite::create(single), {100, 100}), made}) {
        sprite->loadSpriteTexture("food/in_sheet.png", false);
        EXPECT_TRUE(sprite->isFrameBased());
        EXPECT_EQ(sprite->getTexture(), frame->getTexture());
        EXPECT_EQ(sprite->getTextureRect(), (eng::Rect{0, 0, 32, 16}));
    }
}

// isSpriteLoaded turns true when the load is asked for, not when the picture arrives, so it cannot
// be used to tell whether the real texture is showing.
TEST_F(TQSpriteTest, AnAsynchronousLoadCountsAsLoadedAndArrivesOnALaterFrame) {
    LogCapture log;
    struct Case {
        const char* name;
        bool exists;
    } cases[] = {{"picture", true}, {"missing picture", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = c.exists ? picture("later.png", 30, 30) : "missing.png";
        TQSprite* node = place(TQSprite::spriteWithoutLoad(file), {300, 300});
        node->loadSpriteTexture(true);
        EXPECT_TRUE(node->isSpriteLoaded());
        EXPECT_EQ(node->getTexture(), textureOf("base/none.png"));
        // Waiting only finishes the decoding; the texture reaches the sprite while frames are
        // stepped. Without the wait, three frames might pass before the decoder is done and the
        // result would depend on timing.
        eng::TextureCache::getInstance()->waitForAsyncDecodes();
        touches.stepFrames(3);
        if (c.exists) {
            EXPECT_EQ(node->getContentSize(), (eng::Size{30, 30}));
        } else {
            EXPECT_EQ(node->getTexture(), textureOf("base/none.png")) << "the placeholder stays";
        }
        node->removeFromParent();
    }
}

TEST_F(TQSpriteTest, ALateAsynchronousTextureIsDroppedAfterAnUnload) {
    std::string file = picture("late.png", 30, 30);
    TQSprite* node = place(TQSprite::spriteWithoutLoad(file), {300, 300});
    node->loadSpriteTexture(true);
    // The unload comes between the request and its answer. If the late texture were still applied,
    // the node would show a picture while it counts as unloaded.
    node->unloadSpriteTexture();
    eng::TextureCache::getInstance()->waitForAsyncDecodes();
    touches.stepFrames(3);
    EXPECT_EQ(node->getTexture(), textureOf("base/none.png"));
}

// A failed swap shows the cache's own placeholder texture, whereas create answers null, so callers
// of create have to check its result. Both attempts name the same missing path, yet it is logged a
// single time.
TEST_F(TQSpriteTest, AMissingPictureForASwapShowsTheVisiblePlaceholder) {
    LogCapture log;
    TQSprite* node = place(TQSprite::create(picture("c.png")), {300, 300});
    node->loadSpriteTexture("nothing/here.png", false);
    EXPECT_EQ(node->getTexture(), eng::TextureCache::getInstance()->getPlaceholderTexture());
    EXPECT_EQ(TQSprite::create("nothing/here.png"), nullptr) << "creation fails instead";
    EXPECT_EQ(log.count("nothing/here.png"), 1u) << "the path is named once";
}

TEST_F(TQSpriteTest, FadesLeaveInvisibleAndUnloadedSpritesAlone) {
    struct Case {
        const char* name;
        bool visible, loaded;
        // Forcing a fade-in overrides invisibility only: the invisible sprite runs it, the
        // unloaded one still does not, having no picture to fade in.
        bool fadeOutRuns, fadeInRuns, forcedFadeInRuns;
    } cases[] = {
        {"visible and loaded", true, true, true, true, true},
        {"invisible", false, true, false, false, true},
        {"unloaded", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQSprite* node = place(
            c.loaded ? TQSprite::create(picture("f.png")) : TQSprite::spriteWithoutLoad("f.png"), {300, 300});
        node->setVisible(c.visible);
        node->runActionFadeOut(0.2f, 0.f, false, 0, false);
        EXPECT_EQ(node->numberOfRunningActions(), c.fadeOutRuns ? 1u : 0u);
        // The last argument is stopOthers. For the visible sprite the count stays 1 because the
        // fade-in replaces the running fade-out; without it there would be 2.
        node->runActionFadeIn(0.2f, 0.f, false, 0, true);
        EXPECT_EQ(node->numberOfRunningActions(), c.fadeInRuns ? 1u : 0u) << "stopOthers stops the fade-out";
        // Clears the fade-in just started, so the next count belongs to the forced one alone.
        node->stopAllActions();
        node->runActionFadeIn(0.2f, 0.f, true, 0, true);
        EXPECT_EQ(node->numberOfRunningActions(), c.forcedFadeInRuns ? 1u : 0u);
        node->removeFromParent();
    }
}

TEST_F(TQSpriteTest, FadesEndOnTheRememberedOpacityOrHidden) {
    TQSprite* node = place(TQSprite::create(picture("f.png")), {300, 300});
    // setOpacity2 sets the remembered opacity. The fade-out takes the shown opacity to 0 without
    // touching it, so the later fade-in knows to end on 150 rather than 255.
    node->setOpacity2(150);
    node->runActionFadeOut(0.2f, 0.f, true, 0, false);
    touches.stepSeconds(0.25f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 0);

    // A 0.5 s wait and a 0.2 s fade end at 0.7 s. The sprite is still hidden after 0.45 s, inside
    // the wait, and done after 0.75 s.
    node->runActionFadeIn(0.2f, 0.5f, true, 0, false);
    EXPECT_EQ(node->getOpacity(), 0) << "waits transparent";
    touches.stepSeconds(0.45f);
    EXPECT_FALSE(node->isVisible());
    touches.stepSeconds(0.3f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 150);

    node->runActionFadeTo(0.2f, 40, 0.f, false);
    touches.stepSeconds(0.25f);
    EXPECT_EQ(node->getOpacity(), 40);
}

// Enabled state and disabled look are separate: the recursive call disables the child too, but
// only the node was given a suffix, so only its picture changes. Enabling without recursion brings
// the node back and leaves the child disabled.
TEST_F(TQSpriteTest, DisablingSwapsToTheDisabledLook) {
    picture("d/btn.png");
    picture("d/btn_off.png", 20, 20);
    TQSprite* node = place(TQSprite::create("d/btn.png"), {300, 300});
    TQSprite* child = TQSprite::create("d/btn.png");
    node->addChild(child);
    node->setDisabledSpriteSuffix("_off", "");
    node->setEnabled(false, true);
    EXPECT_EQ(node->getSpriteFileName(), "d/btn_off.png");
    EXPECT_FALSE(child->isEnabled());
    EXPECT_EQ(child->getSpriteFileName(), "d/btn.png") << "the child has no disabled look";
    // The normal name has to be restored from what was remembered, not worked out from
    // "d/btn_off.png".
    node->setEnabled(true, false);
    EXPECT_EQ(node->getSpriteFileName(), "d/btn.png");
    EXPECT_FALSE(child->isEnabled());
}

TEST_F(TQSpriteTest, ACloneIsMadeTheSameWayWithTheSameLook) {
    std::string file = picture("k.png", 30, 20);
    struct Case {
        const char* name;
        TQSprite* source;
        bool loaded;
    } cases[] = {
        {"from a file", TQSprite::create(file), true},
        {"unloaded", TQSprite::spriteWithoutLoad(file), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.source->setOpacity2(90);
        c.source->setColor2({1, 2, 3});
        c.source->setBlendFunc(eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);
        c.source->setScale(1.5f);
        // Given to the source to show that a sprite's clone leaves children out even when asked to
        // be deep, unlike a layer's.
        c.source->addChild(TQSprite::create(file));
        auto* copy = static_cast<TQSprite*>(c.source->clone(false, true)->nodeInstance());
        EXPECT_EQ(copy->getSpriteFileName(), file);
        EXPECT_EQ(copy->isSpriteLoaded(), c.loaded);
        EXPECT_EQ(copy->getColor2(), (eng::Color3B{1, 2, 3}));
        EXPECT_EQ(copy->getOpacity2(), 90);
        // Compared with the source and not with 90: an unloaded sprite holds 90 as its wanted
        // opacity while it still shows the placeholder at 255.
        EXPECT_EQ(copy->getOpacity(), c.source->getOpacity());
        EXPECT_EQ(copy->getBlendFunc(), eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);
        EXPECT_FLOAT_EQ(copy->getScale(), 1.5f);
        EXPECT_EQ(copy->getChildrenCount(), 0u) << "children are not cloned";
    }
}

// The marks are ordinary children of the sprite, made in the order top left, top right, bottom
// right, bottom left, with y pointing up. For a 100 x 60 picture the first is therefore at (0,
// 60).
TEST_F(TQSpriteTest, TheSelectedFrameMarksTheFourCorners) {
    TQSprite* node = place(TQSprite::create(picture("m.png", 100, 60)), {300, 300});
    node->selectedFrameEnabled = true;
    node->setIsSelected(true);
    stepFrame();
    keepScreen("sprite-selected-frame");
    ASSERT_EQ(node->getChildrenCount(), 4u);
    const Vec2 corners[] = {{0, 60}, {100, 60}, {100, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        eng::Node* mark = node->getChildren()[static_cast<size_t>(i)];
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(mark->getPosition(), corners[i]);
    }
    // Deselecting hides the marks but keeps them as children, so selecting again can reuse them.
    node->setIsSelected(false);
    EXPECT_FALSE(node->getChildren()[0]->isVisible());
    // Clearing the children takes the marks away as well, so the next selection has to make new
    // ones instead of showing the old.
    node->removeAllChildren();
    node->setIsSelected(true);
    EXPECT_EQ(node->getChildrenCount(), 4u) << "the marks come back after the children were cleared";
}

}  // namespace
