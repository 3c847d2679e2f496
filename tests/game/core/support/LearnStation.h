#pragma once

// A station reduced to what the tutorial pieces use: no layout (layout space is the station's own
// space), no customers, learn mode from the settings store like every station.

#include "engine/base/InitOrDrop.h"
#include "game/core/PBase.h"

namespace yumbly::test {

class LearnStation : public PBase {
public:
    static constexpr int kSceneNo = 9;

    static LearnStation* create() {
        return eng::initOrDrop(new LearnStation(), [](LearnStation& s) { return s.TQLayer::init(); });
    }
    int getSceneNo() override { return kSceneNo; }
    TQLayerJson* onPopupNewFood() override { return nullptr; }
    bool onCheckFood(TQLayerJson*, Model*, const eng::Vec2&) override { return false; }
};

}  // namespace yumbly::test
