/*
 * Builds three scenes that each put a different input component on a platform created without its
 * live one, and registers them by name. A shared helper reuses a lava already in the loaded scenes
 * or builds one, then returns the platform to which the builder adds its input. In the control
 * scene the input reports to a target on the same object, which remembers the platform's angle at
 * the press and turns later drag distances into angles from there.
 */
#include "scenes/AltPlatformScenes.hpp"

#include "diagnostics/DeviceLogWriter.hpp"
#include "eng/log.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/PlatformWheelMomentumSpinThrow.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformControl.hpp"
#include "game/core/QXPlatformControllerMomentum.hpp"
#include "render/QXLiquid.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/SceneParts.hpp"

namespace alt_platform_scenes {
namespace {

// A platform as the game builds it, without its live spin input. Over the game scene it splashes the
// game's lava; alone it brings a lava ground of its own.
QXPlatform* platformWithoutLiveInput(const char* name) {
    auto* root = scene_parts::make(name);
    QXLiquid* lava = eng::FindObjectOfType<QXLiquid>();
    if (!lava) lava = game_scene::BuildGround(&root->transform());
    return game_scene::BuildPlatform(&root->transform(), lava, false);
}

} // namespace

void PlatformControlTarget::SetInputDisabled(bool isInputDisabled) {
    if (QXPlatform* p = platform.get()) p->SetInputDisabled(isInputDisabled);
}

void PlatformControlTarget::OnInputDown() {
    ++downCount;
    // The whole drag is measured from this angle, so a repeated distance asks for the same angle
    // again instead of adding to the last one.
    if (QXPlatform* p = platform.get()) downAngle = p->Angle();
}

void PlatformControlTarget::OnInputUp() { ++upCount; }

void PlatformControlTarget::DragSideways(float distance) {
    ++dragCount;
    lastDistance = distance;
    QXPlatform* p = platform.get();
    // A press at 30 degrees and a distance of 0.5 ask for 30 + 0.5 * 90 = 75. With input disabled
    // the platform stays put, but the count and distance above are still recorded.
    if (p && !p->IsInputDisabled()) p->SetPlatformAngle(downAngle + distance * 90.0f, true);
}

void BuildMomentum(eng::Scene&) {
    QXPlatform* platform = platformWithoutLiveInput("MomentumPlatform");
    platform->gameObject().AddComponent<QXPlatformControllerMomentum>();
}

void BuildControl(eng::Scene&) {
    QXPlatform* platform = platformWithoutLiveInput("ControlPlatform");
    auto* target = platform->gameObject().AddComponent<PlatformControlTarget>();
    target->platform = eng::Ref<QXPlatform>(platform);
    auto* control = platform->gameObject().AddComponent<QXPlatformControl>();
    control->target = eng::Ref<eng::Component>(target);
}

void BuildSpinThrow(eng::Scene&) {
    QXPlatform* platform = platformWithoutLiveInput("SpinThrowPlatform");
    auto* writer = platform->gameObject().AddComponent<DeviceLogWriter>();
    auto* input = platform->gameObject().AddComponent<PlatformWheelMomentumSpinThrow>();
    input->deviceLog = eng::Ref<eng::Component>(writer);
}

void RegisterDevelopmentScenes() {
    if (!eng::scene::isRegistered(kMomentum)) eng::scene::registerScene(kMomentum, BuildMomentum);
    if (!eng::scene::isRegistered(kControl)) eng::scene::registerScene(kControl, BuildControl);
    if (!eng::scene::isRegistered(kSpinThrow)) eng::scene::registerScene(kSpinThrow, BuildSpinThrow);
}

} // namespace alt_platform_scenes
