// The development scene of the score ribbons, which no game flow feeds: a ribbon manager with three
// entries bound in the scene and set up when the scene starts, a score that counts up on its own and
// reports its distance to the current target, a ball that bobs (or follows the finger) in a world of
// its own and whose cutter body, on the cutting layer, follows it into the ribbon's view, and confetti
// when a cut ribbon is replaced. Depends on: eng scene, the ribbons of render/ and game/screens/.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"

class ZMRibbonManager;

namespace ribbon_scenes {

inline constexpr const char* kRibbonsTest = "RibbonsTest";
// The templates: a ribbon, and one body of its chain.
inline constexpr const char* kRibbonTemplate = "Ribbons/Ribbon";
inline constexpr const char* kPieceTemplate = "Ribbons/BannerPiece";
// The objects of the development scene.
inline constexpr const char* kManager = "RibbonManager";
inline constexpr const char* kDriver = "RibbonDriver";
inline constexpr const char* kBall = "RibbonBall";
inline constexpr const char* kCutter = "RibbonCutter";
inline constexpr const char* kRenderCamera = "RibbonRenderCamera";
inline constexpr const char* kRibbonCamera = "RibbonsCamera";
inline constexpr float kPlaceX = -900.0f; // far from the game's own world

// The scene's bindings of the manager: Setup when the scene starts; a score that gains a point every
// `pointInterval` seconds and reports how far the current target is; once the current ribbon is cut,
// after `cutDelay` seconds, the cut is reported (confetti and the next ribbon) and the count goes on.
class RibbonDriver : public eng::Behaviour {
  public:
    eng::Ref<ZMRibbonManager> manager;
    float pointInterval = 0.25f;
    float cutDelay = 1.0f;
    int score = 0;
    bool counting = true;

    void Start() override;
    void Update() override;

  private:
    float pointTimer_ = 0.0f;
    float cutTimer_ = -1.0f;
};

// The ball the cutter follows: it bobs up and down in its own world, seen by `view`, and follows the
// first finger while one is down.
class RibbonBall : public eng::Behaviour {
  public:
    eng::Ref<eng::render::Camera> view;
    glm::vec3 restPosition{0.0f}; // local; the bob rises `bobHeight` above it
    float bobHeight = 6.0f;
    float bobPeriod = 3.0f; // seconds
    void Update() override;

  private:
    float time_ = 0.0f;
};

// The layer of the chain bodies (which never touch each other) and the cutting layer.
int RibbonLayer();
int RibbonCutLayer();
// Registers both templates; a ribbon shows `texture` (the one its text camera draws into; none: plain).
void RegisterRibbonTemplates(std::shared_ptr<eng::render::Texture> texture = nullptr);
void BuildRibbonsTest(eng::Scene& scene);
// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace ribbon_scenes
