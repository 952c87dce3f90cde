// The scene table: every scene of the game with its builder, in build-index order.
#include "scenes/SceneTable.hpp"

#include "eng/scene.hpp"
#include "framework/AwaitedHooks.hpp"
#include "game/core/CoreAwaitedHooks.hpp"
#include "game/screens/ScreenClasses.hpp"
#include "game/screens/ScreenServices.hpp"
#include "game/world/WorldAwaitedHooks.hpp"
#include "scenes/GameScene.hpp"

namespace zumi {

void registerScenes() {
    RegisterScreenClasses(); // before any scene loads: the screen loader's records name these classes
    if (!eng::scene::isRegistered(game_scene::kName))
        eng::scene::registerScene(game_scene::kName, game_scene::Build);
    RegisterCoreAwaitedHooks();
    RegisterWorldAwaitedHooks();
    ScreenServices::RegisterAwaitedHooks();
    AwaitedHooks::LogUnsetOnce(); // the start-up names every call still waiting for its owner, once
}

std::string firstScene() { return game_scene::kName; }

} // namespace zumi
