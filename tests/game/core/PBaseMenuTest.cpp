#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/Common.h"
#include "app/SceneRegistry.h"
#include "app/ScreenScale.h"
#include "app/bridge/HostActionCodes.h"
#include "app/bridge/HostActions.h"
#include "app/bridge/PendingCallback.h"
#include "app/utils/TQUtils.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveActions.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePresenter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQButton.h"
#include "framework/node/TQHScrollLayer.h"
#include "framework/node/TQSprite.h"
#include "game/core/DailyBonus.h"
#include "game/home/Store.h"
#include "tests/app/support/RecordingHost.h"
#include "tests/engine/render/RenderTestAssets.h"
#include "tests/game/core/support/StationFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/uikit/support/GateDriver.h"
#include "uikit/ZVModalDialog.h"
#include "uikit/ZVPopupMenu.h"
#include "uikit/ZVSnapshotLayer.h"

namespace {

using eng::Vec2;

bool samePixels(const eng::Image* a, const eng::Image* b) {
    return a->getDataLength() == b->getDataLength() &&
           std::equal(a->getData(), a->getData() + a->getDataLength(), b->getData());
}
using yumbly::test::findGate;
using yumbly::test::passGate;
using yumbly::test::tapGateBird;

// The test station with its corner menu, a recording host with a temporary and an album folder.
class PBaseMenuTest : public yumbly::test::StationFixture {
protected:
    void SetUp() override {
        StationFixture::SetUp();
        // The camera's throttle counts from the last photo, maybe one of an earlier test.
        TQUtils::resetClickThrottles();
        HostActions::setCurrent(&host);
        std::filesystem::create_directories(folders / "tmp");
        std::filesystem::create_directories(folders / "album");
        host.setAnswer(HostAction::TemporaryFolder, folders / "tmp");
        host.setAnswer(HostAction::PhotoAlbumFolder, folders / "album");
        // Somewhere to go home to.
        SceneRegistry::registerScene("Welcome", [] { return eng::Scene::create(); });
    }
    void TearDown() override {
        TQUtils::releaseLastScreenShot();
        HostActions::setCurrent(nullptr);
        PendingCallback::shared().clear();
        StationFixture::TearDown();
    }

    void enter(int sceneNo = 1) {
        eng::UserDefault::getInstance()->setBoolForKey("learn" + std::to_string(sceneNo), false);
        station = TestStation::create(sceneNo);
        scene()->addChild(station);
        stepFrames(1);
    }
    eng::Node* item(int tag) const { return station->getPopupMenu()->getItemByTag(tag); }
    // A tap in the middle of a node as the player would do it.
    void tapOn(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        const eng::Rect box = node->boundingBox();
        const Vec2 centre = node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
        touches.tap(centre);
    }
    void openMenu() {
        tapOn(item(PBase::kMenuTag));
        stepSeconds(0.3f);
    }
    ZVSnapshotLayer* preview() const { return station->getSnapshotLayer(); }
    void takePhoto() {
        openMenu();
        tapOn(item(PBase::kCameraTag));
        stepSeconds(0.6f);  // the flash
    }
    TQSprite* shareButton(int tag) const {
        for (TQSprite* button : preview()->getButtons()) {
            if (button->getTag() == tag) return button;
        }
        return nullptr;
    }
    size_t hostCalls(int action) const {
        size_t n = 0;
        for (const RecordingHost::Call& call : host.calls()) n += call.action == action ? 1 : 0;
        return n;
    }
    bool paused(eng::Node* node) const {
        return eng::Director::getInstance()->getActionManager()->isTargetPaused(node);
    }

    RecordingHost host;
    TempFolder folders;
};

// Opening the menu freezes the scene layer, the landscape and the layout; no customer arrives
// meanwhile. Folding it resumes exactly those; the hidden landscape copy is left alone.
TEST_F(PBaseMenuTest, MenuPausesTheStationAndFoldingItResumes) {
    enter();
    stepSeconds(0.5f);
    const int guests = station->getGuestCount();
    // A layout node on the move, and one whose user object is.
    eng::Node* can = station->getSceneJson()->getSubNodeByKey("can");
    can->runAction(eng::MoveBy::create(20.f, {100, 0}));
    eng::Node* bg = station->getSceneJson()->getSubNodeByKey("bg");
    eng::Node* riding = eng::Node::create();
    bg->setUserObject(riding);
    riding->runAction(eng::MoveBy::create(20.f, {100, 0}));
    openMenu();
    ASSERT_TRUE(station->getPopupMenu()->isOpened());
    EXPECT_TRUE(station->getPauseLayer()->isVisible());
    EXPECT_TRUE(paused(station));
    EXPECT_TRUE(paused(station->getWindowBg()));
    EXPECT_FALSE(paused(station->getWindowBgNext()));
    const float landscapeX = station->getWindowBg()->getPositionX();
    const float canX = can->getPositionX();
    const float ridingX = riding->getPositionX();
    stepSeconds(10.f);
    EXPECT_EQ(station->getGuestCount(), guests);
    EXPECT_FLOAT_EQ(station->getWindowBg()->getPositionX(), landscapeX);
    EXPECT_FLOAT_EQ(can->getPositionX(), canX);
    EXPECT_FLOAT_EQ(riding->getPositionX(), ridingX);

    tapOn(item(PBase::kMenuTag));
    stepSeconds(0.5f);
    EXPECT_FALSE(station->getPauseLayer()->isVisible());
    EXPECT_FALSE(paused(station));
    EXPECT_FALSE(paused(station->getWindowBg()));
    EXPECT_LT(station->getWindowBg()->getPositionX(), landscapeX);
    EXPECT_GT(can->getPositionX(), canX);
    EXPECT_GT(riding->getPositionX(), ridingX);
    stepSeconds(5.f);
    EXPECT_GT(station->getGuestCount(), guests);
}

// Paused, what lies under the pause layer holds still, so it is drawn once and then from that copy:
// the same pixels for fewer draw calls, and the live station again once play goes on.
TEST_F(PBaseMenuTest, PausedTheStationIsDrawnFromOneCopyOfItself) {
    enter();
    // Ten overlapping pictures of two alternating textures under the pause layer: ten draws live.
    const std::string files[] = {yumbly::test::writeSolidPng(folders, "a.png", 40, 40, {200, 30, 30, 255}),
                                 yumbly::test::writeSolidPng(folders, "b.png", 40, 40, {30, 30, 200, 160})};
    eng::Sprite* first = nullptr;
    for (int i = 0; i < 10; ++i) {
        eng::Sprite* sprite = eng::Sprite::create(files[i % 2]);
        if (!first) first = sprite;
        sprite->setPosition(400.f + 8.f * static_cast<float>(i), 300.f);
        station->addChild(sprite, 500);
    }
    openMenu();
    // Pictures still loading would change the station between the frames compared; drawn frames
    // take them (a delivery waits a frame).
    eng::FramePresenter::install(context());
    eng::TextureCache::getInstance()->waitForAsyncDecodes();
    stepFrames(2);
    const auto drawCalls = [] { return eng::Renderer::getInstance()->getLastFrameStats().drawCalls; };
    station->getPauseLayer()->setVisible(false);  // the live station with the menu over it, for comparison
    stepFrames(1);
    const unsigned liveCalls = drawCalls();
    station->getPauseLayer()->setVisible(true);
    stepFrames(1);
    eng::Image* firstPaused = readScreen();
    firstPaused->retain();  // frames drain the autorelease pool
    stepFrames(1);
    eng::Image* copied = readScreen();
    EXPECT_TRUE(samePixels(firstPaused, copied));
    firstPaused->release();
    EXPECT_LE(drawCalls() + 10, liveCalls);
    const unsigned copiedCalls = drawCalls();
    const eng::Color4B pausedAt100 = copied->getPixel(100, kHeight - 1 - 300);
    const eng::Color4B pausedAt700 = copied->getPixel(700, kHeight - 1 - 200);
    // A dialog over the pause layer keeps the copy; a child under it makes a new one that shows it.
    station->addChild(eng::Sprite::create(files[0]), PBase::kPauseLayerZOrder + 500);
    stepFrames(1);
    EXPECT_LE(drawCalls(), copiedCalls + 1);
    eng::Sprite* underPause = eng::Sprite::create(files[0]);
    underPause->setPosition(700.f, 200.f);
    station->addChild(underPause, 500);
    stepFrames(2);
    EXPECT_NE(readScreen()->getPixel(700, kHeight - 1 - 200), pausedAt700);
    EXPECT_LE(drawCalls(), copiedCalls + 1);

    eng::FramePresenter::uninstall();
    tapOn(item(PBase::kMenuTag));
    stepSeconds(0.5f);
    first->setPosition(100.f, 300.f);  // shows only when the station is drawn live
    eng::FramePresenter::install(context());
    stepFrames(1);
    EXPECT_GE(drawCalls() + 1, liveCalls);  // the pause layer is gone
    EXPECT_NE(readScreen()->getPixel(100, kHeight - 1 - 300), pausedAt100);
}

TEST_F(PBaseMenuTest, HomeAsksOnceAndNoPlaysOn) {
    enter();
    openMenu();
    tapOn(item(PBase::kHomeTag));
    ZVModalDialog* dialog = station->getReturnDialog();
    ASSERT_NE(dialog, nullptr);
    stepSeconds(0.8f);
    station->onButtonClick(item(PBase::kHomeTag));
    EXPECT_EQ(station->getReturnDialog(), dialog);

    tapOn(station->getReturnDialogJson()->getSubNodeByKey("buttonNo"));
    EXPECT_EQ(station->getReturnDialog(), nullptr);
    EXPECT_EQ(countEffect("close"), 1u);
    stepSeconds(0.8f);
    EXPECT_FALSE(station->getPopupMenu()->isOpened());
    EXPECT_FALSE(station->getPauseLayer()->isVisible());
    EXPECT_FALSE(paused(station));
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), scene());
}

TEST_F(PBaseMenuTest, YesLeavesForHome) {
    enter();
    openMenu();
    tapOn(item(PBase::kHomeTag));
    stepSeconds(0.8f);
    tapOn(station->getReturnDialogJson()->getSubNodeByKey("buttonYes"));
    stepSeconds(1.f);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getName(), "Welcome");
}

// The photo has the watermark and no veil; the menu waits hidden until the preview closes.
TEST_F(PBaseMenuTest, CameraShowsThePreviewAndCloseBringsTheMenuBack) {
    enter();
    takePhoto();
    ASSERT_TRUE(preview()->isShowing());
    EXPECT_EQ(countEffect("camera"), 1u);
    EXPECT_FALSE(station->getPopupMenu()->isVisible());
    EXPECT_TRUE(station->getPauseLayer()->isVisible()) << "the veil is back under the preview";
    for (eng::Node* child : station->getChildren()) EXPECT_NE(child->getZOrder(), PBase::kWatermarkZOrder);
    ASSERT_NE(TQUtils::getLastScreenShotImage(), nullptr);

    tapOn(preview()->getCloseButton());
    EXPECT_FALSE(preview()->isShowing());
    EXPECT_TRUE(station->getPopupMenu()->isVisible());
}

// A window resized while the photo shows: the menu, built anew for the new corner, stays hidden.
TEST_F(PBaseMenuTest, ScreenFitChangeKeepsTheMenuHiddenUnderThePreview) {
    enter();
    station->screenShot(nullptr);  // as the camera does, with the menu folded
    stepSeconds(0.6f);
    // Held, so the new menu cannot be made at the freed one's address.
    ZVPopupMenu* before = station->getPopupMenu();
    before->retain();
    station->onScreenFitChanged(nullptr);
    EXPECT_NE(station->getPopupMenu(), before);
    before->release();
    EXPECT_TRUE(preview()->isShowing());
    EXPECT_FALSE(station->getPopupMenu()->isVisible());
    tapOn(preview()->getCloseButton());
    EXPECT_TRUE(station->getPopupMenu()->isVisible());
}

// The back key clicks the home item: with the preview up it closes the preview, and no
// confirmation opens unseen beneath it.
TEST_F(PBaseMenuTest, BackKeyClosesThePreviewFirst) {
    enter();
    takePhoto();
    station->getPopupMenu()->keyBackClicked();
    EXPECT_FALSE(preview()->isShowing());
    EXPECT_EQ(station->getReturnDialog(), nullptr);
    EXPECT_TRUE(station->getPopupMenu()->isVisible());
    station->getPopupMenu()->keyBackClicked();
    EXPECT_NE(station->getReturnDialog(), nullptr);
}

// The album button keeps its own throttle: saving right after the photo counts, a second save
// within 3 s does not, and a second photo within 3 s is not taken.
TEST_F(PBaseMenuTest, CameraAndAlbumHaveTheirOwnThrottles) {
    enter();
    takePhoto();
    tapOn(shareButton(PBase::kPhotosTag));
    EXPECT_EQ(hostCalls(HostAction::AddToGallery), 1u);
    EXPECT_EQ(hostCalls(HostAction::MessageBox), 1u);
    tapOn(shareButton(PBase::kPhotosTag));
    EXPECT_EQ(hostCalls(HostAction::AddToGallery), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folders / "album"),
                            std::filesystem::directory_iterator()),
              1);

    tapOn(preview()->getCloseButton());
    tapOn(item(PBase::kCameraTag));
    EXPECT_FALSE(preview()->isShowing()) << "a photo within 3 s of the last";
    stepSeconds(3.f);
    tapOn(item(PBase::kCameraTag));
    EXPECT_TRUE(preview()->isShowing());
}

TEST_F(PBaseMenuTest, SharingSendsThePictureOrNothing) {
    enter();
    takePhoto();
    // Both reach other people: the parental gate comes first, and a wrong count sends nothing.
    auto share = [this](int tag, int extraTaps = 0) {
        tapOn(shareButton(tag));
        ZVForParent* gate = findGate(station);
        ASSERT_NE(gate, nullptr);
        tapGateBird(touches, gate, gate->getRequiredTaps() + extraTaps);
        stepSeconds(3.2f);  // passed, or closed and gone
    };
    share(PBase::kEmailTag, -1);
    EXPECT_EQ(hostCalls(HostAction::SendEMail), 0u);
    share(PBase::kEmailTag);
    ASSERT_EQ(hostCalls(HostAction::SendEMail), 1u);
    const std::string mail = host.calls().back().parameter;
    EXPECT_EQ(mail.rfind("|Yumbly!|Look at the best app for you!\n\nIt's the most fun Kids game.\n\n", 0),
              0u);
    const std::string attachment = folders / "tmp/screenshot.jpg";
    EXPECT_EQ(mail.substr(mail.size() - attachment.size()), attachment);
    EXPECT_TRUE(std::filesystem::exists(attachment));
    share(PBase::kSocialTag, 1);
    EXPECT_EQ(hostCalls(HostAction::UploadPhoto), 0u);
    share(PBase::kSocialTag);
    EXPECT_EQ(hostCalls(HostAction::UploadPhoto), 1u);

    // Without a temporary folder nothing is written, so nothing is sent.
    host.setAnswer(HostAction::TemporaryFolder, "");
    LogCapture log;
    share(PBase::kEmailTag);
    share(PBase::kSocialTag);
    EXPECT_EQ(hostCalls(HostAction::SendEMail), 1u);
    EXPECT_EQ(hostCalls(HostAction::UploadPhoto), 1u);
    EXPECT_EQ(log.count("not sent"), 1u);
    EXPECT_EQ(log.count("nothing is uploaded"), 1u);
}

// A bonus due while the preview is up waits for it to close, so no dialog swallows its touches unseen.
TEST_F(PBaseMenuTest, DailyBonusWaitsForThePreview) {
    setDate("20260501");
    enter();
    takePhoto();
    station->checkDailyBonus();
    auto bonusShown = [this] {
        for (eng::Node* child : station->getChildren()) {
            if (auto* dialog = dynamic_cast<ZVModalDialog*>(child)) {
                if (dynamic_cast<DailyBonus*>(dialog->getContent())) return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(bonusShown());
    tapOn(preview()->getCloseButton());
    EXPECT_TRUE(bonusShown());
}

// Every control a child taps is at least 56 points across, on a 4:3 screen and on a 16:9 one
// (where the overlays shrink to three quarters).
TEST_F(PBaseMenuTest, EveryButtonIsAtLeast56PointsAcross) {
    const float screenScale = TO_SCALE_HEIGHT;
    for (float scale : {1.f, 0.75f}) {
        SCOPED_TRACE(scale);
        TO_SCALE_HEIGHT = scale;
        enter(TestStation::kLockedSceneNo);
        std::vector<eng::Node*> controls;
        for (int tag : {PBase::kMenuTag, PBase::kHomeTag, PBase::kMusicTag, PBase::kCameraTag})
            controls.push_back(item(tag));
        for (eng::Node* child : station->getTrainLockedLayer()->getChildren()) {
            if (TQBase::convertToTQBase(child)) controls.push_back(child);
        }
        station->showReturnConfirmDialog();
        stepSeconds(0.8f);
        controls.push_back(station->getReturnDialogJson()->getSubNodeByKey("buttonYes"));
        controls.push_back(station->getReturnDialogJson()->getSubNodeByKey("buttonNo"));
        ASSERT_TRUE(preview()->show(eng::TextureCache::getInstance()->getPlaceholderTexture(), false));
        controls.push_back(preview()->getCloseButton());
        for (TQSprite* button : preview()->getButtons()) controls.push_back(button);
        ASSERT_EQ(controls.size(), 11u);
        for (eng::Node* control : controls) {
            ASSERT_NE(control, nullptr);
            const eng::Rect box = control->getParent()->nodeToWorldTransform().apply(control->boundingBox());
            EXPECT_GE(box.size.width, 56.f) << control->getTag() << " " << control->getName();
            EXPECT_GE(box.size.height, 56.f) << control->getTag() << " " << control->getName();
        }
        station->removeFromParent();
    }
    TO_SCALE_HEIGHT = screenScale;
}

// --- The carriage lock ---

// Stations 1 and 3 are never locked, and neither is a number outside 1 ... 9.
TEST_F(PBaseMenuTest, StationNeverLockedHasNoOverlay) {
    for (int sceneNo : {1, 3, 0, 10, -1}) {
        SCOPED_TRACE(sceneNo);
        enter(sceneNo);
        EXPECT_FALSE(station->isTrainLocked());
        EXPECT_EQ(station->getTrainLockedLayer(), nullptr);
        station->removeFromParent();
    }
}

TEST_F(PBaseMenuTest, LockedCarriageIsCoveredAndItsHomeItemLeavesAtOnce) {
    enter(TestStation::kLockedSceneNo);
    ASSERT_TRUE(station->isTrainLocked());
    TQLayer* lock = station->getTrainLockedLayer();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getZOrder(), PBase::kTrainLockedZOrder);
    stepSeconds(0.6f);
    ASSERT_NE(Store::getOpenStore(), nullptr);
    Store::getOpenStore()->goBack();
    stepSeconds(1.f);
    openMenu();
    tapOn(item(PBase::kMenuTag));
    stepSeconds(10.f);
    EXPECT_EQ(station->getGuestCount(), 0) << "folding the menu does not start play on a locked carriage";
    openMenu();
    tapOn(item(PBase::kHomeTag));
    EXPECT_EQ(station->getReturnDialog(), nullptr);
    stepSeconds(1.f);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getName(), "Welcome");
}

// The store opens by itself 0.5 s after entering, at the carriage's goods; buying them lifts the
// lock when the store closes. Closing without buying leaves it, and a tap on the lock opens it again.
TEST_F(PBaseMenuTest, StoreOpensAfterHalfASecondAndBuyingLiftsTheLock) {
    eng::UserDefault::getInstance()->setIntegerForKey("gold", 5000);
    enter(TestStation::kLockedSceneNo);
    stepSeconds(0.4f);
    EXPECT_EQ(Store::getOpenStore(), nullptr);
    stepSeconds(0.2f);
    Store* store = Store::getOpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getParent(), station);
    stepSeconds(0.6f);
    store->goBack();
    stepSeconds(1.f);
    EXPECT_NE(station->getTrainLockedLayer(), nullptr);
    eng::Node* lock = nullptr;
    for (eng::Node* child : station->getTrainLockedLayer()->getChildren()) {
        if (TQBase::convertToTQBase(child)) lock = child;
    }
    tapOn(lock);
    store = Store::getOpenStore();
    ASSERT_NE(store, nullptr);
    stepSeconds(3.f);
    EXPECT_EQ(station->getGuestCount(), 0) << "nobody comes to a locked carriage";

    const int goods = Common::getLockStartNo(Common::getTrainLockKey(TestStation::kLockedSceneNo));
    TQHScrollLayer* strip = store->getGoodsStrip();
    strip->stopAllActions();
    strip->setPositionX(
        std::max(Store::kPointsPerGoods * static_cast<float>(1 - goods), strip->getMinPosition()));
    stepFrames(1);
    tapOn(store->getLayout()->getSubButtonByKey(Store::getGoodsKey(goods)));
    stepFrames(1);
    EXPECT_NE(station->getTrainLockedLayer(), nullptr) << "the lock goes when the store closes";
    store->goBack();
    stepFrames(1);
    EXPECT_EQ(station->getTrainLockedLayer(), nullptr);
    EXPECT_FALSE(station->isTrainLocked());
    stepSeconds(5.f);
    EXPECT_GT(station->getGuestCount(), 0);
}

TEST_F(PBaseMenuTest, OverlayGoesOnceTheCarriageIsBought) {
    enter(TestStation::kLockedSceneNo);
    ASSERT_NE(station->getTrainLockedLayer(), nullptr);
    station->onStoreCallback(nullptr, 0);
    EXPECT_NE(station->getTrainLockedLayer(), nullptr) << "closed without buying";
    ASSERT_TRUE(Common::setUnlocked(Common::getTrainLockKey(TestStation::kLockedSceneNo)));
    station->onStoreCallback(nullptr, 0);
    EXPECT_EQ(station->getTrainLockedLayer(), nullptr);
    EXPECT_FALSE(station->isTrainLocked());
}

}  // namespace
