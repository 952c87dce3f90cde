// Turns its object about the vertical axis by horizontal dragging (mouse or first touch), glides on
// after release and, after a while without input, spins slowly by itself. The island menu's camera spin
// uses it. Depends on: eng core/input/time, ZMGameStateManager, BRVModal.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "eng/core.hpp"
#include "eng/events.hpp"

class BRVPanableRotator : public eng::Behaviour {
  public:
    // Puts the rotation kept across scene loads back to identity (tests, between runs).
    static void ResetStatics() { previousRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

    bool useMomentum = true;          // nothing reads it
    float rotationSpeed = 10.0f;      // degrees a second of the automatic spin
    float rotationDragSpeed = 180.0f; // degrees for a drag across the whole screen width
    float autoSpinTimer = 2.0f;       // idle seconds before the automatic spin starts
    float autoSpinStartTime = -999.0f;
    float autoSpinSpeed = 1.0f; // ramp factor of the automatic spin, 0..1
    bool autoSpin = false;
    float angularDrag = 0.5f; // glide factor per frame after release
    bool mouseDown = false;
    bool touchDown = false;
    float inputDownX = 0.5f;   // fraction of the screen width where the press began
    float inputActiveX = 0.5f; // fraction of the screen width of the press now
    float inputDownAngle = 0.0f;
    float previousAngle = 0.0f;
    float momentumCounter = 0.0f; // degrees a frame
    float momentumDegrade = 0.9f; // glide factor per frame while pressed

    // The rotation kept across scene loads (stored when a game begins).
    static inline glm::quat previousRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // The yaw of the local rotation, 0..360; setting it leaves no pitch and no roll.
    float Angle() const;
    void Angle(float degrees);
    // A press is being followed and no modal dialog is shown.
    bool InputDown() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Press();
    void Drag();
    void Release();
    void Spin();
    void StartPress();
    eng::Subscription listener_;
};
