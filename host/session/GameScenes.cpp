#include "host/session/GameScenes.h"

#include "app/PlaceholderScene.h"
#include "app/SceneRegistry.h"
#include "app/Splash.h"

namespace host {

void registerGameScenes() {
    SceneRegistry::registerScene("Splash", &Splash::scene);
    SceneRegistry::registerScene(PlaceholderScene::kName, &PlaceholderScene::scene);
    // The home scene registers as "Welcome" and the stations as "P001" ... "P009" once they exist.
}

}  // namespace host
