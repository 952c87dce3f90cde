// The scene table. Until the game's own scenes exist, a run starts in an empty scene.
#include "scenes/SceneTable.hpp"

#include "eng/scene.hpp"

namespace zumi {

void registerScenes() {
    eng::scene::registerScene("Game", [](eng::Scene&) {});
}

std::string firstScene() { return "Game"; }

} // namespace zumi
