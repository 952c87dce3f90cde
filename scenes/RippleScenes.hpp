// The development scene of the lava ripple surface: a lava plane that heaves under random strikes on a
// timer (as the lava pool's boil loop will strike it) and under a press, seen by a camera of its own;
// beside it a small flat-shaded grid whose grid-point anchors (scene objects) lift its vertices in a
// travelling wave; behind them the two ripple prototypes: a trembling disc and an integer ripple grid.
// Depends on: eng scene, the ripple surface of game/core, the anchor map of render/.
#pragma once

#include <memory>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "eng/scene.hpp"
#include "render/VertAnchorMap.hpp"

class QVLiquid;

namespace ripple_scenes {

inline constexpr const char* kLavaRipple = "LavaRippleTest";
inline constexpr const char* kLavaObject = "LavaRipple";
inline constexpr const char* kAnchorGridObject = "LavaRippleAnchors";
inline constexpr const char* kCircleObject = "LavaRippleCircle";
inline constexpr const char* kCopyObject = "LavaRippleCopy";
inline constexpr const char* kCameraObject = "LavaRippleCamera";
// Far from the game's own world, so the menu's camera does not see it.
inline constexpr float kPlaceX = 800.0f;
inline constexpr float kLavaSize = 10.0f;
// The lava grid: 32 cells a row, so that the boil loop's cells 0 .. 30 and the ray-cast splash's 0 .. 31
// all land unclamped.
inline constexpr int kLavaRes = 32;

// Strikes the lava the way its boil loop does: a random cell 0 .. 30 every `interval` seconds of game
// time; a press on the plane splashes under the pointer through the surface's ray-cast splash.
class LavaRippleBoil : public eng::Behaviour {
  public:
    eng::Ref<QVLiquid> liquid;
    // The camera a press is seen through (none: the main camera).
    eng::Ref<eng::render::Camera> view;
    float interval = 0.25f;
    float power = 0.6f;
    float pressPower = 1.0f;
    int strikes = 0;
    int presses = 0;

    void Start() override;
    void Update() override;

  private:
    eng::Routine Boil();
    void PressSplash(glm::vec2 screenPoint);
};

// Lifts the anchors of its object's grid mesh in a wave and writes them back into the mesh each frame.
class LavaRippleAnchorWave : public eng::Behaviour {
  public:
    int width = 4;
    int height = 4;
    float amplitude = 0.15f;
    float speed = 3.0f;
    std::unique_ptr<VertAnchorMap> vertMap;

    void Start() override;
    void Update() override;
};

void BuildLavaRipple(eng::Scene& scene);
// Registers the development scenes that are not registered yet.
void RegisterDevelopmentScenes();

} // namespace ripple_scenes
