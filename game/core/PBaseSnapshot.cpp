/*
 * Photographs the station and sends the last saved picture by e-mail or to a social page.
 * initSnapshotLayer has to come first, since screenShot returns at once without the layer. The
 * popup menu is hidden for the shot and comes back at once when no photo was made, otherwise in
 * onSnapshotClosed. That method also runs a daily bonus check that was held back through
 * m_dailyBonusWaiting.
 */
#include <string>

#include "app/MarketingHooks.h"
#include "app/ScreenScale.h"
#include "app/utils/TQUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/core/PBase.h"
#include "game/core/ShareSettings.h"
#include "uikit/ZVPopupMenu.h"
#include "uikit/ZVSnapshotLayer.h"

namespace {

const char* kTag = "PBase";

constexpr const char* kWatermarkFile = "food/ui/Watermark.png";
constexpr float kWatermarkMargin = 20.f;  // points from the visible corner
constexpr int kShareTouchPriority = -128;
constexpr float kShareButtonScale = 0.7f;  // of the overlay scale

struct ShareButton {
    const char* file;
    int tag;
};
constexpr ShareButton kShareButtons[] = {
    {"button/snapshot/facebook.png", PBase::kSocialTag},
    {"button/snapshot/email.png", PBase::kEmailTag},
    {"button/snapshot/photos.png", PBase::kPhotosTag},
};

}  // namespace

void PBase::initSnapshotLayer() {
    snapshotLayer = ZVSnapshotLayer::create();
    if (!snapshotLayer) return;
    snapshotLayer->setName("snapshotLayer");  // for scripts
    snapshotLayer->setOnButtonClick(this, menu_selector(PBase::onButtonClick));
    snapshotLayer->addButton("button/snapshot/close.png", kSnapshotCloseTag, TO_SCALE_HEIGHT, 0, 0, nullptr,
                             nullptr, kShareTouchPriority);
    for (const ShareButton& button : kShareButtons) {
        // The share buttons get 0.7 of the scale the close button has: with TO_SCALE_HEIGHT at 2
        // they are drawn at 1.4.
        snapshotLayer->addButton(button.file, button.tag, kShareButtonScale * TO_SCALE_HEIGHT, 0, 0, "_",
                                 "selected", kShareTouchPriority);
    }
    addChild(snapshotLayer, kSnapshotZOrder);
}

void PBase::screenShot(const char*) {
    if (!snapshotLayer) return;
    MarketingHooks::hideBanner();
    TQUtils::playEffect("camera");
    if (popupMenu) popupMenu->setVisible(false);

    // The watermark and no veil: only the photo shows them so.
    eng::Director* director = eng::Director::getInstance();
    const eng::Size window = director->getWinSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    eng::Sprite* watermark = eng::Sprite::create(kWatermarkFile);
    if (watermark) {
        watermark->setScale(TO_SCALE_HEIGHT);
        watermark->setAnchorPoint({1.f, 0.f});
        // The anchor is the sprite's lower right corner. The margin cut off on the right is taken
        // to equal the one on the left: a window 1000 wide with a visible origin at 40 puts the
        // right edge at 1000 - 40 - 20 = 940.
        watermark->setPosition(window.width - origin.x - kWatermarkMargin, origin.y + kWatermarkMargin);
        addChild(watermark, kWatermarkZOrder);
    }
    TQLayer* pause = getPauseLayer();
    // Remembered before hiding, so that a paused station gets its pause layer back after the shot
    // and a running one does not gain one.
    const bool paused = pause && pause->isVisible();
    if (pause) pause->setVisible(false);

    const bool shown = snapshotLayer->snapShow(this, eng::Rect(), true, true);

    if (watermark) watermark->removeFromParent();
    if (pause) pause->setVisible(paused);
    // Without a photo there is no preview to close: the menu comes back at once.
    if (!shown && popupMenu) popupMenu->setVisible(true);
}

void PBase::onSnapshotClosed() {
    if (popupMenu) popupMenu->setVisible(true);
    MarketingHooks::onSnapshotClosed();
    if (m_dailyBonusWaiting) {
        // Cleared before the check, so a wait set again during checkDailyBonus is not wiped out.
        m_dailyBonusWaiting = false;
        checkDailyBonus();
    }
}

void PBase::shareByEmail() {
    const std::string path = TQUtils::saveLastScreenShot(true, false);
    if (path.empty()) {
        ENG_LOGW(kTag, "no picture to attach: the e-mail is not sent");
        return;
    }
    const std::string body = std::string(ShareSettings::kEmailBodyStart) + ShareSettings::kStoreLink;
    TQUtils::sendEMail("", ShareSettings::kEmailSubject, body.c_str(), path.c_str());
}

void PBase::shareToSocialPage() {
    const std::string path = TQUtils::saveLastScreenShot(true, false);
    if (path.empty()) {
        ENG_LOGW(kTag, "no picture to post: nothing is uploaded");
        return;
    }
    TQUtils::facebookUploadPhoto(path.c_str(), ShareSettings::kSocialCaption, ShareSettings::kSocialAppId);
}
