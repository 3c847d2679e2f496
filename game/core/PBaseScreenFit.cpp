// A station placed again after the screen fit changed under it.

#include "game/core/LearnTouchAreaLayer.h"
#include "game/core/PBase.h"
#include "uikit/ZVPopupMenu.h"
#include "uikit/ZVSnapshotLayer.h"

void PBase::onScreenFitChanged(eng::Ref*) {
    m_stillStation.release();  // the nodes under the pause layer move to the new fit
    if (sceneJson) placeSceneJson();
    if (windowBg) startLandscape();
    if (goldView) placeGoldView();
    // The menu's items keep their unfolded places, so a folded menu is built anew in the new
    // corner; an open one (the station paused behind it) stays until the next change.
    if (popupMenu && !popupMenu->isOpened()) {
        popupMenu->removeFromParent();
        popupMenu = nullptr;
        addPopupMenu();
    }
    // A photo on show keeps the menu hidden until it closes.
    if (snapshotLayer) {
        snapshotLayer->refit();
        if (popupMenu && snapshotLayer->isShowing()) popupMenu->setVisible(false);
    }
    resetControlPosition();
    // The mask window and the hand were placed in window space from the layout's nodes.
    if (m_learnStep > 0 && learnTouchArea && learnTouchArea->isVisible()) learnModeStep(m_learnStep);
}
