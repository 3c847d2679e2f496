/*
 * Loads small layout documents and checks the layer they produce: the order of the registry,
 * placement, the options of each widget kind, sprite sheets and the handling of bad input. Loading
 * is tolerant, so a widget that cannot be built is dropped with a log line and an unreadable
 * document still gives a layer, only an empty one. For that reason the error tests read the
 * captured log beside the tree. Typed lookups return null when the name belongs to another kind of
 * widget.
 */
#include "framework/layout/TQLayerJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "engine/base/InitOrDrop.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "framework/layout/Json.h"
#include "framework/node/TQButton.h"
#include "framework/node/TQSprite.h"
#include "tests/support/LogCapture.h"

namespace yumbly::test {
namespace {

class TQLayerJsonTest : public LayoutFixture {
protected:
    // Lists the names by index instead of looking them up, so duplicates and their order stay
    // visible.
    static std::vector<std::string> names(const TQLayerJson& layer) {
        std::vector<std::string> out;
        for (int i = 0; i < layer.getSubNodeCount(); ++i) out.push_back(layer.getSubKeyByIndex(i));
        return out;
    }
};

// The document's (0, 0) is the parent's anchor point, while node positions count from the parent's
// corner. The loader adds anchor times size: 0.5 * 100 = 50 and 0.5 * 50 = 25.
TEST_F(TQLayerJsonTest, PositionsAreMeasuredFromTheParentsAnchorPoint) {
    TQLayerJson* layer = load("layouts/panel_child.json");
    ASSERT_NE(layer, nullptr);
    eng::Node* box = layer->getSubNodeByKey("box");
    eng::Node* dot = layer->getSubNodeByKey("dot");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->getParent(), box);
    // (0, 0) under the centre-anchored 100 x 50 panel; the root's anchor is its corner.
    EXPECT_EQ(dot->getPosition(), eng::Vec2(50.f, 25.f));
    EXPECT_EQ(box->getPosition(), eng::Vec2(20.f, 30.f));
    // The saved position must be the converted one too; keeping the raw document value would put
    // the node in the wrong place when it is restored.
    EXPECT_EQ(dynamic_cast<TQSprite*>(dot)->getSavedPosition(), eng::Vec2(50.f, 25.f));
}

// A widget comes before its children and a whole subtree before the next sibling, so "grandchild"
// stands ahead of "sibling". Indexes used by other tests depend on this order.
TEST_F(TQLayerJsonTest, RegistersDepthFirstInReadingOrder) {
    TQLayerJson* layer = load("layouts/registry.json");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(names(*layer), (std::vector<std::string>{"parent", "child", "grandchild", "sibling", "twin",
                                                       "twin", "label", "score", "after"}));
    EXPECT_EQ(layer->getSubNodeByKey("root"), nullptr);  // the root is the layer itself
}

TEST_F(TQLayerJsonTest, SkipsWidgetsItCannotBuildAndReadsTheirSiblings) {
    // Created before the load, because the messages checked below are written while the tree is
    // built.
    LogCapture log;
    TQLayerJson* layer = load("layouts/skipped.json");
    ASSERT_NE(layer, nullptr);
    // An unknown class takes its subtree along; a widget without class, one whose options name
    // another class and a skeleton without files are dropped; an unnamed one is drawn unregistered.
    EXPECT_EQ(names(*layer), (std::vector<std::string>{"before", "after"}));
    // One more than the registered names: "before", "after" and the unnamed widget, which is in
    // the tree but cannot be looked up.
    EXPECT_EQ(layer->getChildrenCount(), 3u);
    EXPECT_GT(log.count("unknown class \"Mystery\""), 0u);
    EXPECT_GT(log.count("\"mismatch\" dropped"), 0u);
    EXPECT_GT(log.count("\"noFiles\" dropped"), 0u);
    EXPECT_GT(log.count("without \"name\""), 0u);
}

TEST_F(TQLayerJsonTest, DuplicateNamesFindTheFirstInReadingOrder) {
    TQLayerJson* layer = load("layouts/registry.json");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSubNodeIndexByKey("twin"), 4);
    EXPECT_EQ(layer->getSubNodeByKey("twin")->getTag(), 1);
    // The second of two equal names can be reached by index only; the tags 1 and 2 tell the two
    // nodes apart.
    EXPECT_EQ(layer->getSubNodeByIndex(5)->getTag(), 2);
    EXPECT_EQ(layer->getSubNodeIndexByKey("Twin"), -1);  // names are exact bytes
    // An index outside the registry, negative or equal to the count, gives null, and the matching
    // key lookup gives an empty string.
    EXPECT_EQ(layer->getSubNodeByIndex(-1), nullptr);
    EXPECT_EQ(layer->getSubNodeByIndex(layer->getSubNodeCount()), nullptr);
    EXPECT_EQ(layer->getSubKeyByIndex(99), "");
    EXPECT_STREQ(layer->getSubKeyByNode(layer->getSubNodeByIndex(5)), "twin");
    // The layer is not an entry of its own registry, so it has no key.
    EXPECT_EQ(layer->getSubKeyByNode(layer), nullptr);
}

TEST_F(TQLayerJsonTest, RootOptionsDescribeTheLayerItself) {
    TQLayerJson* layer = load("layouts/options.json");
    ASSERT_NE(layer, nullptr);
    // Size and anchor of the root also shift its children: 0.25 * 400 = 100 and 0.5 * 300 = 150,
    // the offsets added to "image" in the picture test.
    EXPECT_EQ(layer->getContentSize(), eng::Size(400.f, 300.f));
    EXPECT_EQ(layer->getPosition(), eng::Vec2(5.f, 6.f));
    EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2(0.25f, 0.5f));
    EXPECT_EQ(layer->getTag(), 3);
    EXPECT_EQ(layer->getJsonFileName(), "layouts/options.json");
    EXPECT_FALSE(layer->isUsesSpriteSheets());
}

TEST_F(TQLayerJsonTest, PictureOptions) {
    TQLayerJson* layer = load("layouts/options.json");
    ASSERT_NE(layer, nullptr);
    TQSprite* image = layer->getSubSpriteByKey("image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getSpriteFileName(), "pics/a.png");
    EXPECT_EQ(image->getPosition(), eng::Vec2(10.f + 100.f, 20.f + 150.f));
    EXPECT_EQ(image->getZOrder(), 4);
    EXPECT_EQ(image->getScaleX(), 2.f);
    EXPECT_EQ(image->getScaleY(), 3.f);
    EXPECT_EQ(image->getAnchorPoint(), eng::Vec2(0.f, 1.f));
    EXPECT_EQ(image->getRotation(), 30.f);
    EXPECT_EQ(image->getTag(), 7);
    EXPECT_FALSE(image->isVisible());
    EXPECT_TRUE(image->isFlipX());
    EXPECT_FALSE(image->isFlipY());
    // Channels wrap instead of being clamped: a value of 300 would become 300 - 256 = 44, not 255.
    EXPECT_EQ(image->getColor(), (eng::Color3B{44, 20, 255}));  // modulo 256
    EXPECT_EQ(image->getColor2(), (eng::Color3B{44, 20, 255}));
    EXPECT_EQ(image->getOpacity(), 128);
    // The size given by the document replaces that of the picture, and the scale is kept apart
    // from it.
    EXPECT_EQ(image->getContentSize(), eng::Size(80.f, 10.f));
    EXPECT_TRUE(image->touchSwallowsTouches);
    EXPECT_FALSE(image->clickEffect);  // pictures have no pressed look
    EXPECT_FALSE(image->clickAble);
    // The saved values hold what the document set, so an effect can return to scale 3 and 30
    // degrees instead of to defaults.
    EXPECT_EQ(image->getSavedScaleY(), 3.f);
    EXPECT_EQ(image->getSavedRotate(), 30.f);
    EXPECT_EQ(image->getSavedZOrder(), 4);
    EXPECT_EQ(image->getName(), "image");

    TQSprite* plain = layer->getSubSpriteByKey("plain");
    EXPECT_EQ(plain->getContentSize(), eng::Size(40.f, 20.f));  // ignoreSize keeps the picture's
    EXPECT_EQ(plain->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(plain->getColor(), eng::Color3B::WHITE);

    // A picture that cannot be found does not drop the widget. It stays registered and shows the
    // placeholder, so code that looks it up by name still works.
    TQSprite* missing = layer->getSubSpriteByKey("missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getTexture(), eng::TextureCache::getInstance()->getPlaceholderTexture());
}

TEST_F(TQLayerJsonTest, ButtonOptions) {
    TQLayerJson* layer = load("layouts/options.json");
    ASSERT_NE(layer, nullptr);
    TQButton* button = layer->getSubButtonByKey("button");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->clickAble);
    EXPECT_EQ(button->getNormalFileName(), "pics/a.png");
    EXPECT_EQ(button->getSpriteFileName(), "pics/a.png");
    // "bare" below has no pressed picture, so there the opacity effect stays on to show the press.
    EXPECT_FALSE(button->opacityEffect);  // a pressed picture replaces the tint
    EXPECT_TRUE(button->isFlipY());
    eng::LabelTTF* title = button->getTitleControl();
    EXPECT_EQ(title->getString(), "Go");
    EXPECT_EQ(title->getColor(), (eng::Color3B{10, 20, 30}));
    EXPECT_EQ(title->getFontSize(), 24.f);

    TQButton* bare = layer->getSubButtonByKey("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->clickAble);
    EXPECT_TRUE(bare->opacityEffect);
    EXPECT_EQ(bare->getChildrenCount(), 0u);  // no title asked for, none made
    // A button is also a sprite, so the sprite lookup returns the same node, while the label
    // lookup refuses it.
    EXPECT_EQ(layer->getSubSpriteByKey("button"), button);
    EXPECT_EQ(layer->getSubLabelByKey("button"), nullptr);
}

TEST_F(TQLayerJsonTest, TextOptions) {
    TQLayerJson* layer = load("layouts/options.json");
    ASSERT_NE(layer, nullptr);
    eng::LabelTTF* label = layer->getSubLabelByKey("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getFontSize(), 30.f);
    EXPECT_EQ(label->getDimensions(), eng::Size(200.f, 60.f));
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::Right);
    EXPECT_EQ(label->getVerticalAlignment(), eng::TextVAlignment::Top);
    EXPECT_EQ(label->getColor(), (eng::Color3B{58, 35, 68}));
    EXPECT_EQ(label->getOpacity(), 200);

    // Shows the defaults: without a complete box the dimensions stay zero, the size is 20 and the
    // text is centred both ways.
    eng::LabelTTF* unboxed = layer->getSubLabelByKey("unboxed");
    EXPECT_EQ(unboxed->getDimensions(), eng::Size());  // a box needs both sides
    EXPECT_EQ(unboxed->getFontSize(), 20.f);
    EXPECT_EQ(unboxed->getHorizontalAlignment(), eng::TextHAlignment::Center);
    EXPECT_EQ(unboxed->getVerticalAlignment(), eng::TextVAlignment::Center);

    eng::LabelBMFont* score = layer->getSubLabelBMFontByKey("score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "120");
    EXPECT_EQ(score->getFntFile(), "fonts/number.fnt");
    EXPECT_EQ(score->getColor(), (eng::Color3B{255, 0, 0}));
    EXPECT_EQ(score->getOpacity(), 100);
    EXPECT_EQ(score->getContentSize(), eng::Size(90.f, 40.f));

    // A bitmap label without a font is still created and registered, but with no text and no
    // texture, so callers must not assume it can draw.
    eng::LabelBMFont* noFont = layer->getSubLabelBMFontByKey("noFont");
    ASSERT_NE(noFont, nullptr);
    EXPECT_EQ(noFont->getString(), "");
    EXPECT_EQ(noFont->getTexture(), nullptr);
}

TEST_F(TQLayerJsonTest, PanelOptions) {
    TQLayerJson* layer = load("layouts/options.json");
    ASSERT_NE(layer, nullptr);
    TQLayer* clipped = layer->getSubLayerByKey("clipped");
    TQLayer* open = layer->getSubLayerByKey("open");
    ASSERT_NE(clipped, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(clipped->getContentSize(), eng::Size(60.f, 40.f));
    EXPECT_TRUE(clipped->isClipAreaEnabled());
    // Clipping is chosen per panel: the first has it and the second does not, though both come
    // from the same document.
    EXPECT_FALSE(open->isClipAreaEnabled());
    EXPECT_TRUE(open->touchSwallowsTouches);
    EXPECT_FALSE(open->clickEffect);
    EXPECT_EQ(layer->getSubSpriteByKey("open"), nullptr);
}

// The document names its sheets in one list and their pictures in another. When both have the same
// length the frames are loaded, and widgets can name a frame instead of a file.
TEST_F(TQLayerJsonTest, SpriteSheetsServeFramesByNameWhenBothListsAgree) {
    // Made before the load, since the sheet needs its picture while the layout is being built.
    picture("layouts/sheet.png", 16, 8);
    TQLayerJson* layer = load("layouts/sheets.json");
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isUsesSpriteSheets());
    ASSERT_NE(eng::SpriteFrameCache::getInstance()->spriteFrameByName("red.png"), nullptr);
    TQSprite* framed = layer->getSubSpriteByKey("framed");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getContentSize(), eng::Size(16.f, 8.f));
}

TEST_F(TQLayerJsonTest, SpriteSheetsWithMismatchedListsAreNotLoaded) {
    picture("layouts/sheet.png", 16, 8);
    LogCapture log;
    TQLayerJson* layer = load("layouts/sheets_mismatch.json");
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isUsesSpriteSheets());
    EXPECT_EQ(eng::SpriteFrameCache::getInstance()->getFrameCount(), 0u);
    // With the sheets refused the widget still gets its own picture file, whose size is 40 x 20,
    // so the rest of the layout is usable.
    EXPECT_EQ(layer->getSubSpriteByKey("filed")->getContentSize(), eng::Size(40.f, 20.f));
    EXPECT_GT(log.count("2 sprite sheets but 1 sheet pictures"), 0u);
}

TEST_F(TQLayerJsonTest, UnreadableDocumentsGiveAnEmptyLayer) {
    // The comma between the two members is missing, so the file exists but does not parse; the
    // other path does not exist at all.
    const std::string broken = document("broken.json", R"({"widgetTree": {"options": {"x": 1 "y": 2}}})");
    for (const std::string& path : {std::string("layouts/absent.json"), broken}) {
        SCOPED_TRACE(path);
        // A new capture for each path, so a message from the first document cannot satisfy the
        // check for the second.
        LogCapture log;
        TQLayerJson* layer = load(path);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getChildrenCount(), 0u);
        // A failed load still returns a layer, so callers cannot detect it by a null check; an
        // empty registry is what they see.
        EXPECT_EQ(layer->getSubNodeCount(), 0);
        EXPECT_GT(log.count(path), 0u);
    }
}

TEST_F(TQLayerJsonTest, ParseErrorsNameTheirBytePosition) {
    LogCapture log;
    load(document("broken.json", R"({"a": 1 "b": 2})"));
    // Counted from 0: in {"a": 1 "b": 2} the value 1 is byte 6, the space byte 7 and the quote
    // that should have been a comma byte 8.
    EXPECT_GT(log.count("at byte 8"), 0u);
}

TEST_F(TQLayerJsonTest, LoadingAgainReplacesTheTreeAndTheRegistry) {
    TQLayerJson* layer = load("layouts/registry.json");
    ASSERT_NE(layer, nullptr);
    eng::Node* before = layer->getSubNodeByKey("parent");
    ASSERT_TRUE(layer->initFromJsonFile("layouts/panel_child.json"));
    EXPECT_EQ(layer->getSubNodeByKey("parent"), nullptr);
    // The old nodes must leave the tree as well as the registry; otherwise both layouts would be
    // drawn on top of each other.
    EXPECT_EQ(before->getParent(), nullptr);
    EXPECT_EQ(layer->getSubNodeCount(), 2);
    // Only the box hangs directly under the layer, and the dot is inside it, hence one child but
    // two entries.
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getJsonFileName(), "layouts/panel_child.json");
}

TEST_F(TQLayerJsonTest, EmptyLayerHasNoDocument) {
    TQLayerJson* layer = TQLayerJson::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getJsonFileName(), "");
    EXPECT_EQ(layer->getSubNodeCount(), 0);
}

// The timelines read the section after the widget tree, with every widget registered.
class TimelineProbe : public TQLayerJson {
public:
    // The load runs on a finished object because it calls the override below; during the base
    // constructor that call would not reach this class.
    static TimelineProbe* create(const std::string& path) {
        return eng::initOrDrop(new TimelineProbe(),
                               [&](TimelineProbe& p) { return p.initFromJsonFile(path); });
    }
    void readAllJsonAnimation(const zv::Json* section) override {
        const zv::Json* first = zv::Json_getItemAt(zv::Json_getItem(section, "actionlist"), 0);
        animationName = zv::Json_getString(first, "name", "");
        // Looked up at the moment of the call. A check after the load could not tell whether the
        // tree was complete before the section was handed over.
        moverRegistered = getSubNodeByKey("mover") != nullptr;
    }
    std::string animationName;
    bool moverRegistered = false;
};

TEST_F(TQLayerJsonTest, TimelineSectionIsHandedOverOnceTheTreeIsBuilt) {
    TimelineProbe* probe = TimelineProbe::create("layouts/timelines.json");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->animationName, "aniMove");
    EXPECT_TRUE(probe->moverRegistered);
}

}  // namespace
}  // namespace yumbly::test
