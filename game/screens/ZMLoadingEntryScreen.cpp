/*
 * Waits kDelay in a routine, then loads kLoadingScene in Single mode, which replaces the current
 * scene.
 */
#include "game/screens/ZMLoadingEntryScreen.hpp"

#include "eng/scene.hpp"

void ZMLoadingEntryScreen::Start() { eng::startRoutine(*this, LoadLoadingScene(), "LoadLoadingScene"); }

eng::Routine ZMLoadingEntryScreen::LoadLoadingScene() {
    co_await eng::seconds(kDelay);
    eng::scene::load(kLoadingScene, eng::scene::LoadMode::Single);
}
