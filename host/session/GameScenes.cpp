/*
 * Fills the scene registry by pairing names with the static functions that make the scenes. It
 * passes function addresses, so no scene is built here. GameSession::start calls this before it
 * looks up the configured start scene, and a name missing from the registry makes that start fail.
 */
#include "host/session/GameScenes.h"

#include "app/PlaceholderScene.h"
#include "app/SceneRegistry.h"
#include "app/Splash.h"
#include "framework/draw/sample/TQPaintingScreen.h"
#include "game/home/StoreShowcase.h"
#include "game/home/Welcome.h"
#include "game/stations/P001.h"
#include "game/stations/P002.h"
#include "game/stations/P003.h"
#include "game/stations/P004.h"
#include "game/stations/P005.h"
#include "game/stations/P006.h"
#include "game/stations/P007.h"
#include "game/stations/P008.h"
#include "game/stations/P009.h"

namespace host {

// The stations are registered under literal names, the others mostly through a constant of their
// class. A start scene is looked up by this text, so a renamed literal also changes what a run has
// to ask for.
void registerGameScenes() {
    SceneRegistry::registerScene("Splash", &Splash::scene);
    SceneRegistry::registerScene(PlaceholderScene::kName, &PlaceholderScene::scene);
    SceneRegistry::registerScene(Welcome::kSceneName, &Welcome::scene);
    SceneRegistry::registerScene("P001", &P001::scene);
    SceneRegistry::registerScene("P002", &P002::scene);
    SceneRegistry::registerScene("P003", &P003::scene);
    SceneRegistry::registerScene("P004", &P004::scene);
    SceneRegistry::registerScene("P005", &P005::scene);
    SceneRegistry::registerScene("P006", &P006::scene);
    SceneRegistry::registerScene("P007", &P007::scene);
    SceneRegistry::registerScene("P008", &P008::scene);
    SceneRegistry::registerScene("P009", &P009::scene);
    SceneRegistry::registerScene(StoreShowcase::kSceneName, &StoreShowcase::scene);
    SceneRegistry::registerScene(TQPaintingScreen::kSceneName, &TQPaintingScreen::scene);
    // The other stations join once they exist.
}

}  // namespace host
