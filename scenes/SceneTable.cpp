// The scene table: every scene of the game with its builder, in build-index order.
#include "scenes/SceneTable.hpp"

#include "eng/scene.hpp"
#include "game/screens/ScreenClasses.hpp"
#include "scenes/GameScene.hpp"

namespace zumi {

void registerScenes() {
    RegisterScreenClasses();   // before any scene loads: the screen loader's records name these classes
    if (eng::scene::isRegistered(game_scene::kName)) return;
    eng::scene::registerScene(game_scene::kName, game_scene::Build);
}

std::string firstScene() { return game_scene::kName; }

} // namespace zumi
