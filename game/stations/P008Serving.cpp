// Bags, dips, the scoop and serving of the French fries station.

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQActions.h"
#include "framework/node/TQSprite.h"
#include "game/core/Picture.h"
#include "game/stations/P008.h"
#include "game/stations/P008Order.h"

namespace {

// Fills the plate and hands it over. Touching a bag or dip creates a carried sprite, which on a
// drop over the plate passes its picture to a child of the plate and is then removed. The scoop
// takes its portion from the tray at the touch and either fills the open bag or flies back and
// returns it. The plate's children, found by tag, are the food; trashing or eating it ends in
// removeDishChildren, which clears them together with the two flags.
constexpr int kLiftedZOrder = 1000;
const eng::Rect kPlateArea{390.f, 210.f, 300.f, 180.f};  // layout space: bags and dips are put here
// Landing points are in layout space, where the carried sprites fly; the positions on the dish
// below are in the plate's own space, as its children use them.
const eng::Vec2 kBagLanding{500.f, 310.f};
const eng::Vec2 kJamLanding{600.f, 310.f};
const eng::Vec2 kBagOnDish{100.f, 100.f};
const eng::Vec2 kFilledBagOnDish{100.f, 120.f};
const eng::Vec2 kJamOnDish{200.f, 100.f};
constexpr float kJamOnDishScale = 0.8f;
constexpr float kScoopReach = 0.4f;  // the plate's box reaches this much higher for the scoop
constexpr float kBagPause = 0.5f;    // s a touched bag rests
constexpr float kJamPause = 0.3f;    // s a dip dropped beside the plate rests
constexpr float kHomeSeconds = 0.3f;

void restFor(eng::Node* node, float seconds) {
    // A node that is not a TQBase is not locked here, but still runs the delayed action.
    if (TQBase* tool = TQBase::convertToTQBase(node)) tool->setEnabled(false, true);
    node->runAction(eng::Sequence::create({eng::DelayTime::create(seconds), TQActionSetEnabled::create(true, true)}));
}

std::string pictureOf(eng::Node* node) {
    // The cast of a null node gives null, so a missing child yields "" and callers need no check
    // of their own.
    auto* sprite = dynamic_cast<TQSprite*>(node);
    return sprite ? sprite->getSpriteFileName() : "";
}

}  // namespace

// --- Carried bags and dips ----------------------------------------------------------------------------

TQSprite* P008::createCarried(const std::string& picture, const char* name, eng::Touch* touch) {
    TQSprite* carried = Picture::createTQSprite(picture);
    carried->setPosition(touchInLayout(touch));
    // The touch point becomes the saved position, to which dropCarried sends the sprite back.
    carried->saveCurrentPosition();
    carried->setName(name);
    getSceneJson()->addChild(carried, kLiftedZOrder);
    return carried;
}

bool P008::followFinger(eng::Node* carried, void* event) {
    eng::Touch* touch = touchOfEvent(event);
    // Without a sprite or a touch nothing moves, but the result is still false, so the touched
    // tool stays put.
    if (carried && touch) carried->setPosition(touchInLayout(touch));
    return false;
}

bool P008::isOverPlate(const eng::Vec2& inLayout) const {
    return kPlateArea.containsPoint(inLayout);
}

void P008::dropCarried(TQSprite* carried, const eng::Vec2& landing, eng::SEL_CallFuncN onDish) {
    if (!isOverPlate(carried->getPosition())) {
        carried->runAction(eng::Sequence::create(
            {eng::MoveTo::create(kHomeSeconds, carried->getSavedPosition()), eng::RemoveSelf::create()}));
        return;
    }
    // Hiding comes before onDish so that the picture is not seen twice. The callback reads its
    // picture from this very sprite, so the removal has to come last.
    carried->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.1f, landing),
        eng::Hide::create(),
        eng::CallFuncN::create(this, onDish),
        eng::MoveTo::create(0.1f, carried->getSavedPosition()),
        eng::RemoveSelf::create(),
    }));
}

// --- Bags ---------------------------------------------------------------------------------------------

void P008::paperBagOnTouchAble(eng::Node* node, void* touch) {
    TQUtils::playEffect("button");
    auto* bag = dynamic_cast<TQSprite*>(node);
    if (carriedBag || !bag) return;
    carriedBag = createCarried(bag->getSpriteFileName(), "carriedBag", static_cast<eng::Touch*>(touch));
    // The plate's bag inherits this picture, and filledLookOf later tells the kind from its exact
    // name.
    carriedBag->loadSpriteTextureAddSuffix("_", "01", false);  // open and empty
}

bool P008::paperBagOnWillMoveTo(eng::Node*, void* event) {
    return followFinger(carriedBag, event);
}

void P008::paperBagOnTouchEnded(eng::Node* node, void*) {
    if (!carriedBag) return;
    TQSprite* dropped = carriedBag;
    carriedBag = nullptr;  // its flight is its own: the next touch carries a new bag
    dropCarried(dropped, kBagLanding, callfuncN_selector(P008::newInDishPaperBag));
    // The rest of 0.5 s is longer than either flight, 0.3 s home or 0.2 s by way of the plate.
    restFor(node, kBagPause);
}

void P008::newInDishPaperBag(eng::Node* flyingBag) {
    if (isLearnMode()) learnModeStep(2);
    const std::string picture = pictureOf(flyingBag);
    if (auto* onDish = dynamic_cast<TQSprite*>(dish->getChildByTag(kBagTag))) {
        // The player swaps the kind of an empty bag; a filled one stays as it is.
        if (P008Order::isEmptyBag(onDish->getSpriteFileName())) onDish->loadSpriteTexture(picture, false);
        return;
    }
    TQSprite* bag = Picture::createTQSprite(picture);
    bag->setPosition(kBagOnDish);
    bag->setName("dishBag");
    dish->addChild(bag, 0, kBagTag);
    bagOnDish = true;
}

// --- Dips -----------------------------------------------------------------------------------------------

void P008::jamOnTouchAble(eng::Node* node, void* touch) {
    TQUtils::playEffect("button");
    auto* jam = dynamic_cast<TQSprite*>(node);
    if (carriedJam || !jam) return;
    carriedJam = createCarried(jam->getSpriteFileName(), "carriedJam", static_cast<eng::Touch*>(touch));
}

bool P008::jamOnWillMoveTo(eng::Node*, void* event) {
    return followFinger(carriedJam, event);
}

void P008::jamOnTouchEnded(eng::Node* node, void*) {
    if (!carriedJam) return;
    TQSprite* dropped = carriedJam;
    carriedJam = nullptr;  // its flight is its own: the next touch carries a new dip
    // Read before dropCarried starts the flight. After a hit the dip source is not paused, so
    // another dip can be taken at once.
    const bool overPlate = isOverPlate(dropped->getPosition());
    dropCarried(dropped, kJamLanding, callfuncN_selector(P008::newInDishJam));
    if (!overPlate) restFor(node, kJamPause);
}

void P008::newInDishJam(eng::Node* flyingJam) {
    if (isLearnMode()) learnModeStep(3);
    // Unlike a filled bag, a dip can always be exchanged: the last one to land replaces the one
    // before.
    dish->removeChildByTag(kJamTag);
    TQSprite* jam = Picture::createTQSprite(pictureOf(flyingJam));
    jam->setScale(kJamOnDishScale);
    jam->setPosition(kJamOnDish);
    jam->setName("dishJam");
    dish->addChild(jam, 0, kJamTag);
    jamOnDish = true;
}

// --- The scoop ------------------------------------------------------------------------------------------

void P008::friesOnTouchAble(eng::Node*, void* touch) {
    if (scoopReturning) {
        // The portion on its way back is in the tray before the next one is taken.
        scoop->stopAllActions();
        scoopReturning = false;
        friesInRectBAdd();
    }
    TQUtils::playEffect("take");
    scoop->setPosition(touchInLayout(static_cast<eng::Touch*>(touch)));
    scoop->setVisible(true);
    friesInRectBLower();
}

bool P008::friesOnWillMoveTo(eng::Node*, void* event) {
    return followFinger(scoop, event);
}

void P008::friesOnTouchEnded(eng::Node*, void*) {
    eng::Rect target = dish->boundingBox();
    // Only the height grows, so a plate box 200 high accepts the scoop up to 280 above its lower
    // edge.
    target.size.height *= 1.f + kScoopReach;
    auto* bag = dynamic_cast<TQSprite*>(dish->getChildByTag(kBagTag));
    if (target.containsPoint(scoop->getPosition()) && bag && P008Order::isEmptyBag(bag->getSpriteFileName())) {
        TQUtils::playEffect("put_into");
        if (isLearnMode()) learnModeStep(6);
        // The portion was already taken off trayCount at the touch, so filling the bag only
        // changes pictures. The filled picture also makes isEmptyBag refuse a second portion.
        bag->loadSpriteTexture(P008Order::filledLookOf(bag->getSpriteFileName()), false);
        bag->setPosition(kFilledBagOnDish);
        scoop->setVisible(false);
        return;
    }
    // Until the flight ends the tray shows one portion fewer; this flag lets a new take or a new
    // load settle the pending return first.
    scoopReturning = true;
    scoop->runAction(eng::Sequence::create({
        eng::MoveTo::create(kHomeSeconds, scoop->getSavedPosition()),
        eng::Hide::create(),
        eng::CallFunc::create(this, callfunc_selector(P008::friesInRectBAdd)),
    }));
}

void P008::friesInRectBLower() {
    if (trayCount > 0) --trayCount;
    showTrayPile(trayCount);
}

void P008::friesInRectBAdd() {
    scoopReturning = false;
    // The cap matters when the net refills the tray while a portion is held: the count is already
    // 3 and must stay there when that portion comes back.
    if (trayCount < P008Order::kTrayPortions) ++trayCount;
    showTrayPile(trayCount);
}

// --- Serving ------------------------------------------------------------------------------------------------

void P008::dishOnTouchAble(eng::Node*, void*) {
    TQUtils::playEffect("button");
    dish->setZOrder(kLiftedZOrder);
}

void P008::dishOnTouchEnded(eng::Node*, void* event) {
    // eatAni keeps the plate disabled while it is being eaten, and a touch ending then must not
    // move or serve it again.
    if (!dish->isEnabled()) return;
    // Any child counts, so an unfilled bag or a lone dip can be trashed or offered too.
    const bool hasFood = dish->getChildrenCount() > 0;
    if (hasFood && checkTrashCollision(dish, false, {}, "can")) return;
    restoreToolStatus(dish, kHomeSeconds, true);
    if (hasFood) checkEatCollision(touchOfEvent(event), {});
}

void P008::eatAni(const eng::Vec2& mouthPos) {
    // Movement still running on the plate would pull against the flight to the mouth.
    dish->stopAllActions();
    // Untouchable until its food is gone, so one plate is never served twice.
    dish->setEnabled(false, true);
    // The plate travels home at scale 0 and is cleared there before it grows back, so the food is
    // not seen vanishing. It can be touched again after 0.5 s, while the last 0.2 s of growing
    // still runs.
    dish->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::ScaleTo::create(0.2f, 0.f), eng::MoveTo::create(0.2f, mouthPos)}),
        eng::MoveTo::create(0.3f, dish->getSavedPosition()),
        eng::CallFunc::create(this, callfunc_selector(P008::removeDishChildren)),
        eng::ScaleTo::create(0.2f, 1.f),
    }));
}

void P008::removeDishChildren() {
    dish->removeAllChildren();
    dish->restoreSavedZOrder();
    dish->setEnabled(true, true);
    bagOnDish = jamOnDish = false;
}

void P008::onFoodMoveToTrash(eng::Node* node, void* removeFlag) {
    PBase::onFoodMoveToTrash(node, removeFlag);
    if (node != dish) return;
    // The plate is put home directly, without a flight, and emptied there; the base class handling
    // above runs for other nodes as well.
    dish->setPosition(dish->getSavedPosition());
    dish->setRotation(dish->getSavedRotate());
    removeDishChildren();
    restoreToolStatus(dish, kHomeSeconds, true);
}

std::string P008::getDishBagPicture() const {
    return pictureOf(dish->getChildByTag(kBagTag));
}

std::string P008::getDishJamPicture() const {
    return pictureOf(dish->getChildByTag(kJamTag));
}
