/*
 * Polls the touch count once per frame; two fingers are enough.
 */
#include "diagnostics/DebugSceneChanger.hpp"

#include "eng/input.hpp"
#include "eng/scene.hpp"

void DebugSceneChanger::Update() {
    if (eng::input::touchCount() > 1) eng::scene::load(levelId);
}
