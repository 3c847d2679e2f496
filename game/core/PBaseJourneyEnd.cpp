#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/PlaceholderScene.h"
#include "app/SceneRegistry.h"
#include "app/ScreenScale.h"
#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "framework/layout/TQLayerJson.h"
#include "game/core/Gold.h"
#include "game/core/JourneyTable.h"
#include "game/core/PBase.h"
#include "game/core/Picture.h"
#include "uikit/ZVModalDialog.h"

namespace {

constexpr const char* kSparkleFile = "particles/magic.plist";
constexpr const char* kHomeScene = "Welcome";
constexpr int kButtonTouchPriority = -128;
constexpr float kDialogContentDelay = 0.6f;  // s: the dialog has popped in
constexpr float kStarInterval = 0.3f;        // s between stars
constexpr int kFlyingCoins = 5;
constexpr float kCoinFlight = 0.5f;    // s from the customer to the counter
constexpr float kCoinInterval = 0.12f;  // s between two coins of one reward
constexpr float kCoinArc = 80.f;       // points the flight bows above the straight line, at most
constexpr int kLastCoinTag = 7001;
constexpr float kCoinsToBonus = 0.5f;  // s from the last star to the bonus
constexpr float kSparkleSeconds = 3.f;
constexpr const char* kGuestFacesBox = "guestFaces";
constexpr const char* kGuestFed = "guestFed";  // the hidden faces the shown ones copy
constexpr const char* kGuestMissed = "guestMissed";
constexpr const char* kGuestFace = "guestFace";
constexpr int kFacesPerRow = 6;
constexpr float kFaceFill = 0.92f;  // of a face's cell, the rest a gap
constexpr float kSceneFade = 0.5f;

void* intData(int n) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(n));
}
int dataInt(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

// A node's position converted into `space` (both under the same layout).
eng::Vec2 positionIn(eng::Node* space, eng::Node* node) {
    if (!node || !node->getParent()) return {};
    return space->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

void setLabel(TQLayerJson* layout, const char* name, const std::string& text) {
    if (eng::LabelTTF* label = layout->getSubLabelByKey(name)) label->setString(text);
}

// One face per guest in the box "guestFaces", the fed ones first and in colour, the missed ones
// grey: one row up to six, else two, as large as the box allows.
void showGuestFaces(TQLayerJson* layout, int fed, int guests) {
    eng::Node* box = layout->getSubNodeByKey(kGuestFacesBox);
    auto* fedFace = dynamic_cast<eng::Sprite*>(layout->getSubNodeByKey(kGuestFed));
    auto* missedFace = dynamic_cast<eng::Sprite*>(layout->getSubNodeByKey(kGuestMissed));
    if (!box || !fedFace || !missedFace || guests <= 0) return;
    const int rows = guests > kFacesPerRow ? 2 : 1;
    const int columns = (guests + rows - 1) / rows;
    const eng::Size area = box->getContentSize();
    const float cell = std::min(area.width / static_cast<float>(columns), area.height / static_cast<float>(rows));
    for (int i = 0; i < guests; ++i) {
        eng::Sprite* face = eng::Sprite::createWithSpriteFrame((i < fed ? fedFace : missedFace)->displayFrame());
        if (!face) return;
        face->setName(kGuestFace);
        const eng::Size size = face->getContentSize();
        if (size.width > 0) face->setScale(cell * kFaceFill / size.width);
        const int row = i / columns;
        const int column = i % columns;
        face->setPosition({cell * (static_cast<float>(column) + 0.5f),
                           area.height - cell * (static_cast<float>(row) + 0.5f)});
        box->addChild(face);
    }
}

}  // namespace

// --- The coin a customer pays --------------------------------------------------------------------

// One coin per gold piece, thrown one after another so a child can follow each to the counter,
// which rises by one as each lands; the last one sparkles.
void PBase::playNewGoldAni(const eng::Vec2& from, int gold) {
    if (!goldView) return;
    const eng::Vec2 start = convertToNodeSpace(from);
    const eng::Vec2 end = goldView->getPosition();
    // A bow of at most a quarter of the climb keeps the flight rising all the way, so it never
    // passes above the counter and out of the top of the screen.
    const float arc = std::clamp((end.y - start.y) / 4.f, 0.f, kCoinArc * TO_SCALE_HEIGHT);
    for (int k = 0; k < gold; ++k) {
        eng::Sprite* coin = Picture::create(Gold::kPicture);
        coin->setScale(TO_SCALE_HEIGHT);
        coin->setPosition(start);
        coin->setVisible(false);
        if (k == gold - 1) coin->setTag(kLastCoinTag);
        addChild(coin, goldView->getZOrder() + 1);
        coin->runAction(eng::Sequence::create({
            eng::DelayTime::create(kCoinInterval * static_cast<float>(k)),
            eng::Show::create(),
            eng::ArcTo::create(kCoinFlight, end, arc),
            eng::CallFuncND::create(this, callfuncND_selector(PBase::onAddNewGold), intData(1)),
            eng::FadeOut::create(0.1f),
            eng::RemoveSelf::create(),
        }));
    }
}

void PBase::onAddNewGold(eng::Node* coin, void* gold) {
    TQUtils::playEffect("gold_coin");
    Gold::addGold(dataInt(gold));
    journeyGold += dataInt(gold);
    if (goldView && coin && coin->getTag() == kLastCoinTag) {
        sparkle(this, goldView->getPosition(), goldView->getZOrder() + 1);
    }
}

void PBase::sparkle(eng::Node* parent, const eng::Vec2& at, int zOrder) {
    eng::ParticleSystem* particles = eng::ParticleSystem::create(kSparkleFile);
    if (!particles) return;
    particles->setScale(TO_SCALE_HEIGHT);
    particles->setPosition(at);
    parent->addChild(particles, zOrder);
    particles->runAction(
        eng::Sequence::create({eng::DelayTime::create(kSparkleSeconds), eng::RemoveSelf::create()}));
}

// --- The journey-end dialog -------------------------------------------------------------------------

void PBase::showGameEndDialog() {
    TQUtils::playEffect("jonrneyend2");
    endDialogJson = createCentredDialogJson(kEndDialogFile);
    if (!endDialogJson) return;
    for (const char* name : {"buttonOK", "buttonStore"}) {
        endDialogJson->setSubNodeOnClick(name, this, callfuncND_selector(PBase::onGameEndDialogButtonClick),
                                         -1, kButtonTouchPriority, true);
    }
    if (eng::Node* ok = endDialogJson->getSubNodeByKey("buttonOK")) ok->setVisible(false);
    runAction(
        eng::Sequence::create({eng::DelayTime::create(kDialogContentDelay),
                               eng::CallFunc::create(this, callfunc_selector(PBase::onEndDialogShow))}));
    char guests[32];
    std::snprintf(guests, sizeof guests, "%d / %d", fedCount, guestCount);
    setLabel(endDialogJson, "lblGuests", guests);
    showGuestFaces(endDialogJson, fedCount, guestCount);
    setLabel(endDialogJson, "lblGolds", std::to_string(journeyGold));

    endDialog = ZVModalDialog::create(endDialogJson);
    if (!endDialog) return;
    addChild(endDialog, kDialogZOrder);
    endDialog->show(ZVModalDialogAnimationTypeBounce);
    // After the show, which enables all of the dialog's content.
    if (eng::Node* store = endDialogJson->getSubNodeByKey("buttonStore")) {
        store->setVisible(false);
        store->setOpacity(0);
        if (TQBase* button = TQBase::convertToTQBase(store)) button->setEnabled(false, true);
    }
}

void PBase::onEndDialogShow() {
    if (!endDialogJson) return;
    const int stars = JourneyTable::getStars(levelIndex, fedCount);
    if (stars == 0) {
        showGameEndDialogOKButton();
        return;
    }
    for (int i = 1; i <= stars; ++i) {
        eng::Node* star = endDialogJson->getSubNodeByKey(TQUtils::createFileName("start", i, 3, ""));
        if (!star) continue;
        star->setOpacity(0);
        star->runAction(eng::Sequence::create({
            eng::DelayTime::create(kStarInterval * static_cast<float>(i - 1)),
            eng::Show::create(),
            eng::Spawn::create({eng::FadeIn::create(0.1f), eng::ScaleTo::create(0.1f, 1.2f)}),
            eng::ScaleTo::create(0.1f, 1.f),
        }));
    }
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kStarInterval * static_cast<float>(stars)),
        eng::CallFuncND::create(this, callfuncND_selector(PBase::onEndDialogStarShowEnded), intData(stars)),
    }));
}

void PBase::onEndDialogStarShowEnded(eng::Node*, void* stars) {
    if (!endDialogJson) return;
    eng::Node* lastStar =
        endDialogJson->getSubNodeByKey(TQUtils::createFileName("start", dataInt(stars), 3, ""));
    const eng::Vec2 from = positionIn(endDialogJson, lastStar);
    const eng::Vec2 to = positionIn(endDialogJson, endDialogJson->getSubNodeByKey("lblGolds"));
    for (int k = 0; k < kFlyingCoins; ++k) {
        eng::Sprite* coin = Picture::create(Gold::kPicture);
        coin->setPosition(from);
        coin->setVisible(false);
        endDialogJson->addChild(coin, 99);
        coin->runAction(eng::Sequence::create({
            eng::DelayTime::create(0.1f * static_cast<float>(k)),
            eng::Show::create(),
            eng::MoveTo::create(0.2f, to),
            eng::FadeOut::create(0.1f),
            eng::RemoveSelf::create(),
        }));
    }
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kCoinsToBonus),
        eng::CallFuncND::create(this, callfuncND_selector(PBase::onEndDialogAddGold), stars),
    }));
}

void PBase::onEndDialogAddGold(eng::Node*, void* stars) {
    const int bonus = JourneyTable::getStarBonus(dataInt(stars));
    Gold::addGold(bonus);
    journeyGold += bonus;
    if (endDialogJson) {
        setLabel(endDialogJson, "lblGolds", std::to_string(journeyGold));
        sparkle(endDialogJson, positionIn(endDialogJson, endDialogJson->getSubNodeByKey("lblGolds")), 100);
    }
    showGameEndDialogOKButton();
}

void PBase::showGameEndDialogOKButton() {
    eng::Node* ok = endDialogJson ? endDialogJson->getSubNodeByKey("buttonOK") : nullptr;
    if (!ok) return;
    ok->setScale(0.5f);
    ok->setVisible(true);
    ok->runAction(eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.1f, 1.f)}));
}

void PBase::onGameEndDialogButtonClick(eng::Node* node, void*) {
    TQUtils::playEffect("button");
    if (endDialogJson && node == endDialogJson->getSubNodeByKey("buttonOK")) goHome();
}

void PBase::goHome() {
    // A second tap while the fade runs must not start another scene change.
    if (m_leaving) return;
    m_leaving = true;
    eng::Scene* home = SceneRegistry::hasScene(kHomeScene) ? SceneRegistry::create(kHomeScene)
                                                           : SceneRegistry::create(PlaceholderScene::kName);
    TQUtils::showScene(home, kSceneFade);
}
