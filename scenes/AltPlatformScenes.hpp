// Development scenes for the platform inputs that the game itself does not use, each on a platform built
// as the game builds its own: `PlatformMomentumTest` (a drag turns the platform and a release lets it
// coast), `PlatformControlTest` (a touch state machine reporting to a small target that turns the
// platform by the sideways drag) and `PlatformSpinThrowTest` (the spin-throw input in place of the live
// one, logging to the device log). Depends on: the game scene's builders, the platform inputs.
#pragma once

#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "game/core/IPlatformInputController.hpp"

class QXPlatform;

namespace alt_platform_scenes {

inline constexpr const char* kMomentum = "PlatformMomentumTest";
inline constexpr const char* kControl = "PlatformControlTest";
inline constexpr const char* kSpinThrow = "PlatformSpinThrowTest";

// The target the control scene gives QXPlatformControl: a drag of half a screen width turns the platform
// a quarter turn from where the press found it, in 4.5-degree steps; the release leaves it there.
class PlatformControlTarget : public eng::Behaviour, public IPlatformInputController {
  public:
    eng::Ref<QXPlatform> platform;
    float downAngle = 0.0f;
    int downCount = 0, upCount = 0, dragCount = 0;
    float lastDistance = 0.0f;

    void SetInputDisabled(bool isInputDisabled) override;
    void OnInputDown() override;
    void OnInputUp() override;
    void DragSideways(float distance) override;
};

void BuildMomentum(eng::Scene& scene);
void BuildControl(eng::Scene& scene);
void BuildSpinThrow(eng::Scene& scene);
// Registers the development scenes that are not registered yet.
void RegisterDevelopmentScenes();

} // namespace alt_platform_scenes
