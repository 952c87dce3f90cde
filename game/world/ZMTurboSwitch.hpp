// The turbo lever on the menu's island: a tap on it (a touch that comes down on it and ends on it) swings
// the handle over, and once the handle arrives turbo mode goes on or off. It answers only while the menu
// camera faces it and no modal is up; a glow grows while it is touched. Depends on: ZMTurboManager,
// BRVTimer, BRVEase, BRVModal, the screens by name, the screen touch press, eng core/physics/particles.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/physics.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ReferenceCensus.hpp"

class ZMTurboSwitch : public eng::Behaviour, public ReferenceCensus {
  public:
    // Set on the scene object.
    eng::Ref<eng::Transform> switchHandle; // turned about its local x axis
    eng::ObjectRef switchActiveHighlight;  // the glow shown while the lever is touched
    int physicsLayer = eng::kDefaultRaycastLayers;
    eng::Ref<eng::Transform> camSpin; // turns the menu camera about the island
    eng::Ref<eng::ParticleSystem> sparkBurstSystem;

    static constexpr float camSpinCenterAngle = 180.0f;
    static constexpr float camSpinAngleSpread = 65.0f;
    static constexpr float handleOffAngle = 55.0f;
    static constexpr float handleOnAngle = 215.0f;
    static inline const glm::vec3 kGlowSmall{5.8f, 10.1f, 1.0f};
    static inline const glm::vec3 kGlowLarge{7.7f, 13.4f, 1.0f};

    bool isSwitchEnabled = false;
    bool isAnimating = false;
    bool touchDown = false;
    BRVTimerPtr switchAnimationTimer;
    BRVTimerPtr switchHighlightTimer;
    eng::Ref<eng::Transform> switchActiveHighlightTransform;

    // Whether the lever answers: no modal up, and the camera within 65 degrees of facing it.
    bool IsSwitchVisible() const;
    // Whether a ray through the screen point (pixels) meets a collider tagged "TurboSwitch".
    bool ScreenPositionInBounds(glm::vec2 screenPosition) const;
    // Swings the handle to the asked position; turbo follows when the handle arrives.
    void SetSwitchEnabled(bool enabled);
    // A completed tap.
    void ToggleSwitch() { SetSwitchEnabled(!isSwitchEnabled); }
    void SetInputDown(bool down);
    void OnInputDown();
    void OnInputUp();
    // Raises the deactivation as the end of the off swing does.
    void OnSwitchDisabledComplete();
    void EnableHighlight();
    void DisableHighlight();

    void UnsetReferences(std::vector<std::string>& out) const override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SetHandleAngle(float angle);
    void SetGlowScale(const glm::vec3& s);
    void SetGlowActive(bool on);
};
