#include "app/PlaceholderScene.h"

#include "app/bridge/HostActionCodes.h"
#include "app/utils/TQUtils.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace {

const eng::Color4B kSky{140, 205, 240, 255};
const eng::Color4B kGround{120, 190, 90, 255};
constexpr float kGroundHeight = 200.f;

}  // namespace

eng::Scene* PlaceholderScene::scene() {
    eng::Scene* scene = eng::Scene::create();
    PlaceholderScene* layer = create();
    // Either creation can fail, and the caller then gets null instead of a scene without content.
    if (!scene || !layer) return nullptr;
    scene->setName(kName);
    scene->addChild(layer);
    return scene;
}

PlaceholderScene* PlaceholderScene::create() {
    return eng::createAutoreleased<PlaceholderScene>();
}

bool PlaceholderScene::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size size = getContentSize();
    eng::LayerColor* sky = eng::LayerColor::create(kSky);
    sky->setName("sky");
    addChild(sky);
    eng::LayerColor* ground = eng::LayerColor::create(kGround, size.width, kGroundHeight);
    ground->setName("ground");
    // Added after the sky, so it is drawn over its lower part.
    addChild(ground);
    // The title is optional: if no label can be made, the screen still comes up without it.
    if (eng::LabelTTF* title = eng::LabelTTF::create("Yumbly", "Arial", 96.f)) {
        title->setName("title");
        title->setColor({255, 255, 255});
        title->setPosition(size.width / 2.f, size.height / 2.f + 80.f);
        addChild(title);
    }
    setKeypadEnabled(true);
    return true;
}

void PlaceholderScene::keyBackClicked() {
    TQUtils::callaction_void(HostAction::HostRequest, "");
}

void PlaceholderScene::keyMenuClicked() {
    TQUtils::callaction_void(HostAction::HostRequest, "");
}
