// Buckets of the popcorn station: taken from a stack, placed on the tablecloth, served or binned.

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "game/stations/P006.h"

namespace {

// placeBucket stores this order with saveCurrentZOrder; a touch on the placed bucket then raises
// it to kCarriedZOrder for the drag.
constexpr int kPlacedZOrder = 30;
constexpr float kPlaceSeconds = 0.1f;
constexpr float kBackSeconds = 0.2f;
constexpr float kFadeSeconds = 0.1f;
// Pause between the end of the fade and the removal, so a bucket dropped without delay leaves the
// scene after 0.1 + 0.05 = 0.15 s.
constexpr float kGoneAfterFade = 0.05f;
// How long an accepted bucket stays visible before its fade starts; it is gone 0.2 + 0.1 + 0.05 =
// 0.35 s after being taken.
constexpr float kToMouthSeconds = 0.2f;

}  // namespace

// --- What a bucket holds ----------------------------------------------------------------------------

P006Order::Food P006::foodInBucket(TQSprite* bucket) {
    // The contents are read back from the sprites' file names, so no separate record has to be
    // kept in step. A null bucket gives size 0 and flavour 0, which isRightFood rejects.
    if (!bucket) return {};
    std::vector<int> flavours;
    for (eng::Node* child : bucket->getChildren()) {
        auto* popcorn = dynamic_cast<TQSprite*>(child);
        // A tagged sprite whose file matches no flavour adds 0, and a single 0 makes the flavour
        // of the whole bucket 0.
        if (popcorn && child->getTag() == kPopcornTag)
            flavours.push_back(P006Order::flavourOfPopcornPicture(popcorn->getSpriteFileName()));
    }
    return {P006Order::sizeOfBucketPicture(bucket->getSpriteFileName()), P006Order::flavourOfPours(flavours)};
}

// Counts the children tagged as popcorn. Before a pour is added, this count is also its zero-based
// index, which onScoopPour uses to position it.
int P006::poursIn(TQSprite* bucket) {
    int pours = 0;
    if (bucket) {
        for (eng::Node* child : bucket->getChildren()) pours += child->getTag() == kPopcornTag ? 1 : 0;
    }
    return pours;
}

bool P006::isFull(TQSprite* bucket) {
    // Size 0 stands for no bucket or an unknown picture. It must be ruled out below, because
    // poursToFill(0) is 0 and an empty node would otherwise count as full.
    const int size = bucket ? P006Order::sizeOfBucketPicture(bucket->getSpriteFileName()) : 0;
    return size != 0 && poursIn(bucket) >= P006Order::poursToFill(size);
}

bool P006::isOnTablecloth(const eng::Vec2& inLayout) const {
    return isLayoutPointInNode(tableclothRect, inLayout);
}

bool P006::isOverPourArea(const eng::Vec2& inLayout) const {
    // The middle half of the tablecloth, up to half again its height: above the bucket's rim.
    return isLayoutPointInNode(tableclothRect, inLayout, {0.25f, 0.f, 0.5f, 1.5f});
}

// --- A new bucket from a stack -----------------------------------------------------------------------

void P006::onStackTouchAble(eng::Node* node, void* touch) {
    int size = 0;
    // Sizes are 1-based while the array is 0-based: a touch on stacks[2] gives size 3. A node that
    // is no stack leaves 0 and is ignored.
    for (int s = 1; s <= P006Order::kSizeCount; ++s) size = stacks[s - 1] == node ? s : size;
    if (size == 0) return;
    TQUtils::playEffect("button3");
    // One bucket is carried at a time, so one left over from an earlier touch fades out before the
    // pointer is reused.
    if (newBucket) dropBucket(newBucket, 0.f);
    TQSprite* bucket = TQSprite::create(P006Order::bucketPicture(size));
    if (!bucket) return;      // the missing picture was logged
    bucket->moveAble = true;  // it hears touches only when movable on entering the scene
    bucket->noClickMoveEffect();
    bucket->setCascadeOpacityEnabled(true);
    bucket->setName("newBucket");  // names for scripted runs and scene dumps
    bucket->setPosition(touchInLayout(static_cast<eng::Touch*>(touch)));
    // The saved position is the stack's, not the finger's: a bucket let go elsewhere flies back
    // there. placeBucket overwrites it.
    bucket->setSavedPosition(stacks[size - 1]->getSavedPosition());
    bucket->setOnTouchAble(this, callfuncND_selector(P006::onBucketTouchAble));
    bucket->setOnWillMoveTo(this, callfuncNDBool_selector(P006::onBucketWillMoveTo));
    bucket->setOnTouchEnded(this, callfuncND_selector(P006::onBucketTouchEnded));
    getSceneJson()->addChild(bucket, kCarriedZOrder);
    setBucketTouchable(bucket, false);  // until it stands on the tablecloth
    newBucket = bucket;
}

bool P006::onStackWillMoveTo(eng::Node*, void* event) {
    eng::Touch* touch = touchOfEvent(event);
    // The touch belongs to the stack, so the stack's move events carry the bucket; returning false
    // refuses the move for the stack itself.
    if (newBucket && touch) newBucket->setPosition(touchInLayout(touch));
    return false;
}

void P006::onStackTouchEnded(eng::Node*, void* event) {
    TQSprite* bucket = newBucket;
    if (!bucket) return;
    // Cleared before the bucket is placed or sent back, so the next touch on a stack does not drop
    // this one again.
    newBucket = nullptr;
    eng::Touch* touch = touchOfEvent(event);
    // Without a touch in the event, the bucket's last position decides where it was let go.
    const eng::Vec2 at = touch ? touchInLayout(touch) : bucket->getPosition();
    // A bucket with popcorn, or one being poured into, keeps its place.
    const bool taken = placedBucket && (poursIn(placedBucket) > 0 || pouring);
    if (isOnTablecloth(at) && !taken) {
        // A bucket replaced here holds no popcorn and has no pour on its way, as the test of taken
        // has just shown.
        if (placedBucket) dropBucket(placedBucket, 0.f);
        placeBucket(bucket);
        return;
    }
    bucket->stopAllActions();
    bucket->runAction(eng::Sequence::create({
        eng::MoveTo::create(kBackSeconds, bucket->getSavedPosition()),
        eng::FadeOut::create(kFadeSeconds),
        eng::RemoveSelf::create(),
    }));
}

void P006::placeBucket(TQSprite* bucket) {
    bucket->stopAllActions();
    bucket->runAction(eng::MoveTo::create(kPlaceSeconds, kPlacedAt));
    // Replaces the stack position saved at creation. The z order likewise has to be set before it
    // is saved.
    bucket->setSavedPosition(kPlacedAt);
    bucket->setZOrder(kPlacedZOrder);
    bucket->saveCurrentZOrder();
    bucket->setName("placedBucket");
    setBucketTouchable(bucket, true);
    placedBucket = bucket;
    // The new bucket is empty, so piles left in the bowl no longer make isBowlBusy hold back
    // another batch.
    batchInBucket = false;
    learnModeStep(2);
}

void P006::setBucketTouchable(TQSprite* bucket, bool touchable) {
    bucket->setEnabled(touchable, true);
}

void P006::dropBucket(TQSprite* bucket, float delay) {
    // Members that point to the bucket are cleared now, since the sequence below ends by removing
    // it and they would be left dangling.
    if (bucket == placedBucket) {
        placedBucket = nullptr;
        batchInBucket = false;
    }
    if (bucket == newBucket) newBucket = nullptr;
    if (bucket == servingBucket) servingBucket = nullptr;
    // Touches stop at once, although the bucket stays visible through the delay and the fade.
    setBucketTouchable(bucket, false);
    bucket->runAction(eng::Sequence::create({
        eng::DelayTime::create(delay),
        eng::FadeOut::create(kFadeSeconds),
        eng::DelayTime::create(kGoneAfterFade),
        eng::RemoveSelf::create(),
    }));
}

// --- The placed bucket ---------------------------------------------------------------------------------

void P006::onBucketTouchAble(eng::Node* node, void*) {
    if (node != placedBucket) return;
    // Ends the 0.1 s move onto the tablecloth if it is still running, so that it does not compete
    // with the finger.
    placedBucket->stopAllActions();
    placedBucket->setZOrder(kCarriedZOrder);
}

bool P006::onBucketWillMoveTo(eng::Node* node, void*) {
    // The scoop flies to the fixed point kPourAt, so the bucket must not be dragged away during a
    // pour.
    return node == placedBucket && !pouring;
}

void P006::onBucketTouchEnded(eng::Node* node, void* event) {
    auto* bucket = dynamic_cast<TQSprite*>(node);
    if (!bucket || bucket != placedBucket) return;
    // The can is tried first and takes a bucket whether it is empty, partly filled or full.
    if (checkTrashCollision(bucket, true, {}, "can")) {
        // It falls into the can, which removes it; nothing here refers to it any more.
        placedBucket = nullptr;
        batchInBucket = false;
        setBucketTouchable(bucket, false);
        return;
    }
    if (isFull(bucket)) {
        // A bucket that is not full is never offered to a customer. servingBucket names the bucket
        // just while checkEatCollision runs.
        servingBucket = bucket;
        const bool taken = checkEatCollision(touchOfEvent(event), {});
        servingBucket = nullptr;
        if (taken) {
            // A refused bucket starts to fade at once; an accepted one waits kToMouthSeconds
            // first.
            dropBucket(bucket, lastFoodAccepted ? kToMouthSeconds : 0.f);
            return;
        }
    }
    // Reached when neither the can nor a customer took the bucket, which includes one that is
    // still partly filled.
    restoreToolStatus(bucket, kBackSeconds, true);
}
