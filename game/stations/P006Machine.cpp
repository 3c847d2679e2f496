// The popcorn machine: the flavour dishes, the pop button, the bowl's piles and the scoop.

#include <algorithm>

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "game/stations/P006.h"

namespace {

constexpr const char* kPopButtonPicture = "food/popper/cornPopper/cornPopper_button";
constexpr int kPopcornZOrder = 5;  // in the bucket
// Both timers run on the station node, so separate tags let removePiles stop the popping without
// stopping the button's rest.
constexpr int kPilesActionTag = 6101;
constexpr int kButtonRestActionTag = 6102;
constexpr float kPileFadeSeconds = 0.2f;
constexpr float kTakeFadeSeconds = 0.1f;
constexpr float kIconFadeSeconds = 0.1f;
constexpr float kScoopHomeSeconds = 0.3f;
constexpr float kScoopToBucketSeconds = 0.3f;
constexpr float kScoopTurnSeconds = 0.2f;
constexpr float kScoopPourAngle = -10.f;
const eng::Vec2 kScoopGrip{0.20134228f, 0.16f};  // the cup, where the finger holds it
const eng::Vec2 kScoopRestBelowBowl{0.f, -130.f};

void showPile(TQSprite* pile) {
    // Null is expected here: createPiles keeps an empty entry for a pile whose picture could not
    // be loaded.
    if (!pile) return;
    // Ends a fade-out begun by takePiles, whose closing Hide would otherwise make a pile just put
    // back vanish again.
    pile->stopAllActions();
    pile->setVisible(true);
    pile->setOpacity(0);
    pile->runAction(eng::FadeIn::create(kPileFadeSeconds));
}

}  // namespace

bool P006::isBowlBusy() const {
    // The last term keeps a batch together once some of it is in the bucket. With a medium bucket,
    // the first scoop takes two piles and the bowl stays busy until the third is scooped and
    // poured. Piles from which nothing was poured do not block a new batch.
    return popping || scoop || pouring || (batchInBucket && pileCount > 0);
}

// --- Flavour and popping --------------------------------------------------------------------------------

void P006::onDishTouchAble(eng::Node* node, void*) {
    TQUtils::playEffect("button");
    // The sound above answers the tap even when the bowl is busy and the choice is ignored.
    if (isBowlBusy()) return;
    int flavour = 0;
    for (int f = 1; f <= P006Order::kFlavourCount; ++f) flavour = dishes[f - 1] == node ? f : flavour;
    if (flavour == 0) return;
    // This is a choice for the next batch; batchFlavour keeps describing the popcorn already in
    // the bowl. Tapping another dish before popping simply replaces it.
    chosenFlavour = flavour;
    if (icon) {
        icon->loadSpriteTexture(P006Order::iconPicture(flavour), false);
        // A fade from the last pop may still be running, and its Hide would remove the newly
        // chosen icon.
        icon->stopAllActions();
        icon->setOpacity(255);
        icon->setVisible(true);
    }
    // While the button rests it is disabled and stays so; the timed call to restoreButtonColor
    // then shows the waiting flavour.
    if (popButton->isEnabled()) restoreButtonColor();
    learnModeStep(3);
}

// Called by a dish tap and by the rest timer. Both read chosenFlavour at that moment, so a flavour
// picked during the rest is not lost.
void P006::restoreButtonColor() {
    // "...001.png" at rest, "...002.png" while a flavour waits for it.
    popButton->loadSpriteTexture(TQUtils::createFileName(kPopButtonPicture, chosenFlavour ? 2 : 1, 3), false);
    popButton->setEnabled(true, true);
}

void P006::onPopButtonClick(eng::Node*, void*) {
    if (isBowlBusy() || !popButton->isEnabled() || chosenFlavour == 0) return;
    // The choice moves to the batch before it is cleared; the skin, the piles and the scoop all
    // take their flavour from batchFlavour.
    batchFlavour = chosenFlavour;
    chosenFlavour = 0;
    TQUtils::playEffect("popcorn");
    if (machine) {
        // The skin is named by the flavour in two digits, so flavour 3 selects "03".
        machine->setSkin(TQUtils::createFileName("", batchFlavour, 2, ""));
        // Resetting the slots after the skin change makes them show the new skin's attachments
        // before the animation starts.
        machine->setSlotsToSetupPose();
        machine->playAnimation("popper", false);
    }
    if (icon)
        icon->runAction(eng::Sequence::create({eng::FadeOut::create(kIconFadeSeconds), eng::Hide::create()}));
    popButton->setEnabled(false, true);
    // At most one rest timer may be pending, or an older one would enable the button too early.
    stopActionByTag(kButtonRestActionTag);
    eng::Action* rest = eng::Sequence::create({
        eng::DelayTime::create(kButtonRestSeconds),
        eng::CallFunc::create(this, callfunc_selector(P006::restoreButtonColor)),
    });
    rest->setTag(kButtonRestActionTag);
    runAction(rest);

    // The bowl is busy from the start of the batch until its last pile has popped.
    createPiles();
    // These flags follow createPiles, which has already emptied the bowl and set the count to 0.
    popping = true;
    bowlReady = false;
    // A bucket may still hold popcorn of an earlier batch, but nothing of this one has been poured
    // yet.
    batchInBucket = false;
    std::vector<eng::FiniteTimeAction*> steps;
    for (int pile = 0; pile < P006Order::kBowlPiles; ++pile) {
        // Each pile waits its own kPileSeconds, so with three piles the bowl is ready after three
        // such intervals.
        steps.push_back(eng::DelayTime::create(kPileSeconds));
        steps.push_back(eng::CallFunc::create(this, callfunc_selector(P006::onPileShown)));
    }
    eng::Action* pop = eng::Sequence::create(steps);
    pop->setTag(kPilesActionTag);
    runAction(pop);
    learnModeStep(4);
}

void P006::createPiles() {
    // Leftover piles of the previous batch go first, along with any popping sequence still queued.
    removePiles();
    for (int pile = 0; pile < P006Order::kBowlPiles; ++pile) {
        TQSprite* sprite = TQSprite::create(P006Order::pilePicture(batchFlavour));
        // Null is stored too, so that an index into piles keeps matching the same entry of
        // pileNodes.
        piles.push_back(sprite);
        if (!sprite) continue;  // the missing picture was logged; the pile still counts
        sprite->setVisible(false);
        sprite->setPosition(pileNodes[pile]->getPosition());
        sprite->setName(TQUtils::createFileName("pile", pile + 1, 1, ""));
        getSceneJson()->addChild(sprite, pileNodes[pile]->getZOrder());
    }
    // The sprites exist but are hidden; pileCount counts the piles showing, and onPileShown raises
    // it one by one.
    pileCount = 0;
}

void P006::removePiles() {
    // A queued onPileShown would otherwise go on counting piles after the list was cleared.
    stopActionByTag(kPilesActionTag);
    for (TQSprite* pile : piles) {
        if (pile) pile->removeFromParent();
    }
    piles.clear();
    pileCount = 0;
}

void P006::onPileShown() {
    if (pileCount >= P006Order::kBowlPiles) return;
    // pileCount is also the index of the next pile to show. The third call raises it from 2 to 3,
    // which ends popping and opens the bowl for scooping.
    if (pileCount < static_cast<int>(piles.size())) showPile(piles[pileCount]);
    ++pileCount;
    if (pileCount == P006Order::kBowlPiles) {
        popping = false;
        bowlReady = true;
    }
}

// --- Scooping ---------------------------------------------------------------------------------------------

void P006::takePiles(int count) {
    // Piles go in reverse order of appearance: with three showing and a count of 2, indexes 2 and
    // 1 fade out and pileCount ends at 1. The sprites are hidden, not removed, so giveScoopBack
    // can show them again.
    for (int i = 0; i < count && pileCount > 0; ++i) {
        --pileCount;
        TQSprite* pile = pileCount < static_cast<int>(piles.size()) ? piles[pileCount] : nullptr;
        if (!pile) continue;
        pile->stopAllActions();
        pile->runAction(eng::Sequence::create({eng::FadeOut::create(kTakeFadeSeconds), eng::Hide::create()}));
    }
    if (pileCount == 0) bowlReady = false;
}

void P006::onBowlTouchAble(eng::Node*, void* touch) {
    if (scoop || pouring) return;
    // The pressed picture is set before the readiness test, so the bowl reacts even when there is
    // nothing to scoop.
    bowl->loadSpriteTextureAddSuffix("_", "01", false);
    if (!bowlReady || pileCount == 0) return;
    const int size = placedBucket ? P006Order::sizeOfBucketPicture(placedBucket->getSpriteFileName()) : 0;
    TQSprite* carried = TQSprite::create(P006Order::scoopPicture(batchFlavour));
    if (!carried) return;  // the missing picture was logged; the piles stay in the bowl
    // The piles left in the bowl cap the scoop: a medium bucket asks for two, so its first scoop
    // takes 2 and its second takes 1. With no bucket placed, the size is 0 and one scoop takes
    // everything.
    scoopPiles = std::min(P006Order::pilesPerScoop(size), pileCount);
    scoopFlavour = batchFlavour;
    takePiles(scoopPiles);
    TQUtils::playEffect("popcorn2");
    carried->setAnchorPoint(kScoopGrip);
    carried->setPosition(touchInLayout(static_cast<eng::Touch*>(touch)));
    // The spot to which giveScoopBack returns the scoop, 130 points below the bowl's position.
    carried->setSavedPosition(bowl->getPosition() + kScoopRestBelowBowl);
    carried->setName("scoop");
    getSceneJson()->addChild(carried, kCarriedZOrder);
    scoop = carried;
}

bool P006::onBowlWillMoveTo(eng::Node*, void* event) {
    eng::Touch* touch = touchOfEvent(event);
    // The bowl received the touch, so it passes the movement on to the scoop and stays where it
    // is.
    if (scoop && touch) scoop->setPosition(touchInLayout(touch));
    return false;
}

void P006::onBowlTouchEnded(eng::Node*, void* event) {
    bowl->loadSpriteTextureRemoveSuffix("_", false);
    if (!scoop) return;
    eng::Touch* touch = touchOfEvent(event);
    const eng::Vec2 at = touch ? touchInLayout(touch) : scoop->getPosition();
    // A full bucket takes no more, so a scoop let go over it falls through to the can test and
    // then back to the bowl.
    if (placedBucket && !isFull(placedBucket) && isOverPourArea(at)) {
        TQSprite* pouringScoop = scoop;
        // Once the scoop is out of the member, later touches cannot move it; pouring keeps the
        // bowl busy until onScoopPour.
        scoop = nullptr;
        pouring = true;
        setBucketTouchable(placedBucket, false);  // it rests until the pour lands
        pouringScoop->stopAllActions();
        pouringScoop->runAction(eng::Sequence::create({
            eng::MoveTo::create(kScoopToBucketSeconds, kPourAt),
            eng::RotateTo::create(kScoopTurnSeconds, kScoopPourAngle),
            eng::CallFuncN::create(this, callfuncN_selector(P006::onScoopPour)),
        }));
        return;
    }
    if (checkTrashCollision(scoop, true, {}, "can")) {
        // Its piles are gone with it; the bucket is full by its own pours only.
        scoop = nullptr;
        scoopPiles = 0;
        return;
    }
    giveScoopBack();
}

void P006::giveScoopBack() {
    TQSprite* returning = scoop;
    scoop = nullptr;
    returning->stopAllActions();
    returning->runAction(eng::Sequence::create({
        eng::MoveTo::create(kScoopHomeSeconds, returning->getSavedPosition()),
        eng::RemoveSelf::create(),
    }));
    // Puts back as many piles as the scoop took: with one left and two in the scoop, indexes 1 and
    // 2 reappear and the count is 3 again.
    for (int i = 0; i < scoopPiles && pileCount < P006Order::kBowlPiles; ++i) {
        if (pileCount < static_cast<int>(piles.size())) showPile(piles[pileCount]);
        ++pileCount;
    }
    scoopPiles = 0;
    bowlReady = pileCount > 0;
}

void P006::onScoopPour(eng::Node* node) {
    // The scoop arrives as the callback's node because the scoop member was cleared when the pour
    // began.
    node->runAction(
        eng::Sequence::create({eng::FadeOut::create(kTakeFadeSeconds), eng::RemoveSelf::create()}));
    // Ends the pour before the bucket is checked, so a missing bucket cannot leave the bowl busy.
    pouring = false;
    TQSprite* bucket = placedBucket;
    if (!bucket) return;
    const int size = P006Order::sizeOfBucketPicture(bucket->getSpriteFileName());
    if (TQSprite* popcorn = TQSprite::create(P006Order::popcornPicture(scoopFlavour))) {
        // poursIn is read before the new sprite is added, so the first pour gets position 0 and
        // the second gets 1.
        popcorn->setPosition(P006Order::popcornPosition(size, poursIn(bucket)));
        bucket->addChild(popcorn, kPopcornZOrder, kPopcornTag);
    }
    scoopPiles = 0;
    batchInBucket = true;
    setBucketTouchable(bucket, true);
    // The tutorial moves on when the bowl is empty, which for a large bucket means after its third
    // pour.
    if (pileCount == 0) learnModeStep(5);
}
