#pragma once

// Taps for tests that meet the parental gate: where its bird and close button are on the screen,
// and the adult's answer (the shown number of taps, a little apart).

#include "engine/scene/Node.h"
#include "framework/layout/TQSpritePList.h"
#include "framework/node/TQSpriteAni.h"
#include "tests/support/TouchDriver.h"
#include "uikit/ZVForParent.h"
#include "uikit/ZVModalDialog.h"

namespace yumbly::test {

// The centre of a node's picture in world space.
inline eng::Vec2 worldCentre(eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2.f, size.height / 2.f});
}

// The gate open below `parent` (its direct child), or null.
inline ZVForParent* findGate(eng::Node* parent) {
    for (eng::Node* child : parent->getChildren())
        if (auto* gate = dynamic_cast<ZVForParent*>(child); gate && gate->getDialog()->isShowing()) return gate;
    return nullptr;
}

inline eng::Vec2 gateBird(ZVForParent* gate) {
    return worldCentre(gate->getBird());
}

inline eng::Vec2 gateClose(ZVForParent* gate) {
    return worldCentre(gate->getBoard()->getSubNodeByKey("btnClose"));
}

// Lets the dialog pop in, then taps the bird `taps` times, `apart` seconds apart.
inline void tapGateBird(TouchDriver& touches, ZVForParent* gate, int taps, float apart = 0.3f) {
    TouchDriver::stepSeconds(0.5f);
    for (int i = 0; i < taps; ++i) {
        if (i > 0) TouchDriver::stepSeconds(apart);
        touches.tap(gateBird(gate));
    }
}

// Answers the gate as an adult would and waits for the pass (1.5 s after the last tap).
inline void passGate(TouchDriver& touches, ZVForParent* gate) {
    tapGateBird(touches, gate, gate->getRequiredTaps());
    TouchDriver::stepSeconds(1.6f);
}

}  // namespace yumbly::test
