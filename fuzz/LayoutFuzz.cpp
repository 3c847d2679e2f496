// Fuzz target of layout documents through the node builder: the document is parsed, built into a
// node tree (pictures, sheets, skeletons and fonts it names are found in Resources or are missing),
// its timelines played and a few frames drawn.

#include "framework/layout/TQLayerJson.h"
#include "fuzz/FuzzScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScene& fuzz = FuzzScene::get();
    if (TQLayerJson* layer = TQLayerJson::create(fuzz.write("fuzz.json", data, size))) {
        fuzz.scene()->addChild(layer);
        layer->playAllAnimation(true);
        fuzz.step(3);
    }
    fuzz.tidy();
    return 0;
}
