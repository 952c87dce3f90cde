#include "DevelopmentScene.hpp"

#include <memory>

#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "framework/ZMGameStateManager.hpp"

namespace development_scene {

eng::Subscription OpenAtMenu(const std::string& scene) {
    auto opened = std::make_shared<bool>(false);
    return eng::subscribe(ZMGameStateManager::OnGameStateChange, [scene, opened](ZMGameState state) {
        if (state != ZMGameState::Menu || *opened) return;
        *opened = true;
        eng::log::info("development scene " + scene + " opens over the menu");
        // Inside a frame the engine applies the load at the start of the next one.
        if (!eng::scene::load(scene, eng::scene::LoadMode::Additive))
            eng::log::error("development scene " + scene + " could not be opened");
    });
}

} // namespace development_scene
