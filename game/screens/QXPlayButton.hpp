// The 3D Play button standing in the world: a press of the mouse or a finger on it sinks it, and it
// rises back when released (the mouse over it, or the last finger lifted anywhere). Depends on: the
// screen touch press, eng core/input/physics/tween.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/tween.hpp"

class QXPlayButton : public eng::Behaviour {
  public:
    int buttonCollideLayer = eng::kDefaultRaycastLayers;
    glm::vec3 pushDownAmount{0.0f, -0.7f, 0.0f};
    float buttonMoveDuration = 0.3f;
    glm::vec3 startPosition{0.0f};
    bool mouseDown = false, touchDown = false, disabled = false;

    // Stops every reaction to input; the button stays where it is.
    void Disable();
    void OnPress() {}
    // Called by name when the release movement ends.
    void TriggerReleaseComplete() {}
    glm::vec3 GetPressedPosition() const { return startPosition + glm::vec3(0.0f, -2.0f, 0.0f); }
    // When the value differs from the variable: presses or releases, and stores it.
    void SetInputDown(bool isInputDown, bool& inputVariable);
    // Whether a ray from the main camera through the screen point meets a collider on the button's layers.
    bool ScreenPositionHits(glm::vec2 screenPosition) const;
    void Press();
    void Release();

    void Start() override;
    void Update() override;
    const eng::MessageTable& messageTable() const override;

  private:
    eng::tween::TweenHandle move_;
    void MoveTo(const glm::vec3& to, bool release);
};
