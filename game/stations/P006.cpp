/*
 * Builds the popcorn station and judges its orders. Once the layout is loaded, initWithLayout
 * finds the nodes, wires the tools' touch callbacks, places the machine and the flavour icon, and
 * fills in the tutorial; a missing node stops it before any wiring. onPopupNewFood draws a size
 * and a flavour and shows them as pictures on a card. onCheckFood later reads the order back from
 * those pictures' file names, so the card itself is the record of what is wanted. It compares that
 * with servingBucket, which must be set before the check.
 */
#include "game/stations/P006.h"

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "game/core/StationLookup.h"

namespace {

constexpr const char* kMachineSkeleton = "food/popper/skeleton/skeleton.json";
constexpr const char* kMachineAtlas = "food/popper/skeleton/skeleton.atlas";
const eng::Vec2 kMachineFromHolder{5.f, -35.f};
// Reaches 20 units left of and below the button's origin, up to 60 on both axes.
const eng::Rect kPopButtonTouch{-20.f, -20.f, 80.f, 80.f};  // node space
const eng::Rect kBowlTouch{54.f, 37.f, 256.f, 108.f};       // node space
constexpr int kIconZOrder = 50;

// Tutorial: the hands and windows (the offsets of the numbers the steps were drawn with).
constexpr float kScoopHandDelay = 3.f;  // s: the batch pops first
// With kPlacedAt at (702, 330) this is (698, 370), so the hand starts on the placed bucket.
const eng::Vec2 kServeFrom = P006::kPlacedAt + eng::Vec2{-4.f, 40.f};
const eng::Vec2 kCustomerMouth{460.f, 420.f};

}  // namespace

// --- Scene ----------------------------------------------------------------------------------------

eng::Scene* P006::scene() {
    eng::Scene* scene = eng::Scene::create();
    // If the layer can't be made, the caller still gets a scene, only an empty one.
    if (P006* layer = create()) scene->addChild(layer);
    return scene;
}

P006* P006::create() {
    return eng::initOrDrop(new P006(), [](P006& p) { return p.init(); });
}

bool P006::init() {
    if (!TQLayer::init()) return false;
    initSceneWithFile(kLayoutFile);
    // The result is not passed on: init fails only when the base layer does, and a station with an
    // incomplete layout still opens.
    initWithLayout();
    return true;
}

bool P006::initWithLayout() {
    StationLookup lookup(getSceneJson(), kLayoutFile);
    // Names count from 1 and arrays from 0, so "bucket003" lands in stacks[2]. getStack and
    // getDish make the same shift.
    for (int size = 1; size <= P006Order::kSizeCount; ++size)
        stacks[size - 1] = lookup.sprite(TQUtils::createFileName("bucket", size, 3, ""));
    for (int flavour = 1; flavour <= P006Order::kFlavourCount; ++flavour)
        dishes[flavour - 1] = lookup.node(TQUtils::createFileName("dish", flavour, 3, ""));
    for (int pile = 1; pile <= P006Order::kBowlPiles; ++pile)
        pileNodes[pile - 1] = lookup.node(TQUtils::createFileName("popcorn", pile, 3, ""));
    tableclothRect = lookup.node("tablecloth_rect");
    tablecloth = lookup.node("tablecloth");
    iconHolder = lookup.node("icon001");
    popButton = lookup.sprite("cornPopper_button001");
    bowl = lookup.sprite("cornPopper003");
    eng::Node* holder = lookup.node("cornPopper002_01");
    // Checked once after all lookups, so a bad layout is reported in full. The code below uses the
    // nodes without null tests and relies on this return.
    if (!lookup.complete()) return false;

    for (TQSprite* stack : stacks) {
        initMoveAbleTool(stack);  // movable only so that it hears the drag; it never moves itself
        stack->setRelativeMove(true);
        stack->noClickMoveEffect();
        stack->setOnTouchAble(this, callfuncND_selector(P006::onStackTouchAble));
        stack->setOnWillMoveTo(this, callfuncNDBool_selector(P006::onStackWillMoveTo));
        stack->setOnTouchEnded(this, callfuncND_selector(P006::onStackTouchEnded));
    }
    for (eng::Node* node : dishes) {
        TQBase* dish = TQBase::convertToTQBase(node);
        if (!dish) {
            eng::logContentConsequence(eng::LogLevel::Error, "P006", {kLayoutFile},
                                       "dish %s is not interactive (%s)", node->getName().c_str(),
                                       kLayoutFile);
            // One dish that can't be touched costs only its own flavour; the rest of the station
            // is still set up.
            continue;
        }
        dish->clickAble = true;
        dish->noClickMoveEffect();
        const eng::Size size = node->getContentSize();
        // The rectangle starts at the node's own origin and spans its content size, so the whole
        // dish can be tapped.
        dish->setCustomizeTouchRect({0.f, 0.f, size.width, size.height}, true);
        dish->setOnTouchAble(this, callfuncND_selector(P006::onDishTouchAble));
    }
    popButton->setCustomizeTouchRect(kPopButtonTouch, true);
    popButton->setOnClick(this, callfuncND_selector(P006::onPopButtonClick));
    bowl->clickAble = true;
    // Movable so that drags reach onBowlWillMoveTo, which moves the scoop and returns false to
    // keep the bowl in place.
    bowl->moveAble = true;
    bowl->noClickMoveEffect();
    bowl->setCustomizeTouchRect(kBowlTouch, true);
    bowl->setOnTouchAble(this, callfuncND_selector(P006::onBowlTouchAble));
    bowl->setOnWillMoveTo(this, callfuncNDBool_selector(P006::onBowlWillMoveTo));
    bowl->setOnTouchEnded(this, callfuncND_selector(P006::onBowlTouchEnded));
    addMachine(holder);
    // Starts without a picture and hidden, since no flavour is chosen yet. The station goes on
    // without it if it can't be created.
    icon = TQSprite::create();
    if (icon) {
        icon->setVisible(false);
        icon->setPosition(iconHolder->getPosition());
        icon->setName("flavourIcon");  // names for scripted runs and scene dumps
        getSceneJson()->addChild(icon, kIconZOrder);
    }
    // Comes after the lookups because the steps take their points from the nodes found there.
    addLearnSteps();
    return true;
}

// The holder only marks a place: it is hidden, and the animated machine is added at its position,
// plus an offset, and at its z order. If the skeleton can't be loaded, a warning is logged,
// machine stays null and the station opens without it.
void P006::addMachine(eng::Node* holder) {
    holder->setVisible(false);
    // Shared data: every visit shows the same machine, and the cache keeps one parse for the process.
    TQSkeletonData* data =
        TQSkeletonDataCache::getInstance()->addSkeletonData(kMachineSkeleton, kMachineAtlas);
    machine = data ? TQSkeletonAnimation::createWithData(data) : nullptr;
    if (!machine) {
        eng::logContentConsequence(eng::LogLevel::Warning, "P006", {kMachineSkeleton, kMachineAtlas},
                                   "the popcorn machine is not shown (%s)", kMachineSkeleton);
        return;
    }
    machine->setPosition(holder->getPosition() + kMachineFromHolder);
    machine->setName("popcornMachine");
    getSceneJson()->addChild(machine, holder->getZOrder());
}

void P006::addLearnSteps() {
    const eng::Vec2 stack = getSceneNodePosInScene("bucket003");
    const eng::Vec2 cloth = tablecloth->getPosition();
    const eng::Vec2 dish = getSceneNodePosInScene("dish001");
    const eng::Vec2 button = popButton->getPosition();
    const eng::Vec2 bowlAt = bowl->getPosition();
    // The rows follow the order of play: bucket to tablecloth, dish, pop button, bowl to
    // tablecloth, bucket to customer. The two tap steps repeat one point three times, as nothing
    // is dragged there.
    setLearnSteps({
        {stack, cloth, stack, 1.1f, 1.1f},
        {dish, dish, dish, 0.6f, 0.6f},
        {button, button, button, 0.5f, 0.5f},
        {bowlAt, cloth, bowlAt, 1.1f, 0.7f, kScoopHandDelay},
        {kServeFrom, kCustomerMouth, kServeFrom, 0.8f, 1.2f},
    });
}

TQSprite* P006::getStack(int size) const {
    // Sizes run from 1 to kSizeCount; anything else gives null instead of reading outside the
    // array.
    return size >= 1 && size <= P006Order::kSizeCount ? stacks[size - 1] : nullptr;
}

eng::Node* P006::getDish(int flavour) const {
    return flavour >= 1 && flavour <= P006Order::kFlavourCount ? dishes[flavour - 1] : nullptr;
}

// --- Lifecycle ----------------------------------------------------------------------------------

void P006::onEnter() {
    PBase::onEnter();
    // The base class enters first, then the tutorial opens on its first step.
    if (isLearnMode()) learnModeStep(1);
}

// --- Orders ---------------------------------------------------------------------------------------

TQLayerJson* P006::onPopupNewFood() {
    // Returns the card to show, or null when its file, bucket or popcorn is missing.
    TQLayerJson* card = TQLayerJson::create(P006Order::kCardFile);
    TQSprite* bucket = card ? card->getSubSpriteByKey(P006Order::kCardBucket) : nullptr;
    TQSprite* popcorn = card ? card->getSubSpriteByKey(P006Order::kCardPopcorn) : nullptr;
    if (!bucket || !popcorn) {
        eng::logContentConsequence(eng::LogLevel::Error, "P006", {P006Order::kCardFile},
                                   "order card without its bucket or popcorn (%s)", P006Order::kCardFile);
        return nullptr;
    }
    // The tutorial keeps the card as its file draws it, and onCheckFood then reads the file's own
    // two sprites.
    if (isLearnMode()) return card;
    // Drawn in a statement of its own because C++ leaves the order of argument evaluation open.
    // With both draws inside the call, the same seed could give different orders on different
    // compilers.
    const int sizeDraw = TQUtils::randomInt(P006Order::kSizeCount);
    const P006Order::Food wanted =
        P006Order::fromDraws(sizeDraw, TQUtils::randomInt(P006Order::kFlavourCount));
    // The card's own sprites are hidden but kept: the drawn ones take their place, scale and z
    // order from them.
    bucket->setVisible(false);
    popcorn->setVisible(false);
    TQSprite* wantedBucket = TQSprite::create(P006Order::bucketPicture(wanted.size));
    TQSprite* wantedPopcorn = TQSprite::create(P006Order::popcornPicture(wanted.flavour));
    // A card returned here has no tagged sprites, so onCheckFood finds no order on it and answers
    // false.
    if (!wantedBucket || !wantedPopcorn) return card;  // missing pictures were logged
    for (TQSprite* sprite : {wantedBucket, wantedPopcorn}) sprite->setScale(bucket->getScale());
    wantedBucket->setPosition(bucket->getPosition());
    // The tag is how onCheckFood finds this sprite again.
    card->addChild(wantedBucket, bucket->getZOrder(), kCardBucketTag);
    // The heap sits where the last pour lies in a bucket of this size.
    const eng::Size box = wantedBucket->getContentSize();
    // Pours count from 0, so for a bucket filled by three pours the last is number 2.
    const eng::Vec2 top = P006Order::popcornPosition(wanted.size, P006Order::poursToFill(wanted.size) - 1);
    // The rim point is measured from the bucket's lower-left corner, so half the size is taken off
    // to get an offset from its centre, which is then scaled. For a 200 by 240 bucket at scale 0.5
    // with its rim point at (100, 220), the offset (0, 100) becomes (0, 50).
    wantedPopcorn->setPosition(bucket->getPosition() +
                               (top - eng::Vec2{box.width / 2, box.height / 2}) * bucket->getScale());
    card->addChild(wantedPopcorn, popcorn->getZOrder(), kCardPopcornTag);
    return card;
}

bool P006::onCheckFood(TQLayerJson* card, Model*, const eng::Vec2& mouthPos) {
    if (!card || !servingBucket) return false;
    // Must make the same choice as onPopupNewFood: the file's sprites in the tutorial, the tagged
    // ones otherwise.
    const bool learn = isLearnMode();
    auto* bucket = dynamic_cast<TQSprite*>(learn ? card->getSubSpriteByKey(P006Order::kCardBucket)
                                                 : card->getChildByTag(kCardBucketTag));
    auto* popcorn = dynamic_cast<TQSprite*>(learn ? card->getSubSpriteByKey(P006Order::kCardPopcorn)
                                                  : card->getChildByTag(kCardPopcornTag));
    if (!bucket || !popcorn) return false;
    const P006Order::Food wanted{P006Order::sizeOfBucketPicture(bucket->getSpriteFileName()),
                                 P006Order::flavourOfPopcornPicture(popcorn->getSpriteFileName())};
    // Size and flavour alone are not enough; the bucket must also be full.
    const bool right = P006Order::isRightFood(wanted, foodInBucket(servingBucket), isFull(servingBucket));
    if (right) {
        // Ends a move that may still be running, so it can't pull the bucket away from the mouth.
        // A wrong bucket is left as it is, for the caller to deal with.
        servingBucket->stopAllActions();
        servingBucket->runAction(eng::MoveTo::create(0.2f, mouthPos));
    }
    return right;
}
