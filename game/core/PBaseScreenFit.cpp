// A station placed again after the screen fit changed under it.

#include "game/core/LearnTouchAreaLayer.h"
#include "game/core/PBase.h"

void PBase::onScreenFitChanged(eng::Ref*) {
    if (sceneJson) placeSceneJson();
    if (windowBg) startLandscape();
    if (goldView) placeGoldView();
    resetControlPosition();
    // The mask window and the hand were placed in window space from the layout's nodes.
    if (m_learnStep > 0 && learnTouchArea && learnTouchArea->isVisible()) learnModeStep(m_learnStep);
}
