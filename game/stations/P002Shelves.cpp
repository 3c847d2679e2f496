// Fruits and glasses of the juice station: into the hopper, under the spout, back to their shelf.

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P002.h"

namespace {

constexpr int kHeldFruitZOrder = 101;
constexpr int kFruitInJuicerZOrder = 8;
constexpr int kHeldGlassZOrder = 100;
constexpr int kGlassUnderSpoutZOrder = 30;
constexpr int64_t kFruitInterval = 1000;  // ms between two fruits taken
constexpr float kFruitHomeSeconds = 0.2f;
constexpr float kGlassHomeSeconds = 0.3f;

}  // namespace

// Matches by pointer, not by name, and counts from 1: the node in fruits[2] gives 3. Callers take
// 0 to mean that the node is not one of the fruits.
int P002::fruitNumber(eng::Node* node) const {
    for (int fruit = 1; fruit <= P002Order::kFruitCount; ++fruit) {
        if (fruits[fruit - 1] == node) return fruit;
    }
    return 0;
}

// A glass counts only while it is the shelf's current one. Once onGlassWillMoveTo fills its entry
// with a replacement, the taken glass gives 0.
int P002::glassSize(eng::Node* node) const {
    for (int size = 1; size <= P002Order::kSizeCount; ++size) {
        if (shelfGlasses[size - 1] == node) return size;
    }
    return 0;
}

// Reads the contents from the glass's tagged children, so no separate record has to follow it. A
// null glass gives a Food without juice, which isRightFood rejects.
P002Order::Food P002::foodInGlass(TQSprite* glass) {
    if (!glass) return {};
    auto* juice = dynamic_cast<TQSprite*>(glass->getChildByTag(kJuiceTag));
    return {glass->getSpriteFileName(), juice ? juice->getSpriteFileName() : std::string(),
            glass->getChildByTag(kIceTag) != nullptr};
}

void P002::setTouchable(TQSprite* sprite, bool touchable) {
    sprite->setEnabled(touchable, true);
}

// --- Fruits ----------------------------------------------------------------------------------------

void P002::onFruitTouchAble(eng::Node* node, void*) {
    const int fruit = fruitNumber(node);
    if (fruit == 0) return;
    TQSprite* sprite = fruits[fruit - 1];
    if (!TQUtils::canClick(kFruitInterval)) {
        // Too soon after the last one: this touch does not move it; a second later it may.
        sprite->moveAble = false;
        // The fruit's other actions are left running, so a flight home still finishes. The delay
        // is 1000 / 1000.f = 1 s.
        sprite->runAction(eng::Sequence::create({
            eng::DelayTime::create(kFruitInterval / 1000.f),
            eng::CallFuncN::create(this, callfuncN_selector(P002::nodeMoveAbleTrue)),
        }));
        return;
    }
    TQUtils::playEffect("button2");
    // This also cancels a pending nodeMoveAbleTrue from a refused touch, so moveAble has to be set
    // directly afterwards.
    sprite->stopAllActions();
    sprite->moveAble = true;
    sprite->setZOrder(kHeldFruitZOrder);
    sprite->loadSpriteTextureAddSuffix("_", "01", false);
    // The copy stays visible while the fruit is away, including its time in the juicer, until
    // onFruitHome hides it.
    fruitCopies[fruit - 1]->setVisible(true);
}

void P002::nodeMoveAbleTrue(eng::Node* node) {
    if (TQBase* tool = TQBase::convertToTQBase(node)) tool->moveAble = true;
}

bool P002::onFruitWillMoveTo(eng::Node* node, void* event) {
    eng::Touch* touch = touchOfEvent(event);
    auto* fruit = dynamic_cast<TQSprite*>(node);
    // True lets the drag go on; false means the station has taken the fruit. The hopper holds one
    // fruit, and it is the finger, not the fruit's centre, that must be inside.
    if (!fruit || !touch || fruitInJuicer || juicing || !isLayoutPointInNode(hopperRect, touchInLayout(touch)))
        return true;
    // Marks the fruit as taken, so that onFruitTouchEnded does not send it back to the shelf when
    // the finger lifts. onGlassOut clears it.
    fruitInJuicer = fruit;
    setTouchable(fruit, false);  // it rests in the hopper until pressed
    fruit->setZOrder(kFruitInJuicerZOrder);
    fruit->stopAllActions();
    fruit->runAction(eng::MoveTo::create(kFruitHomeSeconds, inHopper()));
    learnModeStep(2);
    return false;
}

void P002::onFruitTouchEnded(eng::Node* node, void*) {
    auto* fruit = dynamic_cast<TQSprite*>(node);
    // A refused touch left it where it is, waiting to become movable again.
    if (!fruit || fruit == fruitInJuicer || fruitNumber(fruit) == 0 || !fruit->moveAble) return;
    fruit->stopAllActions();
    fruit->runAction(eng::Sequence::create({
        eng::MoveTo::create(kFruitHomeSeconds, fruit->getSavedPosition()),
        eng::CallFuncN::create(this, callfuncN_selector(P002::onFruitHome)),
    }));
}

void P002::onFruitHome(eng::Node* node) {
    auto* fruit = dynamic_cast<TQSprite*>(node);
    const int number = fruitNumber(node);
    if (!fruit || number == 0 || fruit == fruitInJuicer) return;
    fruit->setVisible(true);
    fruit->restoreSavedZOrder();
    fruit->loadSpriteTextureRemoveSuffix("_", false);
    fruitCopies[number - 1]->setVisible(false);
}

// --- Glasses ---------------------------------------------------------------------------------------

void P002::onGlassTouchAble(eng::Node* node, void*) {
    if (glassSize(node) == 0) return;
    TQUtils::playEffect("beizi");
    node->stopAllActions();
    node->setZOrder(kHeldGlassZOrder);
}

bool P002::onGlassWillMoveTo(eng::Node* node, void* event) {
    eng::Touch* touch = touchOfEvent(event);
    auto* glass = dynamic_cast<TQSprite*>(node);
    const int size = glassSize(node);
    // While juice or ice is on its way, the glass under the spout must not be swapped: the pending
    // callbacks work on glassUnderSpout.
    if (!glass || !touch || size == 0 || juicing || iceDropping) return true;
    if (glassUnderSpout && glassUnderSpout->getChildByTag(kIceTag)) return true;  // its ice stays
    if (!spoutRect->boundingBox().containsPoint(touchInLayout(touch))) return true;
    // The glass there gives way at once, so no button acts on a glass on its way out.
    removeGlassUnderSpout();
    // The replacement is made before arrival, when onGlassUnderSpout overwrites the name and home
    // it copies. With the entry changed, onGlassTouchEnded also ignores the taken glass instead of
    // sending it home.
    shelfGlasses[size - 1] = createShelfGlass(glass);
    setTouchable(glass, false);  // until it rests under the spout
    glass->setZOrder(kGlassUnderSpoutZOrder);
    // The glass is not yet glassUnderSpout during this 0.3 s flight, so both buttons refuse until
    // it arrives.
    glass->runAction(eng::Sequence::create({
        eng::MoveTo::create(kGlassHomeSeconds, underSpout()),
        eng::CallFuncN::create(this, callfuncN_selector(P002::onGlassUnderSpout)),
    }));
    return false;
}

// Sends home a shelf glass that was let go anywhere but at the spout.
void P002::onGlassTouchEnded(eng::Node* node, void*) {
    auto* glass = dynamic_cast<TQSprite*>(node);
    if (!glass || glassSize(glass) == 0) return;
    glass->restoreSavedZOrder();
    glass->stopAllActions();
    glass->runAction(eng::MoveTo::create(kGlassHomeSeconds, glass->getSavedPosition()));
}

TQSprite* P002::createShelfGlass(TQSprite* taken) {
    TQSprite* glass = TQSprite::create(taken->getSpriteFileName());
    if (!glass) return nullptr;  // the missing picture was logged; the shelf stays empty
    glass->moveAble = true;      // it hears touches only when movable on entering the scene
    glass->setScale(taken->getScale());
    // The saved place is used because the taken glass is in the hand by now, away from its shelf
    // and at z-order 100.
    glass->setPosition(taken->getSavedPosition());
    glass->saveCurrentPosition();
    glass->setName(taken->getName());
    wireShelfGlass(glass);
    getSceneJson()->addChild(glass, taken->getSavedZOrder());
    // Saved after addChild, which gives the glass its z-order.
    glass->saveCurrentZOrder();
    return glass;
}

void P002::onGlassUnderSpout(eng::Node* node) {
    auto* glass = dynamic_cast<TQSprite*>(node);
    if (!glass) return;
    glass->setName("glassUnderSpout");
    glass->setSavedPosition(underSpout());
    // From here it no longer acts as a shelf glass: dragging it over the spout does not dock it
    // again, and letting go leads to the can or back under the spout.
    glass->setOnTouchAble(this, nullptr);
    glass->setOnWillMoveTo(this, nullptr);
    glass->setOnTouchEnded(this, callfuncND_selector(P002::glassSpriteOnTouchEnded));
    glassUnderSpout = glass;
    setTouchable(glass, true);
    learnModeStep(3);
}

void P002::glassSpriteOnTouchEnded(eng::Node* node, void*) {
    auto* glass = dynamic_cast<TQSprite*>(node);
    if (!glass || glass != glassUnderSpout) return;
    if (checkTrashCollision(glass, true, {}, "can")) {
        // Frees the spout for another glass and makes both buttons refuse until one is there.
        glassUnderSpout = nullptr;
        setTouchable(glass, false);
        return;
    }
    glass->stopAllActions();
    glass->runAction(eng::MoveTo::create(kGlassHomeSeconds, underSpout()));
}

// The glass goes with any ice in it. Clearing the pointer keeps later clicks from using a removed
// node.
void P002::removeGlassUnderSpout() {
    if (!glassUnderSpout) return;
    glassUnderSpout->removeFromParent();
    glassUnderSpout = nullptr;
}
