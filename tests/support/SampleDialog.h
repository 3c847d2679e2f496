#pragma once

// A message box made as the game's dialogs make theirs: a dim over the design area, a panel,
// two lines in 540-point boxes and a button. Tests check how it draws; a benchmark times it.

#include <utility>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"

namespace yumbly::test {

// `makeLayer(colour, width, height)` makes each colour layer; the dim is `design` wide and high.
// Answers the dim (autoreleased), with the panel in it and the button in the panel.
template <typename MakeLayer>
eng::LayerColor* sampleDialog(MakeLayer makeLayer, const eng::Size& design,
                              eng::LayerColor** button = nullptr) {
    eng::LayerColor* dim = makeLayer(eng::Color4B{0, 0, 0, 150}, design.width, design.height);
    eng::LayerColor* panel = makeLayer(eng::Color4B{252, 246, 232, 255}, 600.f, 300.f);
    panel->setPosition(212, 234);
    dim->addChild(panel);
    for (const auto& [text, y] : {std::pair{"Success!", 250.f}, std::pair{"Saved to the album.", 170.f}}) {
        eng::LabelTTF* line = eng::LabelTTF::create(text, "Arial", 30, {540, 0}, eng::TextHAlignment::Center);
        line->setColor({70, 50, 40});
        line->setPosition(300, y);
        panel->addChild(line);
    }
    eng::LayerColor* key = makeLayer(eng::Color4B{110, 180, 90, 255}, 180.f, 64.f);
    key->setPosition(210, 30);
    panel->addChild(key);
    if (button) *button = key;
    return dim;
}

}  // namespace yumbly::test
