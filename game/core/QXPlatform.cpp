// The platform's angle, front piece, perfect window, snap target and turning animation.
#include "game/core/QXPlatform.hpp"

#include <algorithm>
#include <cmath>

#include "eng/audio.hpp"
#include "eng/log.hpp"
#include "eng/random.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "render/SplashSurface.hpp"

using namespace angle_util;

void QXPlatform::Start() {
    // An index is the place in the list, and index * 90 is the angle that brings the piece to the
    // front. Empty slots are skipped but keep their number.
    for (std::size_t i = 0; i < platformPieces.size(); ++i)
        if (QXPlatformPiece* p = platformPieces[i].get()) {
            p->SetPlatform(this);
            p->SetPieceIndex(static_cast<int>(i));
        }
    if (auto* m = platformWheelMomentum()) m->DegradeSpinPowerOverTime = true;
}

// Stops both timers so that no turn or dip goes on after the platform is gone.
void QXPlatform::OnDestroy() {
    if (rotationAnimationTimer) rotationAnimationTimer->Invalidate();
    if (lowerPlatformPieceTimer) lowerPlatformPieceTimer->Invalidate();
}

// Null when the reference is empty or is not a SplashSurface; SplashCorners then makes no splash.
SplashSurface* QXPlatform::Liquid() const { return dynamic_cast<SplashSurface*>(liquid.get()); }

void QXPlatform::UnsetReferences(std::vector<std::string>& out) const {
    RequireInterface<SplashSurface>(out, liquid.get(), "QXPlatform::liquid", "SplashSurface");
}

// ----- angle and front piece ----------------------------------------------------------------------

float QXPlatform::RippleAngle() const { return -std::fmod(PlatformAngle() + 45.0f, 90.0f); }

QXPlatformPiece* QXPlatform::CurrentPlatformPiece() const {
    // Guards against a list with fewer than four pieces, since the front index always runs from 0
    // to 3.
    if (pieceIndex < 0 || pieceIndex >= static_cast<int>(platformPieces.size())) return nullptr;
    return platformPieces[static_cast<std::size_t>(pieceIndex)].get();
}

float QXPlatform::PerfectAngleDifference() const {
    const float a = PlatformAngle();
    return std::fabs(a - BRVMath::RoundTo(a, 90.0f));
}

bool QXPlatform::IsPerfectAngle() const { return PerfectAngleDifference() < perfectAngleThreshold; }

ZMPlatformJump QXPlatform::GetPlatformJumpAccuracy() const {
    // With the default threshold of 6, an angle of 95 is 5 away from 90 and counts as Perfect, 120
    // is 30 away and Normal, 133 is 43 away and a NearMiss.
    const float d = PerfectAngleDifference();
    if (d <= perfectAngleThreshold) return ZMPlatformJump::Perfect;
    return d <= 40.0f ? ZMPlatformJump::Normal : ZMPlatformJump::NearMiss;
}

void QXPlatform::SetPlatformAngle(float newAngle, bool snap) {
    // Snapping goes in steps of 4.5 degrees, twenty to a quarter turn: 47 becomes 45.
    if (snap) newAngle = BRVMath::RoundTo(newAngle, 4.5f);
    // Only a real change of angle splashes (read back exactly, so a set to the same angle makes none).
    if (std::fabs(DeltaAngle(PlatformAngle(), newAngle)) > 1e-3f) SplashCorners(newAngle);
    // The order matters: the splash check above compares with the angle before this write, while
    // the front piece and the highlight below read the new one back.
    WriteYaw(newAngle);
    PlayTurnNoise(newAngle);
    UpdateFrontPiece();
    UpdatePerfectHighlight();
}

void QXPlatform::SplashCorners(float newAngle) {
    SplashSurface* lava = Liquid();
    if (!lava) return;
    // The splash points lie between the quarter turns, 2.7 from the centre: at angle 0, piece 0
    // splashes at -45 degrees and piece 1 at 45. Fallen pieces make none.
    for (std::size_t i = 0; i < platformPieces.size() && i < 4; ++i) {
        const QXPlatformPiece* p = platformPieces[i].get();
        if (p && p->IsRaised())
            lava->CollisionSplash(BRVMath::Vector3XZ(static_cast<float>(i) * 90.0f - 45.0f - newAngle, 2.7f),
                                  0.1f, true);
    }
}

void QXPlatform::PlayTurnNoise(float newAngle) {
    // The angle is unbounded (a long drag one way keeps adding to it): the step count saturates instead
    // of overflowing an int.
    const float steps = std::trunc(newAngle / angleTurnNoiseStep);
    constexpr float kLast = 2147483520.0f; // the largest float below 2^31
    // Clamping cannot repair a NaN, and a zero step size would divide to infinity or NaN. Both
    // become step 0, because converting them to int is undefined.
    const int step = std::isfinite(steps) ? static_cast<int>(std::clamp(steps, -kLast, kLast)) : 0;
    previousAngleTurnNoiseValue = angleTurnNoiseValue;
    angleTurnNoiseValue = step;
    // Sounds when the step changes: with the default 45 degrees, going from 44 to 46 moves from
    // step 0 to 1. The value starts at -1, so a first call at angle 0 also plays.
    if (angleTurnNoiseValue != previousAngleTurnNoiseValue)
        ZMSoundManager::Play(ZMSoundEvent::Platform_Turn, GetComponent<eng::AudioSource>());
}

void QXPlatform::UpdateFrontPiece() {
    // Mod keeps the index in 0 to 3 for angles outside one turn: -90 gives -1 and so 3, 450 gives
    // 5 and so 1.
    const int index = Mod(RoundToInt(PlatformAngle() / 90.0f), 4);
    if (index == pieceIndex) return;
    // The old piece has to be fetched before pieceIndex changes. Its highlight is put out here
    // because UpdatePerfectHighlight touches only the front piece.
    if (QXPlatformPiece* old = CurrentPlatformPiece()) {
        old->SetActivePiece(false);
        old->TargetPerfectAmount(0.0f);
    }
    pieceIndex = index;
    QXPlatformPiece* now = CurrentPlatformPiece();
    if (now) now->SetActivePiece(true);
    // Sent only when the front index changes; the piece is null when that slot is empty.
    QXGameManager::OnPlatformActivePieceChanged(now);
}

void QXPlatform::UpdatePerfectHighlight() {
    QXPlatformPiece* front = CurrentPlatformPiece();
    if (!front) return;
    // The highlight belongs to scored play: outside the Game state, in the tutorial or during the
    // game-over segue it stays dark even at a perfect angle.
    const bool lit = PerfectAngleDifference() < perfectAngleThreshold && ZMGameStateManager::IsGame() &&
                     !ZMTutorialManager::IsTutorialRunning() && !QXGameManager::IsGameOverSegueRunning();
    front->TargetPerfectAmount(lit ? 1.0f : 0.0f);
}

// ----- piece lookup -------------------------------------------------------------------------------

QXPlatformPiece* QXPlatform::GetPieceWithIndex(int index, int offset) const {
    if (platformPieces.empty()) return nullptr;
    const int n = static_cast<int>(platformPieces.size());
    // The 40 is a multiple of 4, so it keeps a negative offset positive without shifting the
    // result: index 0 with offset -1 gives 39, and so 3. The remainder by n keeps the index inside
    // a shorter list.
    return platformPieces[static_cast<std::size_t>(Mod(index + offset + 40, 4) % n)].get();
}

QXPlatformPiece* QXPlatform::GetPieceWithType(QXMatchType type) const {
    for (const auto& r : platformPieces)
        if (QXPlatformPiece* p = r.get(); p && p->type == type) return p;
    return nullptr;
}

QXPlatformPiece* QXPlatform::GetPieceWithType(QXMatchType type, int offset) const {
    // Wraps within the four colours: Blue (3) with offset 1 gives 8 and so Yellow (0). The result
    // is never Fire.
    return GetPieceWithType(static_cast<QXMatchType>(Mod(offset + static_cast<int>(type) + 4, 4)));
}

// Returns the first fallen piece in index order, or nullptr when all are up. An empty slot does
// not count as fallen.
QXPlatformPiece* QXPlatform::GetLostPiece() const {
    for (const auto& r : platformPieces)
        if (QXPlatformPiece* p = r.get(); p && !p->IsRaised()) return p;
    return nullptr;
}

QXPlatformPiece* QXPlatform::GetRandomFallenPlatformPiece() const {
    std::vector<QXPlatformPiece*> fallen;
    for (const auto& r : platformPieces)
        if (QXPlatformPiece* p = r.get(); p && !p->IsRaised()) fallen.push_back(p);
    // Returns before the draw, as there is no index to pick from an empty list. Below, the
    // excluded upper bound keeps the index inside it.
    if (fallen.empty()) return nullptr;
    return fallen[static_cast<std::size_t>(eng::random::range(0, static_cast<int>(fallen.size())))];
}

int QXPlatform::MissingPlatformPieceCount() const {
    int n = 0;
    for (const auto& r : platformPieces)
        if (const QXPlatformPiece* p = r.get(); p && !p->IsRaised()) ++n;
    return n;
}

// ----- turning ------------------------------------------------------------------------------------

float QXPlatform::BestMatchAngleWithMomentum(float momentum) {
    QXBounceShape* ball = bounceShape.get();
    // Without an active ball there is nothing to match, so the platform stays at its present
    // angle.
    if (!ball || !ball->enabled()) return PlatformAngle();
    QXShape* shape = ball->CurrentShape();
    const bool fire = shape && shape->IsFireball();
    const int index = Mod(RoundToInt(Angle() / 90.0f), 4);
    const int s = static_cast<int>(Sign(momentum));
    QXPlatformPiece* nearPiece = GetPieceWithIndex(index, 0);
    // The neighbour in the direction of the spin is tried before the one behind.
    QXPlatformPiece* first = GetPieceWithIndex(index, s);
    QXPlatformPiece* second = GetPieceWithIndex(index, -s);
    // A fireball looks for a gap, so a fallen piece suits it; other shapes need a raised piece to
    // land on.
    auto suits = [fire](const QXPlatformPiece* p) { return p && (fire ? !p->IsRaised() : p->IsRaised()); };
    if (nearPiece && shape && nearPiece->type == shape->type && suits(nearPiece)) return BestMatchAngle();
    // A neighbour needs to suit and lie within 60 degrees, but its type is not compared. At angle
    // 125 with positive momentum the nearest piece is 1, and piece 2 at 180 is 55 away, so the
    // result is 180 if it suits. A neighbour comes into reach only when the platform is at least
    // 30 degrees off its nearest quarter turn.
    for (QXPlatformPiece* p : {first, second})
        if (suits(p) && std::fabs(DeltaAngle(Angle(), static_cast<float>(p->pieceIndex) * 90.0f)) <= 60.0f)
            return static_cast<float>(p->pieceIndex) * 90.0f;
    return BestMatchAngle();
}

// Leaves the angle alone when no piece has the type. The angle is not reduced to one turn: offset
// 2 with index 3 gives 450, which UpdateFrontPiece resolves to piece 1.
void QXPlatform::SetActivePlatform(QXMatchType type, int offset) {
    if (QXPlatformPiece* p = GetPieceWithType(type))
        SetPlatformAngle(static_cast<float>((offset + p->pieceIndex) * 90), false);
}

void QXPlatform::SetActivePlatform(int platformIndex, int offset) {
    SetPlatformAngle(static_cast<float>((platformIndex + offset) * 90), false);
}

void QXPlatform::RotatePieceToFront(QXPlatformPiece* platformPiece, std::optional<float> fixedDuration) {
    if (!platformPiece) {
        eng::log::error("PlatformPiece is null!");
        return;
    }
    const float from = PlatformAngle();
    const float to = static_cast<float>(platformPiece->pieceIndex) * 90.0f;
    const float delta = DeltaAngle(from, to);
    // By its own rule a 90 degree turn takes 0.5 s, and one of 36 degrees is raised from 0.2 to
    // 0.3 s. Game speed divides after the clamp, so at speed 2 the 0.5 s becomes 0.25 s, below the
    // lower limit.
    const float duration =
        fixedDuration ? std::max(*fixedDuration, 0.0f)
                      : std::clamp(std::fabs(delta) / 180.0f, 0.3f, 1.0f) / QXGameManager::GameSpeed();
    rotationDirection = static_cast<int>(Sign(delta));
    eng::Ref<QXPlatform> self(this);
    // The one timer is reused for each turn, so a new turn takes the place of a running one. Both
    // callbacks hold a Ref, as the timer may fire when the platform can no longer be found.
    BRVTimer::Reuse(
        rotationAnimationTimer, duration,
        [self, to](BRVTimer&) {
            QXPlatform* p = self.get();
            if (!p) return;
            // Writes the target itself so that the turn ends exactly on the quarter turn, whatever
            // the last eased step gave.
            p->Angle(to);
            p->UpdateFrontPiece();
            p->UpdatePerfectHighlight();
            // Clears the spin and the stored touch-down angle, so that neither carries the
            // platform away from where the turn has left it.
            if (auto* m = p->platformWheelMomentum()) {
                m->ResetMomentum();
                m->ResetPlatformInputDownAngle();
            }
        },
        [self, from, to](BRVTimer& t) {
            QXPlatform* p = self.get();
            if (!p) return;
            p->Angle(LerpAngle(from, to, BRVEase::QuadOut(t.Progress())));
            // Refreshed at every step, because the front piece can change several times in one
            // turn.
            p->UpdateFrontPiece();
            p->UpdatePerfectHighlight();
        },
        std::nullopt, false, this);
}

void QXPlatform::RotatePieceToFront(QXMatchType type, std::optional<float> fixedDuration) {
    // No platform piece stands for Fire, so it goes to the first gap. With no gap, or no piece of
    // the type, the other overload gets null, logs it and does not turn.
    RotatePieceToFront(type == QXMatchType::Fire ? GetLostPiece() : GetPieceWithType(type), fixedDuration);
}

// Takes the first raised piece in index order and does nothing when all have fallen.
void QXPlatform::RotateRemainingPieceToFront() {
    for (const auto& r : platformPieces)
        if (QXPlatformPiece* p = r.get(); p && p->IsRaised()) {
            RotatePieceToFront(p);
            return;
        }
}

void QXPlatform::OnRotationAnimationCancel() {
    if (rotationAnimationTimer) rotationAnimationTimer->Invalidate();
}

// ----- notifications ------------------------------------------------------------------------------

void QXPlatform::OnSpinStart() { ZMTutorialManager::OnPlatformSpinStart(); }

void QXPlatform::OnSpinStop() {
    QXGameManager::TriggerOnPlatformSpinStop();
    ZMSoundManager::Play(ZMSoundEvent::Platform_Stop);
}

void QXPlatform::OnPlatformLockIn() { ZMSoundManager::Play(ZMSoundEvent::Platform_LockInCentre); }

void QXPlatform::OnInputUp() { ZMTutorialManager::OnPlatformInputUp(); }

// May be given null; BestMatchAngleWithMomentum then keeps the current angle.
void QXPlatform::SetBounceShape(QXBounceShape* newBounceShape) {
    bounceShape = eng::Ref<QXBounceShape>(newBounceShape);
}

void QXPlatform::SetVisible(bool isVisible) {
    for (const auto& r : platformPieces)
        if (QXPlatformPiece* p = r.get()) p->SetVisible(isVisible);
}
