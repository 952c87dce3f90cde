// The coin-rush scene's course: the character, carrying the rush shape of the player's colour, rises
// into view 1 s after the scene starts, can move until 6.5 s, then rises out behind a cloud layer and
// the game enters the moon (MoonReached). The scene's two background layers copy the game's sky.
// ZMCoinRushShapeManager picks the rush shape of a colour. Depends on: Singleton, BRVTimer, BRVEase,
// QXBackground, ZMCoinRushCharacterController, ZMGameStateManager, the game manager's ball, ZMHat.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "eng/animation.hpp"
#include "eng/render.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/Singleton.hpp"
#include "game/core/QXMatchType.hpp"

class QXBackground;
class QXShape;
class ZMHat;
class ZMCoinRushCharacterController;

// The four rush-shape templates (paths), by colour.
class ZMCoinRushShapeManager : public eng::Behaviour {
  public:
    ZMCoinRushShapeManager() { setWantsUpdate(false); }
    std::string Square, Circle, Hexagon, Triangle;
    // Yellow: Triangle, Green: Circle, Blue: Hexagon, any other: Square.
    const std::string& GetShapeWithType(QXMatchType type) const;
    const std::string& GetShapeWithShape(const QXShape& shape) const;
};

// A rush shape: puts on its hat and shows it when created.
class ZMRushShape : public eng::Behaviour {
  public:
    ZMRushShape() { setWantsUpdate(false); }
    eng::Ref<ZMHat> hat;
    void Awake() override;
};

class ZMCoinRushSceneManager : public Singleton<ZMCoinRushSceneManager> {
  public:
    ZMCoinRushSceneManager() { setWantsUpdate(false); }
    eng::Ref<ZMCoinRushCharacterController> characterController;
    eng::Ref<eng::Transform> exitClouds;
    eng::AnimationCurve enterCurve, exitCurve; // progress over 0..1
    float enterDistance = 10.0f, enterDuration = 1.0f;
    float exitDistance = 10.0f, exitDuration = 1.0f;
    eng::Ref<eng::Transform> characterTransform;
    glm::vec3 activeCharacterPosition{0.0f}, onEnterCharacterPosition{0.0f}, onExitCharacterPosition{0.0f};
    eng::Ref<eng::render::MeshFilter> mainBackground, transitionBackground;
    QXMatchType testType = QXMatchType::Yellow;
    BRVTimerPtr enterTimer, exitTimer;

    // The character rises into place over enterDuration, then may move.
    void TriggerOnEnter();
    // Input off; the character rises out while the clouds come down; then MoonReached.
    void TriggerOnExit();
    // The main layer takes the sky's gradient; the transition layer its second colour and the sky light.
    void SetBackgroundColors(const QXBackground& background);
    ZMCoinRushShapeManager* shapeManager();

    void Awake() override;
    void OnDestroy() override;
    const eng::MessageTable& messageTable() const override;

  private:
    void PlaceCharacter(const glm::vec3& p);
    eng::Ref<ZMCoinRushShapeManager> _shapeManager;
};
