/*
 * Plays a small station in which dragged sauce bottles answer customers' orders. An order carries
 * its sauce as the picture in its bubble, and that picture is read back when the food is judged.
 * Dropping a bottle sets the served sauce, then tries the trash can, then the customers. Tests may
 * set the served sauce or the next order directly and skip the dragging.
 */
#include "tests/game/core/station/TestStation.h"

#include "app/utils/TQUtils.h"
#include "engine/base/InitOrDrop.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "framework/node/TQTouchEvent.h"

namespace {

constexpr int kSauceCount = 3;
constexpr int kBottleTagBase = 100;  // bottles are tagged 101 ...

// If the station cannot be created, the scene is still returned, just without a station in it.
eng::Scene* stationScene(int sceneNo) {
    eng::Scene* scene = eng::Scene::create();
    if (TestStation* station = TestStation::create(sceneNo)) scene->addChild(station);
    return scene;
}

}  // namespace

eng::Scene* TestStation::scene() {
    return stationScene(1);
}

eng::Scene* TestStation::lockedScene() {
    return stationScene(kLockedSceneNo);
}

TestStation* TestStation::create(int sceneNo) {
    return eng::initOrDrop(new TestStation(sceneNo), [](TestStation& s) { return s.init(); });
}

bool TestStation::init() {
    if (!TQLayer::init()) return false;
    initSceneWithFile(kLayoutFile);
    for (int sauce = 1; sauce <= kSauceCount; ++sauce) {
        TQSprite* bottle = sceneJson->getSubSpriteByKey(TQUtils::createFileName("sauce", sauce, 3, ""));
        // A layout without one of the bottles still works; that sauce simply cannot be dragged.
        if (!bottle) continue;
        bottle->setOnMoveEnded(this, callfuncND_selector(TestStation::onBottleMoveEnded));
        bottle->setRelativeMove(true);
    }
    return true;
}

std::string TestStation::sauceBottleFile(int sauce) {
    return TQUtils::createFileName("food/friedDrumstick/sauceBottle", sauce, 3);
}

// Compares the bubble's bottle picture with the file name of each sauce in turn. A null node,
// another kind of node or an unknown picture gives 0.
int TestStation::getOrderedSauce(eng::Node* order) {
    auto* layout = dynamic_cast<TQLayerJson*>(order);
    TQSprite* bottle = layout ? layout->getSubSpriteByKey("sauceBottle001") : nullptr;
    if (!bottle) return 0;
    for (int sauce = 1; sauce <= kSauceCount; ++sauce) {
        if (bottle->getSpriteFileName() == sauceBottleFile(sauce)) return sauce;
    }
    return 0;
}

TQLayerJson* TestStation::onPopupNewFood() {
    if (!ordersEnabled) return nullptr;
    TQLayerJson* order = TQLayerJson::create(kOrderFile);
    if (!order) return nullptr;
    if (eng::LabelTTF* count = order->getSubLabelByKey("lbl001")) count->setString(" ");
    // In turn, so a scripted run knows which bottle each customer wants.
    const int sauce = nextSauce > 0 ? nextSauce : m_orders % kSauceCount + 1;
    // Forced orders count as turns too: after one forced order the next in turn is 1 % 3 + 1 = 2.
    // Orders that are switched off or fail to load use no turn.
    ++m_orders;
    if (TQSprite* bottle = order->getSubSpriteByKey("sauceBottle001")) {
        bottle->loadSpriteTexture(sauceBottleFile(sauce), false);
    }
    return order;
}

bool TestStation::onCheckFood(TQLayerJson* order, Model* customer, const eng::Vec2&) {
    checkedCustomers.push_back(customer);
    // Sauce 0 must be refused first, or an unreadable order, which also gives 0, would match a
    // player serving nothing.
    return servedSauce > 0 && getOrderedSauce(order) == servedSauce;
}

void TestStation::onBottleMoveEnded(eng::Node* node, void* data) {
    const auto* event = static_cast<TQTouchEvent*>(data);
    // Tag 102 gives sauce 2. This is set before the eat test because onCheckFood compares the
    // order with it.
    servedSauce = node->getTag() - kBottleTagBase;
    // A bottle that lands in the can skips the eat test and the return below; onFoodMoveToTrash
    // brings it home instead.
    if (checkTrashCollision(node, false, {}, "can")) return;
    if (event) checkEatCollision(event->touch, {});
    restoreToolStatus(node, 0.3f, true);
}

void TestStation::onFoodMoveToTrash(eng::Node* node, void* removeFlag) {
    PBase::onFoodMoveToTrash(node, removeFlag);
    if (isBottle(node)) restoreToolStatus(node, 0.3f, true);
}

bool TestStation::isBottle(eng::Node* node) {
    // Accepts tags 101 to 103; the base value 100 itself is no bottle.
    return node && node->getTag() > kBottleTagBase && node->getTag() <= kBottleTagBase + kSauceCount;
}

void TestStation::setJourney(int level, int guests, int fed) {
    levelIndex = level;
    guestCount = guests;
    fedCount = fed;
}
