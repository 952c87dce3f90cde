// The scene table: every scene of the game with its builder, in build-index order.
#include "scenes/SceneTable.hpp"

#include "eng/scene.hpp"
#include "scenes/GameScene.hpp"

namespace zumi {

void registerScenes() {
    if (eng::scene::isRegistered(game_scene::kName)) return;
    eng::scene::registerScene(game_scene::kName, game_scene::Build);
}

std::string firstScene() { return game_scene::kName; }

} // namespace zumi
