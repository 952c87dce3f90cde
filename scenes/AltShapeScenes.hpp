// Development scenes for the shape inputs and the small tracking behaviours that no game flow creates:
// "BallLoaderTest" lowers a shape onto the menu's platform as it is turned half a turn, next to a bounce
// cycle driven by its own stepping; "TrackingTest" holds the followers, the pulsing scale, the mover, the
// kill zone and the platform switch.
#pragma once

class QXBounceShapeController;

namespace altshape_scenes {

inline constexpr const char* kBallLoader = "BallLoaderTest";
inline constexpr const char* kTracking = "TrackingTest";

void RegisterDevelopmentScenes();

// The plain bounce cycle that the ball-loader scene steps each frame, or nullptr when it is not loaded.
QXBounceShapeController* SceneBounceController();

} // namespace altshape_scenes
