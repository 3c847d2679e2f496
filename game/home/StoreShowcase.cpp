/*
 * Builds a board of lock pictures that works without the home scene. Each lock's node name is its
 * lock key: a tap hands that name to the store as the item to scroll to, and the refresh looks it
 * up to decide whether the lock still shows. The store's closing call runs the refresh again, so a
 * purchase made there takes its lock off the board.
 */
#include "game/home/StoreShowcase.h"

#include <cstdio>

#include "engine/base/CreateFunc.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "framework/node/TQSprite.h"
#include "game/home/Store.h"

namespace {

constexpr const char* kLockPicture = "food/homePage/suo.png";
constexpr float kLockScale = 0.45f;  // 77 x 92 points
constexpr float kColumnGap = 124.f;
constexpr int kDecorations = 8;
constexpr int kCarriageLocks = 7;
const eng::Color4B kBackdrop{120, 190, 230, 255};

}  // namespace

eng::Scene* StoreShowcase::scene() {
    eng::Scene* scene = eng::Scene::create();
    StoreShowcase* layer = create();
    if (!scene || !layer) return nullptr;
    scene->setName(kSceneName);
    scene->addChild(layer);
    return scene;
}

StoreShowcase* StoreShowcase::create() {
    return eng::createAutoreleased<StoreShowcase>();
}

bool StoreShowcase::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size size = getContentSize();
    addChild(eng::LayerColor::create(kBackdrop));
    for (int n = 1; n <= kDecorations; ++n) {
        // The row is centred: n - 4.5 runs from -3.5 to 3.5, so at a gap of 124 the outer locks
        // stand 434 points either side of the middle.
        addLock(Store::getGoodsKey(n), size.width / 2 + (n - 4.5f) * kColumnGap, 520.f);
    }
    for (int n = 1; n <= kCarriageLocks; ++n) {
        char key[32];
        std::snprintf(key, sizeof key, "blueButton%03d", n);
        addLock(key, size.width / 2 + (n - 4.f) * kColumnGap, 280.f);
    }
    refreshLockedButton();
    return true;
}

void StoreShowcase::addLock(const std::string& key, float x, float y) {
    TQSprite* lock = TQSprite::create(kLockPicture);
    if (!lock) return;
    lock->setName(key);
    lock->setPosition(x, y);
    lock->setScale(kLockScale);
    lock->setOnClick(this, callfuncND_selector(StoreShowcase::onLockedButtonClick));
    addChild(lock);
    // A carriage lock shows the goods that opens it.
    const std::string caption = Store::getGoodsName(Store::getGoodsKey(Common::getLockStartNo(key)));
    if (eng::LabelTTF* label = eng::LabelTTF::create(caption, "Arial", 18.f)) {
        label->setPosition(x, y - 62.f);
        addChild(label);
    }
}

void StoreShowcase::onEnter() {
    eng::Layer::onEnter();
    // Opened from the scheduler, so onEnter has returned before the store is added.
    scheduleOnce(schedule_selector(StoreShowcase::openStore), 0.f);
}

void StoreShowcase::openStore(float) {
    Store::show(this, store_selector(StoreShowcase::onStoreCallback), "", nullptr);
}

void StoreShowcase::refreshLockedButton() {
    for (eng::Node* child : getChildren()) {
        // The cast picks out the locks; the backdrop and the captions are other node types and
        // keep their visibility.
        if (dynamic_cast<TQSprite*>(child)) child->setVisible(!Common::isUnlocked(child->getName()));
    }
}

void StoreShowcase::onLockedButtonClick(eng::Node* node, void*) {
    Store::show(this, store_selector(StoreShowcase::onStoreCallback), node->getName(), nullptr);
}

void StoreShowcase::onStoreCallback(eng::Node*, int) {
    refreshLockedButton();
}
