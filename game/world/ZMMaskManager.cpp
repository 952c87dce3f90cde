/*
 * Decides when the next mask comes, by counting bounces once a shape has been lost. The state is
 * static and driven by events: a change in the shape count starts the countdown, bounces run it
 * down, and at zero the mask is summoned. While IsActive is set no bounce counts; the end of the
 * mask's use clears it and looks at the shape count again. The instance holds the subscriptions
 * and the warning lights.
 */
#include "game/world/ZMMaskManager.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "framework/TemplateManager.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskCountdownEffect.hpp"
#include "game/world/ZMMovingCollectable.hpp"

void ZMMaskManager::Reset() {
    IsEquipped = false;
    IsActive = false;
    CountdownActive = false;
    // Below zero means that no number has been drawn yet; StartSpawnCountdown replaces such a
    // value.
    Countdown = -1;
    SummonCount = 0;
}

void ZMMaskManager::Awake() {
    shapeCountChanged_ = eng::subscribe(OnShapeCountChangedEvent, [] { OnShapeCountChanged(); });
    coreCalls_.push_back(eng::subscribe(OnResetEvent, [] { Reset(); }));
    coreCalls_.push_back(eng::subscribe(OnShapeBounceEvent, [] { OnShapeBounce(); }));
    coreCalls_.push_back(eng::subscribe(OnMaskEquippedEvent, [] { OnMaskEquipped(); }));
    coreCalls_.push_back(eng::subscribe(OnMaskCompleteEvent, [] { OnMaskComplete(); }));
}

void ZMMaskManager::OnDestroy() {
    shapeCountChanged_.reset();
    coreCalls_.clear();
}

void ZMMaskManager::OnShapeCountChanged() {
    // Without a ball the count stays at four, so no countdown starts.
    int alive = 4;
    if (QXBounceShape* ball = QXGameManager::Ball()) alive = ball->AliveShapeCount();
    if (alive <= 3 && !IsActive) {
        eng::log::info(fmt::format(
            "Start mask spanwing countdown if IsActive == false - IsActive: {0}, && CountdownActive:{1}",
            IsActive ? "True" : "False", CountdownActive ? "True" : "False"));
        StartSpawnCountdown();
    }
}

void ZMMaskManager::StartSpawnCountdown() {
    // Each completed mask adds the increment once more: an increment of 2 after three masks adds 6
    // bounces to the draw.
    const int n = eng::random::range(countdownRangeMin, countdownRangeMax) +
                  countdownConsecutiveIncrement * SummonCount;
    if (CountdownActive) {
        const bool replace = n < Countdown;
        eng::log::info(fmt::format("countdown is already active - Current:{0} New:{1} Replace:{2}", Countdown,
                                   n, replace ? "True" : "False"));
        // A running countdown can get shorter but not longer: with 8 left, a draw of 5 replaces it
        // and a draw of 10 does not.
        if (Countdown < 0 || replace) Countdown = n;
    } else {
        eng::log::info("Countdown inactive, setting coutndown to " + std::to_string(n));
        Countdown = n;
    }
    CountdownActive = true;
}

void ZMMaskManager::OnShapeBounce() {
    if (!CountdownActive || IsActive) return;
    --Countdown;
    // The lights show the number after this bounce, so the one that reaches zero lights the last
    // of them and summons the mask.
    UpdateCountdownEffect();
    if (Countdown <= 0) {
        CountdownActive = false;
        SpawnMask();
    }
}

void ZMMaskManager::SpawnMask() {
    if (IsActive) return;
    // Set before the summoning, so a shape count change during that call cannot start another
    // countdown.
    IsActive = true;
    QXGameManager::SummonMask();
}

void ZMMaskManager::OnMaskEquipped() {
    IsEquipped = true;
    CompleteCountdownEffect();
}

void ZMMaskManager::UpdateCountdownEffect() {
    // The countdown itself needs no instance; without one there are just no lights to change.
    if (!Exists()) return;
    if (ZMMaskCountdownEffect* e = Instance()->maskCountdownEffect.get()) e->SetBouncesRemaining(Countdown);
}

void ZMMaskManager::CompleteCountdownEffect() {
    if (!Exists()) return;
    if (ZMMaskCountdownEffect* e = Instance()->maskCountdownEffect.get()) e->Stop();
}

void ZMMaskManager::OnMaskComplete() {
    CountdownActive = false;
    IsActive = false;
    IsEquipped = false;
    Countdown = 9999;
    ++SummonCount;
    eng::log::info("OnMaskComplete");
    ++ZMMovingCollectable::MaterialIndex;
    // Comes last: it starts a countdown only while IsActive is false, and the new draw should
    // already include the raised SummonCount.
    OnShapeCountChanged();
}

// Unlike a completed use, this leaves SummonCount alone and starts the new countdown without
// asking how many shapes are alive.
void ZMMaskManager::OnMaskDespawn() {
    IsActive = false;
    StartSpawnCountdown();
}

// Indices run from 0 to 3. Any other gives null, so the caller has to check the result.
ZMMask* ZMMaskManager::GetMaskInstanceWithIndex(int index) {
    switch (index) {
    case 0:
        return TemplateManager::Mask1Pool()->GetInstance();
    case 1:
        return TemplateManager::Mask2Pool()->GetInstance();
    case 2:
        return TemplateManager::Mask3Pool()->GetInstance();
    case 3:
        return TemplateManager::Mask4Pool()->GetInstance();
    default:
        eng::log::warning("ZMMaskManager.GetMaskInstanceWithIndex: no mask " + std::to_string(index));
        return nullptr;
    }
}

float ZMMaskManager::CountdownWarningProgress() {
    if (Countdown > countdownWarningAmount) return 0.0f;
    // The casts keep the division from dropping the fraction: with a warning amount of 4 and 1
    // bounce left, the result is 0.75.
    return static_cast<float>(countdownWarningAmount - Countdown) /
           static_cast<float>(countdownWarningAmount);
}

std::string ZMMaskManager::DebugString() {
    auto b = [](bool v) { return v ? "True" : "False"; };
    return fmt::format("IsActive: {0}, Equipped: {1}, CountdownActive: {2}, Countdown: {3}, SummonCount:{4}",
                       b(IsActive), b(IsEquipped), b(CountdownActive), Countdown, SummonCount);
}
