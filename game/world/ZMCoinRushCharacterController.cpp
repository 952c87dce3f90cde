/*
 * Steers a character sideways by device tilt and lets a swipe spin it. The character's Update
 * smooths the acceleration into targetX, eases currentX towards it and writes only the local x.
 * The spin controller follows the first touch; a long enough swipe sets SpinDirection and starts a
 * timer that turns the wrapper. Each finds the other on the same object at first use: the spin
 * controller asks whether input is disabled, the character whether a spin is running and which
 * way.
 */
#include "game/world/ZMCoinRushCharacterController.hpp"

#include <algorithm>
#include <cmath>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "framework/BRVTime.hpp"

// ----- ZMCoinRushCharacterController -----------------------------------------------------------

eng::GameObject* ZMCoinRushCharacterController::AddShapeTemplateAsChild(const std::string& shapeTemplate) {
    eng::Transform* parent = shapeParent.get();
    if (!parent) parent = &transform();
    eng::GameObject* go = eng::resources::instantiate(shapeTemplate);
    if (!go) return nullptr; // the engine logged the unknown template
    // Saved before the new parent is set and put back afterwards, so the shape sits at the
    // parent's origin with its template's own rotation.
    const glm::quat rotation = go->transform().localRotation;
    go->transform().SetParent(parent, false);
    go->transform().localPosition = glm::vec3(0.0f);
    go->transform().localRotation = rotation;
    rushShape = go->ref();
    return go;
}

ZMCoinRushCharacterSpinController* ZMCoinRushCharacterController::spinController() {
    if (!_spin)
        _spin =
            eng::Ref<ZMCoinRushCharacterSpinController>(GetComponent<ZMCoinRushCharacterSpinController>());
    return _spin.get();
}

void ZMCoinRushCharacterController::Start() {
    targetX = currentX = transform().localPosition.x;
    tiltSmoother = BRVNumberSmoother(10, 0.0f);
    inputDisabled = false;
}

void ZMCoinRushCharacterController::Update() {
    if (BRVTime::IsPaused) return;
    // Disabled input feeds zeros rather than skipping the smoother, so the character drifts back
    // to the centre instead of holding its last tilt.
    tiltSmoother.AddValue(inputDisabled ? 0.0f : eng::input::acceleration().x);
    // With xSensitivity 2 and xSize 3, a tilt of 0.4 after the dead zone gives 2.4, while 0.8
    // gives 4.8 and is held to 3.
    targetX =
        std::clamp(BRVMath::DeadzoneSmooth(tiltSmoother.SmoothedValue(), xDeadzone) * xSensitivity * xSize,
                   -xSize, xSize);
    const float s = std::max(1.0f, xSmoothing);
    currentX = BRVEase::Twease(currentX, targetX, s);
    ZMCoinRushCharacterSpinController* spin = spinController();
    // A second ease in the same frame brings the character to its target faster while it spins the
    // way it moves; a spin the other way gives no boost.
    if (spin && spin->IsSpinning() && spin->SpinDirection == MoveDirection())
        currentX = BRVEase::Twease(currentX, targetX, s);
    glm::vec3 p = transform().localPosition;
    p.x = currentX;
    transform().localPosition = p;
}

// ----- ZMCoinRushCharacterSpinController -------------------------------------------------------

ZMCoinRushCharacterController* ZMCoinRushCharacterSpinController::character() {
    if (!_character)
        _character = eng::Ref<ZMCoinRushCharacterController>(GetComponent<ZMCoinRushCharacterController>());
    return _character.get();
}

void ZMCoinRushCharacterSpinController::Awake() { SetEffectsEmitting(false); }

void ZMCoinRushCharacterSpinController::OnDestroy() {
    // The timer's callbacks capture this object, so they must not run once it is gone.
    if (animationTimer) animationTimer->Invalidate();
}

void ZMCoinRushCharacterSpinController::SetEffectsEmitting(bool on) {
    for (auto& r : spinEffects)
        if (eng::ParticleSystem* ps = r.get()) ps->emissionEnabled = on;
}

void ZMCoinRushCharacterSpinController::Update() {
    ZMCoinRushCharacterController* c = character();
    // Touches are ignored during a spin, so a swipe cannot restart it or change its direction
    // midway.
    if ((c && c->InputDisabled()) || IsSpinning() || eng::input::touchCount() == 0) return;
    const eng::input::Touch t = eng::input::getTouch(0);
    if (!touchDown) {
        // Only a touch seen at its beginning opens a swipe; a finger already down when a spin ends
        // has to lift and touch again.
        if (t.phase != eng::input::TouchPhase::Began) return;
        touchDown = true;
        touchDownX = t.position.x;
        SpinDirection = 0;
        return;
    }
    if (t.phase != eng::input::TouchPhase::Ended && t.phase != eng::input::TouchPhase::Canceled) return;
    touchDown = false;
    touchUpX = t.position.x;
    // Down minus up, so a swipe towards smaller x is positive: 300 to 100 gives 200 and direction
    // 1, 100 to 300 gives -200 and direction -1, if distance is no more than 200.
    const float d = touchDownX - touchUpX;
    if (std::fabs(d) >= distance) {
        SpinDirection = d >= 0.0f ? 1 : -1;
        Spin();
    } else {
        SpinDirection = 0;
    }
}

void ZMCoinRushCharacterSpinController::Spin() {
    SetEffectsEmitting(true);
    BRVTimer::Reuse(
        animationTimer, duration,
        [this](BRVTimer&) {
            // Sets the wrapper upright whatever angle the last tick left, and clearing the
            // direction lets the next swipe start afresh.
            if (eng::Transform* w = spinWrapper.get()) w->localRotation = glm::quat(1, 0, 0, 0);
            SetEffectsEmitting(false);
            SpinDirection = 0;
        },
        [this](BRVTimer& timer) {
            // The curve gives the share of a full turn: 0.25 with direction -1 is -90 degrees
            // about y.
            if (eng::Transform* w = spinWrapper.get())
                w->localRotation = eng::eulerToQuat(
                    {0.0f,
                     animationCurve.Evaluate(timer.Progress()) * 360.0f * static_cast<float>(SpinDirection),
                     0.0f});
        },
        std::nullopt, false, this);
}
