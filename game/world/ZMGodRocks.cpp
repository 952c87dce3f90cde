/*
 * Moves the rocks a step each Update towards the height that isEnabled selects. The god mode
 * events only change that flag and re-read the current height, so the motion continues from
 * wherever the rocks are, while a reset skips it and places them down directly.
 */
#include "game/world/ZMGodRocks.hpp"

#include <algorithm>

#include "eng/time.hpp"
#include "game/core/QXGameManager.hpp"

void ZMGodRocks::Awake() {
    eng::Ref<ZMGodRocks> self(this);
    onListener_ = eng::subscribe(QXGameManager::OnGodModeEnabled, [self] {
        if (auto* r = self.get()) r->OnGodEnable();
    });
    offListener_ = eng::subscribe(QXGameManager::OnGodModeDisabled, [self] {
        if (auto* r = self.get()) r->OnGodDisable();
    });
    isEnabled = false;
    currentY = disabledY;
    SetLocalY(currentY);
}

void ZMGodRocks::OnDestroy() {
    onListener_.reset();
    offListener_.reset();
}

float ZMGodRocks::GameSpeedModifier() const {
    // The floor of 1 keeps slow games at base speed: game speed 2 gives max(0.8, 1) = 1, and 5
    // gives 2.
    return std::max(QXGameManager::GameSpeed() * gameSpeedModifier, 1.0f);
}

void ZMGodRocks::SetLocalY(float y) {
    glm::vec3 p = transform().localPosition;
    p.y = y;
    transform().localPosition = p;
}

void ZMGodRocks::OnGodEnable() {
    isEnabled = true;
    timeEnabled = eng::time::time();
    currentY = transform().localPosition.y;
}

void ZMGodRocks::OnGodDisable() {
    isEnabled = false;
    currentY = transform().localPosition.y;
}

void ZMGodRocks::Update() {
    const float target = isEnabled ? enabledY : disabledY;
    const float speed = isEnabled ? riseSpeed : fallSpeed;
    const float step = speed * eng::time::deltaTime() * GameSpeedModifier();
    // The clamp prevents overshoot on a long frame: falling from -11.9 by a step of 1 gives
    // max(-12.9, -12) = -12. At the target, the second branch leaves the height unchanged.
    if (currentY < target)
        currentY = std::min(currentY + step, target);
    else
        currentY = std::max(currentY - step, target);
    SetLocalY(currentY);
}

void ZMGodRocks::_Reset() {
    isEnabled = false;
    currentY = disabledY;
    SetLocalY(currentY);
}

void ZMGodRocks::Reset() {
    if (Exists())
        if (ZMGodRocks* r = Instance()) r->_Reset();
}
