/*
 * Builds the station's menu, pause layer and return dialog, and handles their clicks. Every menu
 * item reports to onButtonClick, which branches on the item's tag; opening the menu pauses the
 * station and folding it resumes play. setStationPaused stops the nodes one by one, and while the
 * pause layer shows, visit replaces the still station with a stored picture. Items that lead out
 * of the game pass through the grown-up gate and come back in onForParentPassed.
 */
#include <algorithm>
#include <iterator>

#include "app/MarketingHooks.h"
#include "app/ScreenScale.h"
#include "app/utils/TQUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/layout/TQLayerJson.h"
#include "framework/node/TQSprite.h"
#include "framework/skeleton/TQSkeletonAnimation.h"
#include "game/core/DailyBonus.h"
#include "game/core/Gold.h"
#include "game/core/Model.h"
#include "game/core/PBase.h"
#include "game/core/Picture.h"
#include "uikit/ZVForParent.h"
#include "uikit/ZVModalDialog.h"
#include "uikit/ZVPopupMenu.h"
#include "uikit/ZVSnapshotLayer.h"

namespace {

constexpr const char* kReturnDialogFile = "food/popup002.json";
constexpr const char* kMaskFile = "food/ui/mask002.png";
constexpr const char* kPausedFile = "food/ui/paused.png";
constexpr int kPauseTouchPriority = -126;
// Ahead of the pause layer, which swallows touches over the whole window; otherwise an open menu
// could not be folded again. The dialog buttons go one step further, ahead of the menu.
constexpr int kMenuTouchPriority = -127;
constexpr int kDialogButtonTouchPriority = -128;
constexpr float kMenuMargin = 10.f;      // points from the visible corner
constexpr float kMoreGamesSlide = 0.2f;  // s, with the menu

struct MenuItem {
    const char* file;
    int tag;
};
// These items all start on the same corner; the two tag lists below tell the menu which of them
// belong to its row and which to its column.
constexpr MenuItem kMenuItems[] = {
    {"button/menu.png", PBase::kMenuTag},
    {"button/home.png", PBase::kHomeTag},
    {"button/music_on.png", PBase::kMusicTag},
    {"button/camera.png", PBase::kCameraTag},
};
constexpr int kHorizontalItems[] = {PBase::kHomeTag};
constexpr int kVerticalItems[] = {PBase::kMusicTag, PBase::kCameraTag};

}  // namespace

// --- Construction -----------------------------------------------------------------------------------

void PBase::initPopMenu() {
    initPauseLayer();
    addPopupMenu();
    initSnapshotLayer();
}

void PBase::addPopupMenu() {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size window = director->getWinSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    popupMenu = ZVPopupMenu::create(this, menu_selector(PBase::onButtonClick));
    if (!popupMenu) return;
    // Top left of the visible area: in a window 640 high with a visible origin of 0, 20, the
    // corner is 10, 610.
    const eng::Vec2 corner(origin.x + kMenuMargin, window.height - kMenuMargin - origin.y);
    for (const MenuItem& item : kMenuItems) {
        TQSprite* sprite = popupMenu->addSpriteMenuItem(
            item.file, corner.x, corner.y, item.tag, TO_SCALE_HEIGHT, "_", "selected", 0, kMenuTouchPriority);
        if (sprite) sprite->setAnchorPoint({0.f, 1.f});
    }
    if (MarketingHooks::hasMoreGames()) {
        TQSprite* more =
            popupMenu->addSpriteMenuItem("button/moregame.png", corner.x, corner.y, kMoreGamesTag,
                                         TO_SCALE_HEIGHT, "_", "selected", 0, kMenuTouchPriority);
        if (more) {
            more->setAnchorPoint({0.f, 1.f});
            // The anchor is at the top, so this leaves one margin between the items: for a picture
            // 80 high and a corner at 610, y becomes 520.
            more->setPositionY(corner.y - more->boundingBox().size.height - kMenuMargin);
            // Stores the folded place, from which moveMoreGameButton works out both ends of its
            // slide.
            more->saveCurrentPosition();
        }
    }
    popupMenu->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    popupMenu->setMainItemTag(kMenuTag);
    popupMenu->setHorizontalItemTags(kHorizontalItems, static_cast<int>(std::size(kHorizontalItems)));
    popupMenu->setVerticalItemTags(kVerticalItems, static_cast<int>(std::size(kVerticalItems)));
    addChild(popupMenu, kPopupMenuZOrder);
}

void PBase::initPauseLayer() {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    TQLayer* pause = TQLayer::create();
    pause->setContentSize(window);
    pause->touchPriority = kPauseTouchPriority;
    pause->touchSwallowsTouches = true;
    pause->clickAble = true;
    pause->noClickMoveEffect();
    // From the station sheet, so the veil batches with the paused screen and the panel; no
    // veil at all rather than a stretched placeholder when the picture cannot be read.
    if (eng::Sprite* mask = eng::Sprite::createFromSheetOrFile(kMaskFile)) {
        const eng::Size size = mask->getContentSize();
        mask->setPosition(window.width / 2, window.height / 2);
        // A picture without a size would make the scale a division by zero.
        if (size.width > 0 && size.height > 0) {
            mask->setScaleX(window.width / size.width);
            mask->setScaleY(window.height / size.height);
        }
        pause->addChild(mask);
    }
    if (eng::Sprite* paused = Picture::create(kPausedFile)) {
        paused->setPosition(window.width / 2, window.height / 2);
        paused->setScale(TO_SCALE_HEIGHT);
        pause->addChild(paused);
    }
    // Built once and kept hidden; pausing and resuming just switch its visibility.
    pause->setVisible(false);
    pause->setName("pauseLayer");  // for scripts
    addChild(pause, kPauseLayerZOrder, kPauseLayerTag);
}

// Looks the layer up by tag on each call, so it gives null until initPauseLayer has run, and
// callers must check.
TQLayer* PBase::getPauseLayer() const {
    return dynamic_cast<TQLayer*>(getChildByTag(kPauseLayerTag));
}

void PBase::resetControlPosition() {
    if (popupMenu) popupMenu->setPositionY(0);
    if (goldView) goldView->setPositionY(goldView->getSavedPosition().y);
}

// --- Clicks -----------------------------------------------------------------------------------------

void PBase::onButtonClick(eng::Ref* item) {
    auto* node = dynamic_cast<eng::Node*>(item);
    if (!node) return;
    TQUtils::playEffect("button");
    switch (node->getTag()) {
        case kMenuTag:
            // The menu has toggled itself already.
            moveMoreGameButton();
            if (popupMenu && popupMenu->isOpened()) {
                pauseGame();
            } else {
                resumeGame();
            }
            return;
        case kHomeTag:
            // The back key arrives here too: with the preview up it closes the preview, which the
            // player sees, rather than opening a dialog hidden beneath it.
            if (snapshotLayer && snapshotLayer->isShowing()) {
                snapshotLayer->hide(true);
            } else if (isTrainLocked()) {
                goHome();
            } else if (!returnDialog) {
                showReturnConfirmDialog();
            }
            return;
        case kCameraTag:
            if (TQUtils::canClick("stationCamera", kCameraInterval)) screenShot(nullptr);
            return;
        case kSnapshotCloseTag:
            onSnapshotClosed();
            return;
        case kPhotosTag:
            if (TQUtils::canClick("stationSavePhoto", kCameraInterval)) {
                TQUtils::saveLastScreenShotToSystemAlbum(kAlbumName, true, false);
            }
            return;
        case kEmailTag:
        case kSocialTag:
        case kMoreGamesTag:
            // They reach other people or leave the game: a grown-up passes the gate first.
            ZVForParent::show(this, kForParentZOrder, this, forparent_selector(PBase::onForParentPassed),
                              node->getTag(), "", 0);
            return;
        default:
            return;
    }
}

// Carries out the action the gate was opened for. Any new item that leaves the game needs its tag
// both here and in the gated cases of onButtonClick.
void PBase::onForParentPassed(int tag, const char*) {
    switch (tag) {
        case kEmailTag:
            shareByEmail();
            return;
        case kSocialTag:
            shareToSocialPage();
            return;
        case kMoreGamesTag:
            moreGameButtonOpen();
            return;
        default:
            return;
    }
}

// --- Pause ------------------------------------------------------------------------------------------

void PBase::pauseGame() {
    pauseLayerShow();
    setStationPaused(true);
}

void PBase::resumeGame() {
    pauseLayerHide();
    // A locked carriage stays still with the menu folded.
    if (!trainLockedLayer) setStationPaused(false);
}

// Pausing a node leaves its children running, so each node that moves has to be named here.
// Pausing the station itself also freezes its timers: a next customer due in 3 s, paused after 1
// s, comes 2 s after the resume.
void PBase::setStationPaused(bool paused) {
    m_stationPaused = paused;
    auto apply = [paused](eng::Node* node) {
        if (!node) return;
        if (paused) {
            node->pauseSchedulerAndActions();
        } else {
            node->resumeSchedulerAndActions();
        }
    };
    apply(this);
    // Customers are children of sceneJson as well and are reached again by the loop below, so a
    // repeated pause or resume must do no harm.
    for (Model* customer : siteModels) {
        if (!customer) continue;
        if (paused) {
            customer->pauseSchedulerAndActionsWithModel();
        } else {
            customer->resumeSchedulerAndActionsWithModel();
        }
        // The animal holds still too: its skeleton lies deeper than the layout's children.
        apply(customer->getSkeleton());
    }
    // The visible copies are the same at pause and resume, because a paused copy cannot finish its
    // pass and hide.
    apply(windowBg);
    // The copy waiting off screen has nothing running.
    if (windowBgNext && windowBgNext->isVisible()) apply(windowBgNext);
    if (!sceneJson) return;
    for (eng::Node* child : sceneJson->getChildren()) {
        apply(child);
        // The user object can be a node of its own outside the child list; the cast gives null for
        // anything else, which apply skips.
        apply(dynamic_cast<eng::Node*>(child->getUserObject()));
    }
}

// Under the pause layer the first frame draws the station from its nodes and captures the result;
// later frames draw that picture and then, live, the pause layer and whatever lies above it.
void PBase::visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) {
    const TQLayer* pause = getPauseLayer();
    const bool stillUnderPause = isVisible() && m_stationPaused && pause && pause->isVisible();
    // The photo is drawn into a target of its own, from the live nodes.
    if (!stillUnderPause || !renderer.isDrawingFrameTarget()) {
        // The picture is dropped as soon as a normal frame is drawn, so the next pause captures
        // afresh. Drawing the photo leaves it alone.
        if (renderer.isDrawingFrameTarget()) m_stillStation.release();
        TQLayer::visit(renderer, parentToWorld);
        return;
    }
    // visitBelow and visitFrom take the station's own transform already combined, since
    // TQLayer::visit is bypassed on this path.
    const eng::AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
    // A child added under the pause layer meanwhile (the daily bonus after the preview) shows too;
    // the gate and dialogs over it do not need a new copy.
    const auto& children = getChildren();
    // The picture is tied to the number of children below the pause layer, not to their looks. A
    // node changed in place there while paused keeps its old appearance until play resumes.
    const size_t childrenUnder =
        static_cast<size_t>(std::count_if(children.begin(), children.end(), [](const eng::Node* child) {
            return child->getZOrder() < kPauseLayerZOrder;
        }));
    if (m_stillStation.fits(renderer) && childrenUnder == m_stillChildCount) {
        m_stillStation.draw(renderer);
    } else {
        visitBelow(renderer, toWorld, kPauseLayerZOrder);
        m_stillStation.capture(renderer);
        m_stillChildCount = childrenUnder;
    }
    // Comes after the station in both branches, as the capture must not contain the pause layer.
    visitFrom(renderer, toWorld, kPauseLayerZOrder);
}

void PBase::pauseLayerShow() {
    if (TQLayer* pause = getPauseLayer()) pause->setVisible(true);
}

void PBase::pauseLayerHide() {
    if (TQLayer* pause = getPauseLayer()) pause->setVisible(false);
}

// The more-games item follows the column of vertical items down while the menu is open.
void PBase::moveMoreGameButton() {
    // Must run after the menu has toggled, since isOpened picks the direction.
    eng::Node* more = popupMenu ? popupMenu->getItemByTag(kMoreGamesTag) : nullptr;
    TQBase* item = TQBase::convertToTQBase(more);
    if (!item) return;
    // Starting from the saved place, not the current one, keeps quick toggles from adding up.
    eng::Vec2 to = item->getSavedPosition();
    if (popupMenu->isOpened()) {
        const float step = more->boundingBox().size.height + kMenuMargin;
        // With an item 80 high and two vertical items, the step is 90 and the item moves 180 down,
        // from 520 to 340.
        to.y -= step * static_cast<float>(popupMenu->getVerticalItemCount());
    }
    // A slide still under way would pull against the new one.
    more->stopAllActions();
    more->runAction(eng::EaseBackOut::create(eng::MoveTo::create(kMoreGamesSlide, to)));
}

void PBase::moreGameButtonOpen() {
    MarketingHooks::reportEvent("moreGames", std::to_string(getSceneNo()).c_str());
}

// --- Return home ------------------------------------------------------------------------------------

void PBase::showReturnConfirmDialog() {
    returnDialogJson = createCentredDialogJson(kReturnDialogFile);
    if (!returnDialogJson) return;
    for (const char* name : {"buttonYes", "buttonNo"}) {
        returnDialogJson->setSubNodeOnClick(name, this, callfuncND_selector(PBase::onYesNoDialogButtonClick),
                                            -1, kDialogButtonTouchPriority, true);
    }
    returnDialog = ZVModalDialog::create(returnDialogJson);
    if (!returnDialog) {
        returnDialogJson = nullptr;
        return;
    }
    addChild(returnDialog, kDialogZOrder);
    returnDialog->show(ZVModalDialogAnimationTypeBounce);
}

void PBase::onYesNoDialogButtonClick(eng::Node* node, void*) {
    // A second tap while the dialog closes ends here, because "No" has already cleared both
    // pointers.
    if (!returnDialogJson || !returnDialog) return;
    if (node == returnDialogJson->getSubNodeByKey("buttonYes")) {
        TQUtils::playEffect("button");
        // The dialog stays up during the fade; goHome itself ignores repeated taps.
        goHome();
        return;
    }
    if (node != returnDialogJson->getSubNodeByKey("buttonNo")) return;
    TQUtils::playEffect("close");
    returnDialog->close(true);
    // Forgotten at once, without waiting for the closing animation, so that the home button can
    // open a new dialog.
    returnDialog = nullptr;
    returnDialogJson = nullptr;
    // "No" means play on: an open menu folds, which resumes the station.
    if (popupMenu && popupMenu->isOpened()) popupMenu->closeMenu(true, false);
}

// --- Daily bonus ------------------------------------------------------------------------------------

void PBase::checkDailyBonus() {
    if (snapshotLayer && snapshotLayer->isShowing()) {
        m_dailyBonusWaiting = true;
        return;
    }
    DailyBonus::showItIfNeed(this, kDailyBonusZOrder);
}
