/*
 * Seats customers in the carriage, judges the food brought to them and ends the journey once the
 * last has left. Delayed actions on the station create customers, and a customer's disappearance
 * schedules the next until guestCount reaches the level's number. A touch goes through
 * checkEatCollision, which finds the mouth it hit and lets that customer accept or refuse. The
 * journey-end dialog later turns fedCount into stars.
 */
#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "framework/layout/TQLayerJson.h"
#include "game/core/JourneyTable.h"
#include "game/core/Model.h"
#include "game/core/PBase.h"
#include "game/core/StationProgress.h"

namespace {

constexpr float kFirstCustomerDelay = 1.f;   // s after the scene is built
constexpr float kSecondCustomerDelay = 5.f;  // s, outside learn mode
constexpr float kOrderDelay = 1.f;           // s after a customer is created
constexpr float kNextCustomerDelay = 3.f;    // s after a customer has disappeared
constexpr float kAfterLearnDelay = 10.f;     // s after the learn-mode customer was served
constexpr float kEndDialogDelay = 1.5f;      // s after the last customer has disappeared
constexpr float kCoinRise = 80.f;            // the coin starts this far above the customer

}  // namespace

eng::Vec2 PBase::getSeatPosition(int seat) {
    return seat == 0 ? eng::Vec2{420, 420} : eng::Vec2{750, 420};
}

// Outside learn mode the two timers fill both seats. levelIndex may be set after them because it
// is first read when a timer fires.
void PBase::initModel() {
    siteModels[0] = siteModels[1] = nullptr;
    createNewModelDelay(kFirstCustomerDelay);
    if (!isLearnMode()) createNewModelDelay(kSecondCustomerDelay);
    levelIndex = StationProgress::enterLevel(getSceneNo());
}

void PBase::createNewModelDelay(float seconds) {
    runAction(
        eng::Sequence::create({eng::DelayTime::create(seconds),
                               eng::CallFunc::create(this, callfunc_selector(PBase::onCreateNewModel))}));
}

// Clears the seats of customers that have become invisible, then hands out the first empty one.
// Null means both are taken: the request is dropped, and the next disappearance makes a new one.
Model** PBase::getNewModelVar(int* seat) {
    for (Model*& customer : siteModels) {
        if (customer && !customer->isVisible()) {
            customer->removeFromParent();
            customer = nullptr;
        }
    }
    for (int i = 0; i < kSeatCount; ++i) {
        if (!siteModels[i]) {
            if (seat) *seat = i;
            return &siteModels[i];
        }
    }
    return nullptr;
}

void PBase::onCreateNewModel() {
    // Two timers can be pending with one guest left; testing the count as each fires turns the
    // second away.
    if (!sceneJson || guestCount >= JourneyTable::getGuestCount(levelIndex)) return;
    int seat = 0;
    Model** slot = getNewModelVar(&seat);
    if (!slot) return;
    Model* customer = Model::createNextModle();
    if (!customer) return;
    const bool learn = isLearnMode();
    customer->setSiteNo(seat);
    customer->setLearnMode(learn);
    customer->setPosition(getSeatPosition(seat));
    customer->setOnHided(this, callfuncN_selector(PBase::onModelHided));
    eng::Node* bg = sceneJson->getSubNodeByKey("bg");
    // With bg at order 0, seat 0 gets 1 and seat 1 gets 0, so the left customer is drawn over the
    // right one.
    sceneJson->addChild(customer, (bg ? bg->getZOrder() : 0) + 1 - seat);
    customer->show();
    // On the customer, so it pauses and goes with it.
    customer->runAction(
        eng::Sequence::create({eng::DelayTime::create(kOrderDelay),
                               eng::CallFuncN::create(this, callfuncN_selector(PBase::onModelWantNewFood))}));
    *slot = customer;
    // The learn-mode customer takes no guest from the journey.
    if (!learn) ++guestCount;
}

void PBase::onModelWantNewFood(eng::Node* node) {
    auto* customer = dynamic_cast<Model*>(node);
    if (!customer) return;
    if (TQLayerJson* order = onPopupNewFood()) customer->popupFood(order);
}

bool PBase::hasVisibleCustomer() const {
    for (Model* customer : siteModels) {
        if (customer && customer->isVisible()) return true;
    }
    return false;
}

void PBase::onModelHided(eng::Node*) {
    if (guestCount < JourneyTable::getGuestCount(levelIndex)) {
        createNewModelDelay(kNextCustomerDelay);
        return;
    }
    // The customer that just left still holds its seat pointer, so it must be invisible by now or
    // the journey would not end. If its neighbour is still there, the neighbour's own departure
    // ends the journey; the flag lets that happen once.
    if (hasVisibleCustomer() || m_journeyEnded) return;
    m_journeyEnded = true;
    StationProgress::addJourneyDone(getSceneNo());
    TQUtils::playEffect("jonrneyend1");
    runAction(
        eng::Sequence::create({eng::DelayTime::create(kEndDialogDelay),
                               eng::CallFunc::create(this, callfunc_selector(PBase::showGameEndDialog))}));
}

// --- The eat test --------------------------------------------------------------------------------------

bool PBase::checkEatCollision(eng::Touch* touch, const eng::Vec2& offset) {
    // The return value says that a mouth was hit, even if the food was refused; this flag tells
    // the two apart.
    lastFoodAccepted = false;
    for (Model* customer : siteModels) {
        if (checkModelEatCollision(customer, touch, offset)) return true;
    }
    return false;
}

bool PBase::checkModelEatCollision(Model* customer, eng::Touch* touch, const eng::Vec2& offset) {
    if (!customer || !customer->isVisible() || !customer->isPopupedFood() || !customer->isWaiting() ||
        !customer->checkMouthCollision(touch, offset)) {
        return false;
    }
    customer->stopHeartToGray();
    auto* order = dynamic_cast<TQLayerJson*>(customer->getPopupFood());
    if (!onCheckFood(order, customer, getModelMouthPosInScene(customer))) {
        customer->hateAndHide();
        if (isLearnMode()) onLearnFoodRefused();
        return true;
    }
    lastFoodAccepted = true;
    const bool learn = isLearnMode();
    // A grey heart still gets a happy customer, but no coin and no rise of fedCount, so the guest
    // counts as missed.
    if (!customer->isHeartGray() && !learn) payCustomer(customer);
    customer->happyAndHide();
    if (learn) {
        setLearnMode(false);
        hideLearnHand();
        hideLearnTouchArea();
        // This timer and the one onModelHided starts when the learner's customer is gone bring in
        // the first two counted guests.
        createNewModelDelay(kAfterLearnDelay);
    }
    return true;
}

void PBase::payCustomer(Model* customer) {
    // A customer at 420, 420 gives 420, 500 in its parent's space; playNewGoldAni expects world
    // coordinates.
    eng::Vec2 from = customer->getPosition() + eng::Vec2{0, kCoinRise};
    if (customer->getParent()) from = customer->getParent()->convertToWorldSpace(from);
    playNewGoldAni(from, JourneyTable::getGoldPerGuest(getSceneNo()));
    ++fedCount;
}

eng::Vec2 PBase::getModelMouthPosInScene(Model* customer) {
    if (!customer || !sceneJson) return {};
    return sceneJson->convertToNodeSpace(customer->getMouthPosInWorld());
}
