// Fuzz target of sprite sheets (sheet property list -> sprite frames), read as the game reads them:
// with a texture of its own, then with the picture the sheet's metadata names (missing, or a real one
// of Resources). Every frame and alias it defines is shown as a sprite and drawn.

#include <string>

#include "engine/platform/PlistReader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "fuzz/FuzzScene.h"

namespace {

eng::Texture2D* ownTexture() {
    static eng::Texture2D* texture = [] {
        std::string pixels(64 * 64 * 4, '\x7f');
        eng::Texture2D* made = eng::Texture2D::createWithData(reinterpret_cast<const uint8_t*>(pixels.data()),
                                                              eng::Texture2D::PixelFormat::RGBA8888, 64, 64);
        made->retain();
        return made;
    }();
    return texture;
}

// Each frame name and alias of the sheet as a sprite in the scene, then one drawn frame.
void showFrames(FuzzScene& fuzz, const std::string& sheet) {
    eng::PlistValue root = eng::PlistReader::readFile(sheet);
    for (const auto& [name, entry] : root["frames"].entries()) {
        if (eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(name)) fuzz.scene()->addChild(sprite);
        for (const eng::PlistValue& alias : entry["aliases"].items()) {
            if (eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(alias.asString()))
                fuzz.scene()->addChild(sprite);
        }
    }
    fuzz.step(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzScene& fuzz = FuzzScene::get();
    std::string sheet = fuzz.write("fuzz.sheet.plist", data, size);
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(sheet, ownTexture());
    showFrames(fuzz, sheet);
    cache->removeSpriteFramesFromFile(sheet);
    cache->addSpriteFramesWithFile(sheet);
    showFrames(fuzz, sheet);
    cache->removeSpriteFrames();
    fuzz.tidy();
    return 0;
}
