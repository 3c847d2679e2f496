#include "app/PlaceholderScene.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace {

const eng::Color4B kSky{140, 205, 240, 255};
const eng::Color4B kGround{120, 190, 90, 255};
constexpr float kGroundHeight = 200.f;

}  // namespace

eng::Scene* PlaceholderScene::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    scene->setName(kName);
    eng::LayerColor* sky = eng::LayerColor::create(kSky);
    sky->setName("sky");
    scene->addChild(sky);
    eng::LayerColor* ground = eng::LayerColor::create(kGround, scene->getContentSize().width, kGroundHeight);
    ground->setName("ground");
    scene->addChild(ground);
    return scene;
}
