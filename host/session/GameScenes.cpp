#include "host/session/GameScenes.h"

#include "app/PlaceholderScene.h"
#include "app/SceneRegistry.h"
#include "app/Splash.h"
#include "game/stations/P001.h"

namespace host {

void registerGameScenes() {
    SceneRegistry::registerScene("Splash", &Splash::scene);
    SceneRegistry::registerScene(PlaceholderScene::kName, &PlaceholderScene::scene);
    SceneRegistry::registerScene("P001", &P001::scene);
    // The home scene ("Welcome") and the stations "P002" ... "P009" join once they exist.
}

}  // namespace host
