// Development scenes of the test harnesses and early prototypes, one harness a scene: the spinning and
// the swipe-turned platform, the spin-input target game, the pushed body, the lava-hole shader fed by a
// turning platform, the boiling lava surface, the pooled coin, the vertex pickers on a liquid surface
// and on an anchored grid, the quick-play carrier, the share and screen tests with their buttons (and
// the example screen the screen test loads), the application-event log and the game-service test.
// Depends on: eng scene, the test and prototype components of diagnostics/.
#pragma once

#include "eng/scene.hpp"

namespace prototype_test_scenes {

inline constexpr const char* kPlatformTest = "PlatformTest";
inline constexpr const char* kSwipePlatformTest = "SwipePlatformTest";
inline constexpr const char* kPlatformInputTest = "PlatformInputTest";
inline constexpr const char* kPhysicsTest = "PhysicsTest";
inline constexpr const char* kLavaHoleTest = "LavaHoleTest";
inline constexpr const char* kLavaTest = "LavaTest";
inline constexpr const char* kTemplatePoolTest = "TemplatePoolTest";
inline constexpr const char* kVertMapTest = "VertMapTest";
inline constexpr const char* kVertAnchorMapTest = "VertAnchorMapTest";
inline constexpr const char* kQuickPlayTest = "QuickPlayTest";
inline constexpr const char* kShareTest = "ShareTest";
inline constexpr const char* kScreenTest = "ScreenTest";
inline constexpr const char* kScreenLoaderTest = "ScreenLoaderTest";
inline constexpr const char* kNotificationTest = "NotificationTest";
inline constexpr const char* kGCTest = "GCTest";
// The screen scene the screen test loads.
inline constexpr const char* kExampleScreen = "ExampleScreen";

// The objects the tests reach.
inline constexpr const char* kPlatformObject = "TestPlatform";
inline constexpr const char* kTargetLabel = "TargetLabel";
inline constexpr const char* kLavaHoleObject = "LavaHoleSurface";
inline constexpr const char* kRevealButton = "Reveal";
inline constexpr const char* kShareButton = "Share";
inline constexpr const char* kShareImageName = "ShareTestImage";
inline constexpr const char* kExampleScreenLabel = "ExampleLabel";

// Far from the island, so the menu's camera does not see them; each scene has a camera of its own.
inline constexpr float kPlaceX = -800.0f;

// Registers the development scenes that are not registered yet.
void RegisterDevelopmentScenes();
// Registers the example screen's scene (a screen scene, loaded by the screen test; not a development
// scene of its own).
void Register();

} // namespace prototype_test_scenes
