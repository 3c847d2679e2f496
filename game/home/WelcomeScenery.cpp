/*
 * Keeps the background of the home scene moving: drifting clouds, blinking eyes and two
 * butterflies. Two copies of the cloud strip take turns, and a callback at the end of one's lap
 * starts the other and swaps their roles. Each eye repeats its own chain of wait, blink and
 * restart, independent of the others. The layout in homeJson must be loaded before the init
 * methods run; nodes it lacks are skipped.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQActionDelayTimeRandom.h"
#include "framework/node/TQLayer.h"
#include "framework/node/TQSpriteAni.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "game/home/Welcome.h"

namespace {

// Clouds: the visible width of a 16:9 screen in layout points, the strip (four of those) and
// the drift speed in points per second.
constexpr float kCloudScreen = 1363.f;
constexpr float kCloudStrip = 4.f * kCloudScreen;
constexpr float kCloudSpeed = 40.f;
constexpr float kCloudGap = 2.f;

constexpr int kEyeCount = 10;
constexpr int kEyeFrames = 3;
constexpr float kEyeFrameSeconds = 0.1f;
// Longer than 3 frames x 0.1 s = 0.3 s, and short enough to fit into the 1 s pause that follows a
// blink.
constexpr float kSecondBlinkDelay = 0.4f;

constexpr const char* kButterflySkeleton = "food/homePage/skeleton/Butterfly/skeleton.json";
constexpr const char* kButterflyAtlas = "food/homePage/skeleton/Butterfly/skeleton.atlas";

eng::FiniteTimeAction* cloudMove(float distance) {
    distance = std::max(0.f, distance);
    // The speed is fixed, so the time follows from the distance: a full strip takes 5452 / 40 =
    // 136.3 s.
    return eng::MoveBy::create(distance / kCloudSpeed, {-distance, 0.f});
}

}  // namespace

// --- Clouds ---------------------------------------------------------------------------------------

void Welcome::initCloudBg() {
    cloudNow = homeJson->getSubLayerByKey("cloud");
    if (!cloudNow) return;
    TQBase* copy = cloudNow->clone(true, true);
    cloudNext = copy ? dynamic_cast<TQLayer*>(copy->nodeInstance()) : nullptr;
    // Without a copy the first strip drifts once and stops, because onCloudBgScrollEnded() needs
    // both.
    if (cloudNext) {
        cloudNext->setVisible(false);
        homeJson->addChild(cloudNext, cloudNow->getZOrder());
    }
    cloudNow->runAction(eng::Sequence::create(
        {cloudMove(kCloudStrip - kCloudScreen),
         eng::CallFunc::create(this, callfunc_selector(Welcome::onCloudBgScrollEnded))}));
}

void Welcome::onCloudBgScrollEnded() {
    if (!cloudNow || !cloudNext) return;
    // The leaving copy needs about 34 s for its last 1363 points and then hides, long before the
    // other's lap of 136.3 s ends and it is needed again.
    cloudNow->runAction(eng::Sequence::create({cloudMove(kCloudScreen), eng::Hide::create()}));
    cloudNext->stopAllActions();
    // From 1365 a lap ends at 1365 - 5452 = -4087. The strip's far end is then at -4087 + 5452 =
    // 1365, just where the other copy is placed next.
    cloudNext->setPositionX(kCloudScreen + kCloudGap);
    cloudNext->setVisible(true);
    cloudNext->runAction(eng::Sequence::create(
        {cloudMove(kCloudStrip), eng::CallFunc::create(this, callfunc_selector(Welcome::onCloudBgScrollEnded))}));
    // The copy that carries the callback becomes cloudNow, so the next call again finds the
    // finished strip there.
    std::swap(cloudNow, cloudNext);
}

// --- Eyes -----------------------------------------------------------------------------------------

void Welcome::initEyes() {
    for (int i = 1; i <= kEyeCount; ++i) {
        const std::string name = TQUtils::createFileName("eye", i, 3, "");
        TQSprite* sprite = homeJson->getSubSpriteByKey(name);
        if (!sprite) continue;
        const std::string file = sprite->getSpriteFileName();
        TQSpriteAni* eye = TQSpriteAni::create(file);
        if (!eye) continue;
        // Frames "<picture>001.png" ... beside the open-eyed picture.
        eye->initAni(file.substr(0, file.rfind('.')), kEyeFrames, kEyeFrameSeconds, 1, true, 1, 3);
        eye->setName(name);
        homeJson->replaceSubNode(name, eye, true);
        onPlayEyesAni(eye);
    }
}

void Welcome::onPlayEyesAni(eng::Node* eye) {
    // A fresh sequence every round, so every wait is drawn anew.
    eye->runAction(eng::Sequence::create(
        {TQActionDelayTimeRandom::create(3.f, 5.f),
         eng::CallFuncND::create(this, callfuncND_selector(Welcome::doPlayEyesAni), eye),
         eng::DelayTime::create(1.f), eng::CallFuncN::create(this, callfuncN_selector(Welcome::onPlayEyesAni))}));
}

void Welcome::doPlayEyesAni(eng::Node* eye, void* fromLoop) {
    blinkOnce(eye);
    // onPlayEyesAni() passes the eye itself as data, so fromLoop is set on that path; a null value
    // gives a single blink.
    if (fromLoop && TQUtils::randomInt(100) > 70) {
        eye->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kSecondBlinkDelay),
             eng::CallFuncN::create(this, callfuncN_selector(Welcome::blinkOnce))}));
    }
}

void Welcome::blinkOnce(eng::Node* eye) {
    auto* ani = dynamic_cast<TQSpriteAni*>(eye);
    if (!ani) return;
    // Stopped first, so that a blink still under way starts over.
    ani->stopAni(true);
    ani->playAni(false, true, false);
}

// --- Butterflies ----------------------------------------------------------------------------------

void Welcome::initButterfly() {
    TQSkeletonData* data = TQSkeletonDataCache::getInstance()->addSkeletonData(kButterflySkeleton, kButterflyAtlas);
    for (const char* name : {"Butterfly1", "Butterfly2"}) {
        eng::Node* host = homeJson->getSubNodeByKey(name);
        // Both butterflies are built from the same data. If it is missing the hosts stay empty,
        // but the layout's own animation below is still started.
        TQSkeletonAnimation* butterfly = host && data ? TQSkeletonAnimation::createWithData(data) : nullptr;
        if (!butterfly) continue;
        butterfly->setPosition(50.f, 50.f);
        butterfly->setScale(0.5f);
        butterfly->playAnimation("p006_butterfly", true);
        host->addChild(butterfly);
    }
    homeJson->playAnimation("aniButterfly", false);
}
