/*
 * Plays one customer from arrival to leaving. The layout supplies placeholders under the keys
 * model, heart and popup, which the skeleton, the meter and the order replace. show fades the
 * customer in and starts the waiting; popupFood brings the order and, outside learn mode, the
 * heart timer. happyAndHide, hateAndHide and a timer that runs out all play a reaction and go
 * through hideDelay to hide, which ends with the callback given to setOnHided.
 */
#include "game/core/Model.h"

#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "framework/node/TQSpriteAni.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "framework/skeleton/TQSkeletonData.h"
#include "framework/skeleton/TQSkeletonDataCache.h"
#include "game/core/CustomerPatience.h"

namespace {

constexpr const char* kSkeletonFile = "food/model/skeleton.json";
constexpr const char* kAtlasFile = "food/model/skeleton.atlas";
constexpr const char* kSheetFile = "food/model/skeleton.plist";
// The names double as skin names in the skeleton. Model number n uses entry n - 1, and
// kAnimalCount has to match the length of this list.
constexpr const char* kAnimalNames[] = {"cat", "dog", "monkey", "rabbit"};
constexpr int kAnimalCount = 4;
constexpr const char* kAnimations[] = {"blink", "happy", "hate", "rage"};
constexpr float kMixSeconds = 0.4f;
constexpr int kClothesCount = 18;
constexpr const char* kHeartFolder = "food/ui/Heart/";
constexpr int kHeartFrames = 13;
constexpr float kHeartFrameSeconds = 2.f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kReactSeconds = 2.f;
constexpr const char* kHappySounds[] = {"haha", "heihei", "i_like_it", "i_like_this", "thank_you"};
constexpr const char* kHateSounds[] = {"abandon", "spit", "nausea"};

// Shared by every station of the process, so the animals keep their order across journeys.
int s_lastModelNo = 0;

std::string clothesFile(int n) {
    return TQUtils::createFileName("food/model/clothes/s", n, 2);
}

// Takes the table by reference so that its length is deduced; a sound added to a table joins the
// draw without any other change.
template <size_t N>
void playOneOf(const char* const (&keys)[N]) {
    TQUtils::playEffect(keys[TQUtils::randomInt(static_cast<int>(N))]);
}

// Interactive nodes fade with their hidden parts; plain ones with the engine's actions.
void fadeIn(eng::Node* node) {
    if (!node) return;
    if (TQBase* base = TQBase::convertToTQBase(node)) {
        base->runActionFadeIn(kFadeSeconds, 0.f, true, 0, false);
    } else {
        node->runAction(eng::Sequence::create({eng::Show::create(), eng::FadeIn::create(kFadeSeconds)}));
    }
}

void fadeOutAndHide(eng::Node* node) {
    // A node that is already hidden is left alone, such as the heart of a customer who has not
    // ordered yet.
    if (!node || !node->isVisible()) return;
    if (TQBase* base = TQBase::convertToTQBase(node)) {
        base->runActionFadeOut(kFadeSeconds, 0.f, true, 0, false);
    } else {
        node->runAction(eng::Sequence::create({eng::FadeOut::create(kFadeSeconds), eng::Hide::create()}));
    }
}

}  // namespace

// --- Creation ---------------------------------------------------------------------------------------

Model* Model::create(int modelNo) {
    return eng::initOrDrop(new Model(modelNo), [](Model& m) { return m.initFromJsonFile(kLayoutFile); });
}

Model* Model::createNextModle() {
    // Zero means that no customer has been made yet, so a random start is drawn once. After that
    // the number steps round: 1, 2, 3, 4 and back to 1.
    if (s_lastModelNo == 0) s_lastModelNo = 1 + TQUtils::randomInt(kAnimalCount);
    s_lastModelNo = s_lastModelNo % kAnimalCount + 1;
    return create(s_lastModelNo);
}

// Each entry added to held carries one retain, which the caller has to release when the pictures
// are no longer needed.
void Model::preloadPictures(std::vector<eng::Ref*>& held) {
    auto hold = [&held](eng::Ref* ref) {
        if (!ref) return;
        ref->retain();
        held.push_back(ref);
    };
    hold(TQSkeletonDataCache::getInstance()->addSkeletonData(kSkeletonFile, kAtlasFile));
    // The skeleton's page is also the sheet of the outfits and heart frames; without it, the files.
    if (eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheetFile)) return;
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    for (int i = 1; i <= kClothesCount; ++i) hold(cache->addImage(clothesFile(i)));
    for (int i = 1; i <= kHeartFrames; ++i) hold(cache->addImage(TQUtils::createFileName(kHeartFolder, i, 1)));
}

const char* Model::getModelName(int n) {
    return n >= 1 && n <= kAnimalCount ? kAnimalNames[n - 1] : "";
}

// Loads the layout first, since the skeleton takes its place, scale and visibility from a node in
// it. A missing skeleton makes the whole model fail, because the later methods use m_skeleton
// without a test.
bool Model::initFromJsonFile(const std::string& path) {
    if (!TQLayerJson::initFromJsonFile(path)) return false;
    setAnchorPoint({0.5f, 0.5f});
    ignoreAnchorPointForPosition(false);

    TQSkeletonData* data = TQSkeletonDataCache::getInstance()->addSkeletonData(kSkeletonFile, kAtlasFile);
    m_skeleton = data ? TQSkeletonAnimation::createWithData(data) : nullptr;
    if (!m_skeleton) {
        eng::logContentConsequence(eng::LogLevel::Warning, "Model", {kSkeletonFile, kAtlasFile},
                                   "no customer skeleton (%s)", kSkeletonFile);
        return false;
    }
    // The skin is chosen before the slots are reset, as the setup pose takes its attachments from
    // the skin in force.
    m_skeleton->setSkin(getModelName());
    m_skeleton->setSlotsToSetupPose();
    // The outfit is drawn anew for each model, independent of the animal, so the same animal can
    // come back in other clothes.
    m_skeleton->setSlotTexture(
        "clothes", clothesFile(1 + TQUtils::randomInt(kClothesCount)),
        "RGBA8888");
    // Blends over 0.4 s when one of these animations follows another, so going from blink to a
    // reaction and back does not jump.
    m_skeleton->setAnimationMix(kAnimations, static_cast<int>(std::size(kAnimations)), kMixSeconds);
    // Read while the placeholder is still in the layout; it is replaced further down.
    if (eng::Node* placeholder = getSubNodeByKey("model")) {
        m_skeleton->setScale(placeholder->getScale());
        m_skeleton->setPosition(placeholder->getPosition());
        m_skeleton->setVisible(placeholder->isVisible());
    }
    m_skeleton->setOnSkeletonCompleted(this, skeletoncompleted_selector(Model::onSkeletonCompleted));
    m_skeleton->playAnimation("blink", true, 0);
    if (getSubNodeIndexByKey("model") >= 0) {
        replaceSubNode("model", m_skeleton, false);
    } else {
        addChild(m_skeleton);
        addSubNode("model", m_skeleton);
    }
    // The layout keeps the meter transparent; it shows, fully opaque, with the order.
    if (eng::Node* meter = heart()) {
        if (TQBase* look = TQBase::convertToTQBase(meter)) look->setOpacity2(255);
        meter->setVisible(false);
    }
    return true;
}

void Model::setOnHided(eng::Ref* target, eng::SEL_CallFuncN selector) {
    m_onHidedTarget = target;
    m_onHidedSelector = selector;
}

// The last step of hide, reached when the fade is over and the node is hidden. Without a target or
// selector the customer just stays hidden.
void Model::doEventModelHided() {
    if (m_onHidedTarget && m_onHidedSelector) (m_onHidedTarget->*m_onHidedSelector)(this);
}

// --- Arriving and ordering ------------------------------------------------------------------------------

void Model::show() {
    m_skeleton->runActionFadeIn(kFadeSeconds, 0.f, true, 0, false);
    // Runs beside the skeleton's fade for the same 0.3 s, so the customer counts as waiting only
    // once fully visible.
    runAction(eng::Sequence::create({eng::DelayTime::create(kFadeSeconds),
                                     eng::CallFunc::create(this, callfunc_selector(Model::onModelShow))}));
}

void Model::onModelShow() {
    m_waiting = true;
}

void Model::popupFood(TQLayerJson* order) {
    if (!order) return;
    // Shows the layout's own heart first. In learn mode, or when patience has no limit, it stays
    // as it is; otherwise startHeartToGray puts the animated meter in its place.
    fadeIn(heart());
    if (!m_learnMode) startHeartToGray();

    // The position has to be taken before the order replaces the placeholder under the same key.
    if (eng::Node* placeholder = getSubNodeByKey("popup")) order->setPosition(placeholder->getPosition());
    order->setAnchorPoint({0.5f, 0.5f});
    order->ignoreAnchorPointForPosition(false);
    // Hidden until its own fade-in, so that it does not flash up at full opacity when it is added.
    order->setVisible(false);
    if (getSubNodeIndexByKey("popup") >= 0) {
        replaceSubNode("popup", order, false);
    } else {
        addChild(order);
        addSubNode("popup", order);
    }
    order->runActionFadeIn(kFadeSeconds, 0.f, true, 0, false);
    m_popupedFood = true;
}

eng::Node* Model::getPopupFood() const {
    return getSubNodeByKey("popup");
}

// --- Heart meter ------------------------------------------------------------------------------------------

void Model::startHeartToGray() {
    // The parents' corner may make customers wait longer, or forever (the heart then stays full).
    const float patience = CustomerPatience::heartTimeScale();
    if (patience <= 0.f) return;
    TQSpriteAni* meter = TQSpriteAni::create(TQUtils::createFileName(kHeartFolder, 1, 1));
    if (!meter) return;
    // Frame time and timeout are stretched by the same factor, which keeps the picture in step
    // with the timer. Gentle patience, for example, shows each frame for 4 s instead of 2 and
    // doubles the timeout.
    meter->initAni(kHeartFolder, kHeartFrames, kHeartFrameSeconds * patience, 1, false, 1, 1);
    eng::Node* old = heart();
    if (old) {
        // The new meter takes over place and scale from the old heart, which has to be read before
        // it is replaced.
        meter->setPosition(old->getPosition());
        meter->setScale(old->getScale());
        replaceSubNode("heart", meter, false);
    } else {
        addChild(meter);
        addSubNode("heart", meter);
    }
    meter->runActionFadeIn(kFadeSeconds, 0.f, true, 0, false);
    meter->playAni(false, false, false);
    eng::Action* timer =
        eng::Sequence::create({eng::DelayTime::create(kHeartSeconds * patience),
                               eng::CallFunc::create(this, callfunc_selector(Model::onHeartGray))});
    timer->setTag(kHeartTimerTag);
    // The timer runs on the meter and not on the model, so pausing the meter node holds the
    // countdown while the model's other actions go on. The tag lets stopHeartToGray find it.
    meter->runAction(timer);
}

// Ends the countdown and the picture's animation but leaves the heart on show. happyAndHide and
// hateAndHide do not call this, so a caller that wants the timer ended has to do it.
void Model::stopHeartToGray() {
    eng::Node* meter = heart();
    if (!meter) return;
    meter->stopActionByTag(kHeartTimerTag);
    if (auto* animated = dynamic_cast<TQSpriteAni*>(meter)) animated->stopAni(false);
}

// Called by the meter's timer. It leaves the same way as the other reactions, with 2 s of rage
// before the fade, and m_heartGray records that time ran out.
void Model::onHeartGray() {
    ENG_LOGD("Model", "hearts ran out (seat %d)", m_siteNo);
    TQUtils::playEffect("abandon");
    react("rage");
    m_heartGray = true;
    hideDelay(kReactSeconds);
}

// --- Eating
// ---------------------------------------------------------------------------------------------------

bool Model::checkMouthCollision(eng::Touch* touch, const eng::Vec2& offset) {
    eng::Node* mouth = getSubNodeByKey("rect_mouth");
    if (!touch || !mouth || !mouth->getParent()) return false;
    // boundingBox is in the space of the mouth's parent, so the touch is brought there first. The
    // offset is added after the conversion and therefore counts in that space's units, not in
    // screen points.
    const eng::Vec2 at = mouth->getParent()->convertToNodeSpace(touch->getLocation()) + offset;
    return mouth->boundingBox().containsPoint(at);
}

eng::Vec2 Model::getMouthPosInWorld() {
    eng::Node* aim = getSubNodeByKey("rect_mouthPos");
    // Without the aim node the model's own origin is the answer, so callers always get a usable
    // point.
    if (!aim || !aim->getParent()) return convertToWorldSpace({});
    const eng::Rect box = aim->boundingBox();
    return aim->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
}

// --- Reactions and leaving
// --------------------------------------------------------------------------------------

void Model::happyAndSound() {
    playOneOf(kHappySounds);
}

void Model::hateAndSound() {
    playOneOf(kHateSounds);
}

void Model::happyAndHide() {
    happyAndSound();
    react("happy");
    hideDelay(kReactSeconds);
}

void Model::hateAndHide() {
    hateAndSound();
    react("hate");
    hideDelay(kReactSeconds);
}

void Model::react(const char* animation) {
    // Played once without looping; onSkeletonCompleted then brings back the blinking.
    m_skeleton->playAnimation(animation, false, 0);
}

void Model::hideDelay(float seconds) {
    // Cleared at once and not after the delay, so a customer who is still reacting no longer
    // counts as waiting.
    m_waiting = false;
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(seconds), eng::CallFunc::create(this, callfunc_selector(Model::hide))}));
}

void Model::hide() {
    fadeOutAndHide(heart());
    fadeOutAndHide(m_skeleton);
    eng::Node* order = getPopupFood();
    // Before an order has come, the key may still hold the layout's placeholder; the cast lets
    // only a real order layer fade.
    if (dynamic_cast<TQLayerJson*>(order)) fadeOutAndHide(order);
    // The parts fade by themselves while the model waits the same 0.3 s; only then is it hidden
    // and the listener told. From a reaction to the callback this makes 2.3 s.
    runAction(
        eng::Sequence::create({eng::DelayTime::create(kFadeSeconds), eng::Hide::create(),
                               eng::CallFunc::create(this, callfunc_selector(Model::doEventModelHided))}));
}

// Holds only the heart meter, with its animation and timeout; the skeleton and the model's own
// actions are not touched.
void Model::pauseSchedulerAndActionsWithModel() {
    if (eng::Node* meter = heart()) meter->pauseSchedulerAndActions();
}

void Model::resumeSchedulerAndActionsWithModel() {
    if (eng::Node* meter = heart()) meter->resumeSchedulerAndActions();
}

void Model::onSkeletonCompleted(TQSkeletonAnimation* node, int track) {
    if (track != 0 || !node) return;
    // A looping blink also reports completion and must not be restarted each time, so only a
    // reaction that has played out leads back to it.
    if (node->getAnimationName(0) != "blink" && !node->isAnimationLoop(0))
        node->playAnimation("blink", true, 0);
}
