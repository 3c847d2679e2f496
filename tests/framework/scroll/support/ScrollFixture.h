#pragma once

// Scroll layer tests: the node fixture with strips of pictures in a 400 x 200 window at (100, 200),
// and a handler target that writes down the strip's events.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "framework/node/TQHScrollLayer.h"
#include "framework/node/TQVScrollLayer.h"
#include "tests/framework/node/support/NodeFixture.h"

namespace yumbly::test {

class ScrollRecorder : public eng::Ref {
public:
    std::vector<int> clickedTags;
    std::vector<std::pair<int, int>> pageChanges;  // (new, old)
    int scrollStops = 0;

    void watch(TQScrollLayer* layer) {
        layer->setOnClick(this, callfuncND_selector(ScrollRecorder::onClick));
        layer->setOnPageChange(this, scrollpagechange_selector(ScrollRecorder::onPageChange));
        layer->setOnScrollStoped(this, callfuncN_selector(ScrollRecorder::onScrollStoped));
    }
    void onClick(eng::Node* node, void*) { clickedTags.push_back(node->getTag()); }
    void onPageChange(eng::Node*, int page, int old) { pageChanges.emplace_back(page, old); }
    void onScrollStoped(eng::Node*) { ++scrollStops; }
};

class ScrollFixture : public NodeFixture {
protected:
    static constexpr eng::Rect kWindow{100, 200, 400, 200};

    // `count` TQSprites of one picture, each an item `extent` long along the strip.
    std::vector<TQScrollItem*> pictureItems(int count, float extent, bool lazy = false) {
        std::vector<std::string> files(static_cast<size_t>(count), picture("item.png", 100, 100));
        return TQScrollItem::itemsSpriteWithFileArray(files, lazy, 50, 300, 1.f, extent, extent);
    }

    // A row in kWindow, in the running scene at (0, 0), its events recorded.
    TQHScrollLayer* row(int count, float extent, bool paging, bool lazy = false, bool clickAble = false) {
        TQHScrollLayer* layer = TQHScrollLayer::create();
        layer->pagingEnabled = paging;
        layer->initWithItems(pictureItems(count, extent, lazy), kWindow, nullptr, lazy, recorder, nullptr,
                             255, eng::Color3B::WHITE, clickAble, false, true, 0.f, false);
        recorder->watch(layer);
        place(layer, {0, 0});
        stepFrame();  // enters, shows its first page
        return layer;
    }

    // Frames until every scroll motion is over.
    void settle(float seconds = 1.f) { TouchDriver::stepSeconds(seconds); }

    // A flick: down, `millis` later `distance` units along x, up at once.
    void flickX(const eng::Vec2& from, float distance, double millis) {
        touches.down(from);
        eng::Clock::advanceMillis(millis);
        touches.move(from + eng::Vec2(distance, 0));
        touches.up();
    }

    void SetUp() override {
        NodeFixture::SetUp();
        recorder = new ScrollRecorder();
    }
    void TearDown() override {
        NodeFixture::TearDown();
        recorder->release();
    }

    ScrollRecorder* recorder = nullptr;
};

}  // namespace yumbly::test
