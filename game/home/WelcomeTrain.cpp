/*
 * Lets the player drag and throw the train of the home scene, moves two background layers along
 * with it and turns taps on carriages into scene changes. initScrollTrain() must run first: it
 * finds the nodes, sets the limits and records the offsets of the backgrounds. A drag then passes
 * through onTrainTouchAble(), onTrainMoving() and onTrainMoveEnded(), and the last starts a glide
 * that closes with onStopUpdateTrainBgPos(). followTrain is set for the length of that glide.
 */
#include <cstdlib>
#include <string>

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQLayer.h"
#include "framework/node/TQSprite.h"
#include "framework/node/TQTouchEvent.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "game/home/Welcome.h"
#include "game/home/WelcomeTrainGlide.h"

namespace {

constexpr const char* kTrainSkeleton = "food/homePage/skeleton/Train/skeleton.json";
constexpr const char* kTrainAtlas = "food/homePage/skeleton/Train/skeleton.atlas";
// When the train moves 100 points, bg001 moves 50 and bg002 moves 120.
constexpr float kParallaxBg001 = 0.5f;
constexpr float kParallaxBg002 = 1.2f;
constexpr int64_t kAfterLockClickMs = 3000;
constexpr int kKeepClickEffect = 2;

// A horizontal distance in world points, measured in the node's own points.
float worldDistanceInNode(const eng::Node* node, float dxWorld) {
    // Subtracting the converted origin removes the node's offset and leaves its scale: at scale
    // 1.25, 100 world points become 80.
    return node->convertToNodeSpace({dxWorld, 0.f}).x - node->convertToNodeSpace({0.f, 0.f}).x;
}

}  // namespace

void Welcome::initScrollTrain() {
    train = homeJson->getSubLayerByKey("train");
    bg001 = homeJson->getSubLayerByKey("bg001");
    bg002 = homeJson->getSubLayerByKey("bg002");
    // The backgrounds may be missing, the train may not: without it neither updates nor click
    // handlers are set up, and the drag handlers test train for this case.
    if (!train) {
        eng::logContentConsequence(eng::LogLevel::Error, "Welcome", {kLayoutFile},
                                   "layout without its train (%s train)", kLayoutFile);
        return;
    }
    train->moveAble = true;
    train->moveAbleY = false;
    // The carriages inside hear the same touch (layout panels swallow theirs).
    train->touchSwallowsTouches = false;
    train->setEnabled(false, true);
    train->setCustomizeTouchRect({0.f, 0.f, 1024.f, 768.f}, false);
    // The third value is a width: 3482 + 277 = 3759 points.
    train->setCustomizeMoveAbleRect({WelcomeTrainGlide::kDragMinX, 0.f,
                                     WelcomeTrainGlide::kDragMaxX - WelcomeTrainGlide::kDragMinX, 768.f});
    train->setOnTouchAble(this, callfuncND_selector(Welcome::onTrainTouchAble));
    train->setOnMoving(this, callfuncND_selector(Welcome::onTrainMoving));
    train->setOnMoveEnded(this, callfuncND_selector(Welcome::onTrainMoveEnded));
    followTrain = false;
    scheduleUpdate();

    for (int i = 1; i <= kStationCount; ++i) {
        homeJson->setSubNodeOnClick(TQUtils::createFileName("train", i, 2, ""), this,
                                    callfuncND_selector(Welcome::onTrainClick), kKeepClickEffect, 0, false);
    }
    TQSkeletonData* data = TQSkeletonDataCache::getInstance()->addSkeletonData(kTrainSkeleton, kTrainAtlas);
    if (TQSkeletonAnimation* chimney = data ? TQSkeletonAnimation::createWithData(data) : nullptr) {
        chimney->setName("chimney");
        homeJson->replaceSubNode("chimney", chimney, true);
        chimney->playAnimation("Train", true);
    }
    homeJson->setSubNodeOnClick("trainHead", this, callfuncND_selector(Welcome::onTrainClick), kKeepClickEffect, 0,
                                false);

    const float rightEdge = WelcomeTrainGlide::kRestMaxX;
    // Must be read before onTrainMoving() shifts the layers. A layer at 0 gets the offset -3382,
    // which puts it at 0 again when the train stands at 3382.
    if (bg001) s_trainDiffXBg001 = bg001->getPositionX() - rightEdge;
    if (bg002) s_trainDiffXBg002 = bg002->getPositionX() - rightEdge;
}

void Welcome::setTrainX(float x) {
    if (train) train->setPositionX(x);
}

void Welcome::onTrainTouchAble(eng::Node*, void*) {
    // Stopping the glide also drops its closing callback, so followTrain has to be cleared by
    // hand.
    if (train) train->stopAllActions();
    followTrain = false;
}

void Welcome::onTrainMoving(eng::Node*, void*) {
    if (!train) return;
    const float t = train->getPositionX();
    if (bg001) bg001->setPositionX(WelcomeTrainGlide::parallaxX(t, s_trainDiffXBg001, kParallaxBg001));
    if (bg002) bg002->setPositionX(WelcomeTrainGlide::parallaxX(t, s_trainDiffXBg002, kParallaxBg002));
}

void Welcome::onTrainMoveEnded(eng::Node*, void* data) {
    const auto* event = static_cast<const TQTouchEvent*>(data);
    if (!train || !event) return;
    // The finger's way is measured on the screen; the train moves in the layout, which is scaled
    // on screens wider than 4:3.
    const float dxLayout = train->getParent() ? worldDistanceInNode(train->getParent(), event->worldOffsetX)
                                              : event->worldOffsetX;
    // Released at 1000 after 90 ms and 120 points in both measures: 200 / 90 = 2 in whole numbers,
    // so the target is 1000 + 240 = 1240. A slow release at 3450 returns to 3382.
    const float target =
        WelcomeTrainGlide::releaseTarget(train->getPositionX(), event->worldOffsetX, dxLayout, event->duration);
    followTrain = true;
    train->runAction(eng::Sequence::create(
        {eng::EaseSineOut::create(eng::MoveTo::create(WelcomeTrainGlide::kGlideSeconds,
                                                      {target, train->getPositionY()})),
         eng::CallFunc::create(this, callfunc_selector(Welcome::onStopUpdateTrainBgPos))}));
}

void Welcome::onStopUpdateTrainBgPos() {
    followTrain = false;
    // One last placement, so the layers match the train's final position.
    onTrainMoving(nullptr, nullptr);
}

bool Welcome::isOnGround(eng::Touch* touch) {
    TQSprite* ground = homeJson->getSubSpriteByKey("Bg02_1");
    if (!ground || !touch) return false;
    // World y grows upwards, so anything under the sprite's upper edge counts as ground.
    return touch->getLocation().y < ground->getContentRectInWorld().getMaxY();
}

void Welcome::onTrainClick(eng::Node* node, void* data) {
    if (!node || !TQUtils::canClick(1000)) return;
    // The tap that opened the store may also reach a carriage beneath the lock button. A clock that
    // went back counts as long ago.
    if (lastLockClickTime != kNoLockClickYet) {
        const int64_t sinceLock = TQUtils::millisecond() - lastLockClickTime;
        // A tap 2999 ms after a lock tap is still ignored, one after 3000 ms is not.
        if (sinceLock >= 0 && sinceLock < kAfterLockClickMs) return;
    }
    if (isOnGround(static_cast<eng::Touch*>(data))) return;
    TQUtils::playEffect("button");
    const char* name = homeJson->getSubKeyByNode(node);
    if (!name) return;
    const std::string key = name;
    // This name is also longer than five characters; unless handled first, it would reach
    // atoi("Head") and call gotoScene(0).
    if (key == "trainHead") {
        // Ending the previous sound keeps repeated taps from piling up.
        TQUtils::stopEffect(trainSoundId);
        trainSoundId = TQUtils::playEffect("train");
        return;
    }
    // "train" has five characters, so "train03" gives atoi("03") = 3; a bare "train" carries no
    // number and is ignored.
    if (key.size() > 5) gotoScene(std::atoi(key.c_str() + 5));
}
