/*
 * Adds one object that checks each frame whether a scored game runs without the autoplay override
 * and then switches it on. The check reads the manager's own flag, so a flag cleared by a restart
 * is noticed without any state kept here.
 */
#include "scenes/AutoPlayScenes.hpp"

#include "eng/log.hpp"
#include "framework/ZMGameState.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorialManager.hpp"

namespace autoplay_scenes {

void AutoPlayOverrideSwitch::Update() {
    if (!QXGameManager::Exists() || QXGameManager::IsAutoPlayOverride()) return;
    QXGameManager* m = QXGameManager::Instance();
    if (m->gameState != ZMGameState::Game || ZMTutorialManager::IsTutorialRunning()) return;
    // This flips the flag, so it relies on the early return above; without that, the next frame
    // would switch the override off again.
    QXGameManager::ToggleAutoPlayOverride();
    ++switchedOn;
    eng::log::info("AutoPlayOverrideSwitch - autoplay override on: the platform plays this game by itself");
}

void BuildAutoPlayOverride(eng::Scene&) {
    eng::GameObject::Create("AutoPlayOverride")->AddComponent<AutoPlayOverrideSwitch>();
}

void RegisterDevelopmentScenes() {
    if (!eng::scene::isRegistered(kAutoPlayOverride))
        eng::scene::registerScene(kAutoPlayOverride, BuildAutoPlayOverride);
}

} // namespace autoplay_scenes
