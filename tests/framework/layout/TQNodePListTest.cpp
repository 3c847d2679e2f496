/*
 * Writes property lists as text, loads them as sprite and layer trees and checks the result:
 * sub-sprites and rectangles filed by index and key, attributes, lazy pictures, replaced nodes,
 * clicks and menu items. Many cases share one board whose entries are listed out of index order,
 * so that position in the text cannot pass for the index. Bad input is expected to give a usable
 * tree with gaps, and the log lines are counted to show what was refused. The last test loads
 * dialogs from the resources folder instead of text made here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "engine/platform/PlistReader.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "framework/layout/TQLayerPList.h"
#include "framework/layout/TQSpritePList.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TouchDriver.h"

namespace yumbly::test {
namespace {

// <key>k</key><string>v</string> for each pair.
std::string entries(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out;
    for (const auto& [key, value] : pairs) {
        out += "<key>" + key + "</key>";
        // A value that begins with "<dict>" is nested as it is and everything else is wrapped as a
        // string, so even numbers reach the loader as text: index 2 is written <string>2</string>.
        // Nothing is escaped, so plain values must not contain & or <.
        out += value.rfind("<dict>", 0) == 0 ? value : "<string>" + value + "</string>";
    }
    return out;
}

std::string dict(const std::vector<std::pair<std::string, std::string>>& pairs) {
    return "<dict>" + entries(pairs) + "</dict>";
}

// The root is a dictionary in everything built here; the test that needs an array as root writes
// its text by hand.
std::string plist(const std::vector<std::pair<std::string, std::string>>& top) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" + dict(top) + "</plist>";
}

// A board with three sub-sprites listed out of index order and two rectangles.
const std::string kBoard = plist({
    {"filename", "pics/board.png"},
    {"position", "{512,384}"},
    {"subSprite",
     dict({{"btnClose", dict({{"filename", "pics/a.png"}, {"index", "2"}, {"position", "{10,20}"}})},
           {"bird", dict({{"filename", "pics/b.png"},
                          {"index", "0"},
                          {"scale", "2"},
                          {"rotation", "15"},
                          {"opacity", "-1"}})},
           {"num", dict({{"filename", "pics/c.png"}, {"index", "1"}, {"visible", "false"}})}})},
    {"rects", dict({{"hit", dict({{"index", "1"}, {"position", "{1,2}"}, {"size", "{30,40}"}})},
                    {"aim", dict({{"index", "0"}, {"position", "{-5,6.5}"}, {"size", "{7,8}"}})}})},
});

class ClickTarget : public eng::Ref {
public:
    // Recording the tags in order lets a test check which buttons answered and in what sequence,
    // and also that none answered twice.
    void onClick(eng::Node* node, void*) { clicked.push_back(node->getTag()); }
    std::vector<int> clicked;
};

// Reaches the attribute reader, which the plist classes use for every node.
class AttributeProbe : public TQLayerPList {
public:
    // No file is involved: a plain init() is enough because only the attribute reader is wanted.
    // The reference taken by new is handed over with autorelease(), so callers do not release the
    // probe.
    static AttributeProbe* create() {
        auto* probe = new AttributeProbe();
        probe->init();
        probe->autorelease();
        return probe;
    }
    void apply(eng::Node* node, const std::string& xml) {
        applyAttributes(node, eng::PlistReader::readString(xml));
    }
};

class TQNodePListTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        // The sizes matter to the tests: 300 x 200 is expected back as the board's content size,
        // and 100 x 40 is the base of the anchor arithmetic.
        picture("pics/board.png", 300, 200);
        picture("pics/wide.png", 100, 40);
    }
    // Adds the board to the scene straight away, so it is held there for the rest of the test. A
    // failed create comes back as null, which the tests check before using the result.
    TQSpritePList* board(bool lazy = false) {
        TQSpritePList* sprite = TQSpritePList::create(document("board.plist", kBoard), lazy);
        if (sprite) scene()->addChild(sprite);
        return sprite;
    }
};

// The text lists btnClose, bird, num, but their indexes are 2, 0 and 1, and the index decides the
// slot, the tag and the z-order. Rectangles are numbered separately from the sub-sprites: "aim" is
// 0 and "hit" is 1 although "hit" is listed first.
TEST_F(TQNodePListTest, SubSpritesTakeTheirIndexAsTagAndZOrder) {
    TQSpritePList* sprite = board();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(300.f, 200.f));
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(512.f, 384.f));
    ASSERT_EQ(sprite->getSubNodeCount(), 3);
    EXPECT_EQ(sprite->getSubKeyByIndex(0), "bird");
    EXPECT_EQ(sprite->getSubKeyByIndex(1), "num");
    EXPECT_EQ(sprite->getSubKeyByIndex(2), "btnClose");
    TQSprite* close = sprite->getSubSpriteByKey("btnClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTag(), 2);
    EXPECT_EQ(close->getZOrder(), 2);
    EXPECT_EQ(close->getParent(), sprite);
    EXPECT_EQ(close->getPosition(), eng::Vec2(10.f, 20.f));
    EXPECT_EQ(close->getSavedPosition(), eng::Vec2(10.f, 20.f));
    EXPECT_EQ(sprite->getSubKeyByNode(close), "btnClose");
    EXPECT_EQ(sprite->getSubNodeIndexByKey("num"), 1);
    TQSprite* bird = sprite->getSubSpriteByIndex(0);
    EXPECT_FLOAT_EQ(bird->getScale(), 2.f);
    EXPECT_FLOAT_EQ(bird->getRotation(), 15.f);
    EXPECT_EQ(bird->getOpacity(), 255);  // -1 wraps into a byte
    EXPECT_FALSE(sprite->getSubSpriteByKey("num")->isVisible());
    // The sprite must share the texture cached under its file name; a second texture made from the
    // same picture would fail.
    EXPECT_EQ(bird->getTexture(), eng::TextureCache::getInstance()->textureForKey("pics/b.png"));

    ASSERT_EQ(sprite->getRectsCount(), 2);
    EXPECT_EQ(sprite->getRectKeyByIndex(0), "aim");
    EXPECT_EQ(*sprite->getRectByKey("hit"), eng::Rect(1.f, 2.f, 30.f, 40.f));
    EXPECT_EQ(*sprite->getRectByIndex(0), eng::Rect(-5.f, 6.5f, 7.f, 8.f));
    EXPECT_EQ(sprite->getRectIndexByKey("hit"), 1);
}

// Out of range means null for nodes and rectangles, an empty string for keys and -1 for indexes,
// so callers can ask first and test the answer afterwards.
TEST_F(TQNodePListTest, EveryGetterAnswersNothingOutsideTheRange) {
    TQSpritePList* sprite = board();
    ASSERT_NE(sprite, nullptr);
    sprite->addChild(TQSprite::create("pics/a.png"), 0, 7);  // a child that is no sub-sprite
    // With three sub-sprites, 3 is the first index past the end and -1 the last one before the
    // start. 7 is the tag of the extra child, which must not be found as a sub-sprite by index or
    // by tag, and 1 << 30 is far beyond any slot.
    for (const int index : {-1, 3, 7, 1 << 30}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(sprite->getSubNodeByIndex(index), nullptr);
        EXPECT_EQ(sprite->getSubSpriteByIndex(index), nullptr);
        EXPECT_EQ(sprite->getSubKeyByIndex(index), "");
        EXPECT_EQ(sprite->getSubKeyByTag(index), "");
        EXPECT_EQ(sprite->getRectByIndex(index), nullptr);
        EXPECT_EQ(sprite->getRectKeyByIndex(index), "");
    }
    EXPECT_EQ(sprite->getSubNodeByKey("nobody"), nullptr);
    EXPECT_EQ(sprite->getSubSpriteByKey("nobody"), nullptr);
    EXPECT_EQ(sprite->getSubNodeIndexByKey("nobody"), -1);
    EXPECT_EQ(sprite->getRectByKey("nobody"), nullptr);
    EXPECT_EQ(sprite->getRectIndexByKey("nobody"), -1);
    EXPECT_EQ(sprite->getSubKeyByNode(nullptr), "");

    LogCapture log;
    const size_t children = sprite->getChildrenCount();
    // Setting by index never appends, not even at 3, one past the end; a new slot comes only from
    // a new key. Each of the two refused calls leaves the children alone and logs one line.
    sprite->setSubNode(3, TQSprite::create("pics/a.png"));
    sprite->setSubNode(-1, nullptr);
    EXPECT_EQ(sprite->getChildrenCount(), children);
    EXPECT_EQ(log.count("no sub-node at index"), 2u);
}

// Six entries make six slots, so valid indexes run from 0 to 5. "far" (6), "negative" (-1) and
// "word" (not a number) are refused, "twice" finds slot 1 occupied, and only "first" and "lost"
// become children.
TEST_F(TQNodePListTest, BadIndexesAreRefusedAndMissingPicturesShowThePlaceholder) {
    LogCapture log;
    const std::string text = plist({
        {"filename", "pics/nowhere.png"},
        {"subSprite", dict({{"first", dict({{"filename", "pics/a.png"}, {"index", "1"}})},
                            {"far", dict({{"filename", "pics/a.png"}, {"index", "6"}})},
                            {"negative", dict({{"filename", "pics/a.png"}, {"index", "-1"}})},
                            {"twice", dict({{"filename", "pics/b.png"}, {"index", "1"}})},
                            {"word", dict({{"filename", "pics/b.png"}, {"index", "two"}})},
                            {"lost", dict({{"filename", "pics/nowhere2.png"}, {"index", "0"}})}})},
        {"rects", dict({{"r", dict({{"index", "5"}, {"position", "{1,1}"}, {"size", "{1,1}"}})}})},
    });
    TQSpritePList* sprite = TQSpritePList::create(document("bad.plist", text), false);
    ASSERT_NE(sprite, nullptr);
    scene()->addChild(sprite);
    // Runs a frame with four slots still empty, so the tree is exercised in the scene and not only
    // queried.
    stepFrame();
    EXPECT_EQ(sprite->getSubNodeCount(), 6);
    EXPECT_EQ(sprite->getSubKeyByIndex(0), "lost");
    EXPECT_EQ(sprite->getSubKeyByIndex(1), "first");
    // Refused entries do not shrink the tree: slots 2 to 5 stay, with neither key nor node, so
    // code that walks the indexes must expect gaps.
    for (int i = 2; i < 6; ++i) EXPECT_EQ(sprite->getSubKeyByIndex(i), "") << i;
    EXPECT_EQ(sprite->getChildrenCount(), 2u);
    EXPECT_EQ(log.count("is not one of 0 ... 5"), 3u);
    EXPECT_EQ(log.count("\"twice\": index 1 is taken"), 1u);
    EXPECT_EQ(log.count("rectangle \"r\""), 1u);
    // The same rule holds for rectangles: one entry makes one slot, index 5 does not fit into it,
    // and the slot remains with an empty key.
    EXPECT_EQ(sprite->getRectsCount(), 1);
    EXPECT_EQ(sprite->getRectKeyByIndex(0), "");
    EXPECT_GE(log.count("nowhere.png"), 1u);
    EXPECT_GE(log.count("nowhere2.png"), 1u);
    // A picture that cannot be found still leaves a texture on the sprite, so code that draws or
    // measures it needs no special case.
    EXPECT_NE(sprite->getSubSpriteByKey("lost")->getTexture(), nullptr);
}

// One file does not exist and the other is well-formed but has an array as its root. In both cases
// create() returns a node without sub-nodes instead of null.
TEST_F(TQNodePListTest, UnreadablePlistsGiveEmptyNodes) {
    LogCapture log;
    document("notaplist.plist", "<plist><array><string>x</string></array></plist>");
    for (const char* path : {"missing.plist", "notaplist.plist"}) {
        TQSpritePList* sprite = TQSpritePList::create(path, false);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_EQ(sprite->getSubNodeCount(), 0);
        TQLayerPList* layer = TQLayerPList::create(path, false);
        ASSERT_NE(layer, nullptr) << path;
        EXPECT_EQ(layer->getSubNodeCount(), 0);
        EXPECT_EQ(layer->getRectsCount(), 0);
    }
    // Each file named once: the missing one by the file reader, the other as no node tree.
    EXPECT_EQ(log.getLines().size(), 2u);
    EXPECT_EQ(log.count("FileUtils: file not found (missing.plist)"), 1u);
    EXPECT_EQ(log.count("not a plist node tree; showing the placeholder (notaplist.plist)"), 1u);
}

// Leaving out both sections is not an error; the other attributes, here the position, still apply.
TEST_F(TQNodePListTest, APlistWithoutSubSpritesOrRectsHasNone) {
    TQLayerPList* layer =
        TQLayerPList::create(document("plain.plist", plist({{"position", "{3,4}"}})), false);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPosition(), eng::Vec2(3.f, 4.f));
    EXPECT_EQ(layer->getSubNodeCount(), 0);
    EXPECT_EQ(layer->getRectsCount(), 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(TQNodePListTest, AttributesApplyInTheirOrder) {
    AttributeProbe* probe = AttributeProbe::create();
    // A new anchor keeps a node written for a centred anchor in place.
    TQSprite* wide = TQSprite::create("pics/wide.png");
    // The picture is 100 x 40 and its anchor starts at the centre, so moving the anchor to the
    // lower left corner shifts the position by (-50, -20), from (50, 20) to (0, 0). This works
    // only if the position is applied first; the other way round the node would end at (50, 20).
    probe->apply(wide, plist({{"position", "{50,20}"}, {"newAnchorPoint", "{0,0}"}}));
    EXPECT_EQ(wide->getAnchorPoint(), eng::Vec2(0.f, 0.f));
    EXPECT_EQ(wide->getPosition(), eng::Vec2(0.f, 0.f));
    // "true" leaves a hidden node hidden; empty values change nothing.
    wide->setVisible(false);
    // The written content size replaces the 100 x 40 taken from the picture.
    probe->apply(wide,
                 plist({{"visible", "true"}, {"scale", ""}, {"rotation", ""}, {"contentSize", "{8,9}"}}));
    EXPECT_FALSE(wide->isVisible());
    EXPECT_FLOAT_EQ(wide->getScale(), 1.f);
    EXPECT_EQ(wide->getContentSize(), eng::Size(8.f, 9.f));
    probe->apply(wide, plist({{"anchorPoint", "{0.25,1}"}, {"opacity", "300"}}));
    EXPECT_EQ(wide->getAnchorPoint(), eng::Vec2(0.25f, 1.f));
    // Opacity is kept in a byte, so 300 becomes 300 - 256 = 44 instead of being capped at 255.
    EXPECT_EQ(wide->getOpacity(), 44);
}

// A lazy tree knows its structure and file names at once but holds no pictures, so a size that
// comes from a picture can be relied on only after loading.
TEST_F(TQNodePListTest, LazyTreesLoadTheVisiblePicturesLater) {
    TQSpritePList* sprite = board(true);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getSpriteFileName(), "pics/board.png");
    EXPECT_FALSE(sprite->getSubSpriteByKey("bird")->isSpriteLoaded());
    // One call on the root loads its own picture and those of its visible sub-sprites; "num" is
    // written with visible false and is passed over.
    sprite->loadVisibleSpriteTexture(false);
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getContentSize(), eng::Size(300.f, 200.f));
    EXPECT_TRUE(sprite->getSubSpriteByKey("bird")->isSpriteLoaded());
    EXPECT_TRUE(sprite->getSubSpriteByKey("btnClose")->isSpriteLoaded());
    EXPECT_FALSE(sprite->getSubSpriteByKey("num")->isSpriteLoaded());  // hidden
}

TEST_F(TQNodePListTest, SubNodesAreReplacedAndAddedByIndexAndName) {
    TQSpritePList* sprite = board();
    ASSERT_NE(sprite, nullptr);
    TQSprite* bird = TQSprite::create("pics/c.png");
    // The replacement takes over the slot of the old node, including its z-order of 0.
    sprite->setSubNode("bird", bird);
    EXPECT_EQ(sprite->getSubNodeByKey("bird"), bird);
    EXPECT_EQ(bird->getZOrder(), 0);
    // Passing null empties the slot but keeps it: the key "num" stays at index 1 and later indexes
    // do not move up.
    sprite->setSubNode(1, nullptr);
    EXPECT_EQ(sprite->getSubNodeByKey("num"), nullptr);
    EXPECT_EQ(sprite->getSubKeyByIndex(1), "num");
    TQSprite* extra = TQSprite::create("pics/a.png");
    // An unknown key is appended: with slots 0 to 2 in use it gets index 3, which also becomes its
    // tag. Four slots now hold three children, because "num" is empty.
    sprite->setSubNode("extra", extra);
    EXPECT_EQ(sprite->getSubNodeCount(), 4);
    EXPECT_EQ(extra->getTag(), 3);
    EXPECT_EQ(sprite->getSubNodeByKey("extra"), extra);
    EXPECT_EQ(sprite->getChildrenCount(), 3u);
}

TEST_F(TQNodePListTest, ClickHandlersAnswerWithTheSubSpritesTag) {
    TQSpritePList* sprite = TQSpritePList::create(document("board.plist", kBoard), false);
    ASSERT_NE(sprite, nullptr);
    ClickTarget target;
    // "nobody" is included to show that a handler for an unknown key is ignored without harm to
    // the others.
    for (const char* key : {"bird", "btnClose", "nobody"})
        sprite->setSubSpriteOnClick(key, &target, callfuncND_selector(ClickTarget::onClick), -128, nullptr,
                                    "");
    EXPECT_EQ(sprite->getSubSpriteByKey("bird")->touchPriority, -128);
    EXPECT_TRUE(sprite->getSubSpriteByKey("bird")->touchSwallowsTouches);
    scene()->addChild(sprite);
    stepFrame();
    TouchDriver touches;
    for (const char* key : {"btnClose", "bird"}) {
        TQSprite* button = sprite->getSubSpriteByKey(key);
        // A sub-sprite's position is relative to the board, while a tap needs a point in the
        // world, hence the conversion. The 30 frames let one click run its course before the next
        // begins.
        touches.tap(sprite->convertToWorldSpace(button->getPosition()));
        TouchDriver::stepFrames(30);
    }
    // btnClose has index 2 and bird index 0, so the tags come back in tap order, not in index
    // order.
    EXPECT_EQ(target.clicked, (std::vector<int>{2, 0}));
}

TEST_F(TQNodePListTest, ASubSpriteBecomesAMenuItem) {
    // btnClose shows pics/a.png, and this picture has the same name with "_selected" added. The
    // item ends up with a selected image and, as none is requested, no disabled one.
    picture("pics/a_selected.png", 40, 20);
    TQSpritePList* sprite = board();
    ASSERT_NE(sprite, nullptr);
    sprite->convertSpriteToMenuItem("btnClose", true, false, nullptr, nullptr, -130);
    eng::Menu* menu = sprite->getMenu();
    ASSERT_NE(menu, nullptr);
    // With the menu at the origin of the board, the item keeps its old coordinates of (10, 20)
    // although its parent is now the menu.
    EXPECT_EQ(menu->getPosition(), eng::Vec2(0.f, 0.f));
    auto* item = dynamic_cast<eng::MenuItemImage*>(sprite->getSubNodeByKey("btnClose"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getParent(), menu);
    EXPECT_EQ(item->getTag(), 2);
    EXPECT_EQ(item->getPosition(), eng::Vec2(10.f, 20.f));
    EXPECT_NE(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    // Index, tag and key survive the conversion, but from here on the node has to be fetched with
    // getSubNodeByKey.
    EXPECT_EQ(sprite->getSubSpriteByKey("btnClose"), nullptr);  // no longer a TQSprite
}

// The game's plist dialogs load without a warning, and the info dialog's buttons answer by tag.
TEST_F(TQNodePListTest, TheInfoDialogsButtonsAnswerByTag) {
    eng::FileUtils::getInstance()->setSearchPaths({YUMBLY_RESOURCES_DIR});
    LogCapture log;
    TQSpritePList* gate = TQSpritePList::create("forParent/dialog.plist", false);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getSubNodeCount(), 4);
    TQSpritePList* dialog = TQSpritePList::create("infoDialog/dialog.plist", false);
    ASSERT_NE(dialog, nullptr);
    // Checked after both dialogs have loaded and before anything else can log; on failure the
    // captured lines are printed.
    EXPECT_TRUE(log.getLines().empty()) << ::testing::PrintToString(log.getLines());
    ClickTarget target;
    const char* const buttons[] = {"btnClose", "btnLikeUs", "btnContactUs", "btnRateForUs"};
    for (const char* key : buttons)
        dialog->setSubSpriteOnClick(key, &target, callfuncND_selector(ClickTarget::onClick), -128, nullptr,
                                    "");
    // Scaling and moving the dialog makes its local coordinates differ from world ones, so the
    // taps land only if convertToWorldSpace takes both into account.
    dialog->setScale(1.3f);
    dialog->setPosition(512.f, 384.f);
    scene()->addChild(dialog);
    stepFrame();
    TouchDriver touches;
    for (const char* key : {"btnRateForUs", "btnClose", "btnLikeUs", "btnContactUs"}) {
        TQSprite* button = dialog->getSubSpriteByKey(key);
        touches.tap(dialog->convertToWorldSpace(button->getPosition()));
        TouchDriver::stepFrames(30);
    }
    // The buttons are tapped in another order than the array above, whose entries carry the tags 0
    // to 3: btnRateForUs gives 3, btnClose 0, btnLikeUs 1 and btnContactUs 2.
    EXPECT_EQ(target.clicked, (std::vector<int>{3, 0, 1, 2}));
}

}  // namespace
}  // namespace yumbly::test
