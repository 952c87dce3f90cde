// The game's platform: four quarter pieces on a disc that the player turns. It knows the front piece,
// judges how close the angle is to a quarter turn (the perfect window and the jump accuracy), picks the
// quarter turn a stopped spin snaps to, turns a piece to the front, punches and shakes on landings,
// splashes the lava while it turns, dips the pieces away from the front, keeps the lava-hole edges, and
// passes the spin input's events on to the tutorial, the game manager and the sound player.
// Files: QXPlatform.cpp (angle, front piece, snap target, turning), QXPlatform_pieces.cpp (pieces down
// and up, lava holes, dip, landing feedback, reset). Depends on: Platform, QXPlatformPiece, BRVTimer,
// the core services, eng core and tween.
#pragma once

#include <optional>
#include <vector>

#include "eng/core.hpp"
#include "eng/tween.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ReferenceCensus.hpp"
#include "game/core/Platform.hpp"
#include "game/core/QXMatchType.hpp"
#include "game/core/ZMPlatformJump.hpp"

class QXPlatformPiece;
class QXBounceShape;
class SplashSurface;

class QXPlatform : public Platform, public ReferenceCensus {
  public:
    void UnsetReferences(std::vector<std::string>& out) const override;
    // ----- scene values ---------------------------------------------------------------------------
    // The lava surface that takes the platform's splashes (a SplashSurface); may be absent.
    eng::Ref<eng::Component> liquid;
    // The transform the punch and near-miss tweens move.
    eng::Ref<eng::Transform> pivotTransform;
    // The four pieces in index order.
    std::vector<eng::Ref<QXPlatformPiece>> platformPieces;
    // The local height of the piece opposite the front (negative = lower).
    float platformDipAmount = -1.0f;
    float perfectAngleThreshold = 6.0f;
    float angleTurnNoiseStep = 45.0f;

    // ----- state ----------------------------------------------------------------------------------
    eng::Ref<QXBounceShape> bounceShape;
    int pieceIndex = 0;
    float platformDipScale = 0.0f;
    int rotationDirection = 0;
    int angleTurnNoiseValue = -1;
    int previousAngleTurnNoiseValue = -1;
    BRVTimerPtr rotationAnimationTimer;
    BRVTimerPtr lowerPlatformPieceTimer;

    void Start() override;
    void OnDestroy() override;

    // ----- angle and front piece ------------------------------------------------------------------
    float PlatformAngleCorrected() const { return PlatformAngle() - 45.0f; }
    // -((angle + 45) mod 90), the remainder keeping the sign of the dividend.
    float RippleAngle() const;
    int PieceIndex() const { return pieceIndex; }
    // The front piece, or nullptr.
    QXPlatformPiece* CurrentPlatformPiece() const;
    // |angle - nearest quarter turn|, 0..45.
    float PerfectAngleDifference() const;
    // Strictly inside the perfect window.
    bool IsPerfectAngle() const;
    // Perfect within the window (inclusive), Normal within 40 degrees, else NearMiss.
    ZMPlatformJump GetPlatformJumpAccuracy() const;

    // ----- piece lookup ---------------------------------------------------------------------------
    QXPlatformPiece* GetPieceWithIndex(int index, int offset) const;
    QXPlatformPiece* GetPieceWithType(QXMatchType type) const;
    // The piece of the colour `offset` places after `type` in colour order.
    QXPlatformPiece* GetPieceWithType(QXMatchType type, int offset) const;
    QXPlatformPiece* GetLostPiece() const;
    QXPlatformPiece* GetRandomFallenPlatformPiece() const;
    int MissingPlatformPieceCount() const;

    // ----- turning --------------------------------------------------------------------------------
    void SetPlatformAngle(float newPlatformAngle, bool snap) override;
    float BestMatchAngleWithMomentum(float momentum) override;
    // Brings the piece `offset` places after the piece of `type` to the front at once.
    void SetActivePlatform(QXMatchType type, int offset);
    void SetActivePlatform(int platformIndex, int offset);
    // Turns a piece to the front: over the given duration, or by its own rule (0.3 to 1 s by the
    // distance, shorter as the game speeds up).
    void RotatePieceToFront(QXPlatformPiece* platformPiece,
                            std::optional<float> fixedDuration = std::nullopt);
    // Fire: the first fallen piece; another type: its piece.
    void RotatePieceToFront(QXMatchType type, std::optional<float> fixedDuration = std::nullopt);
    void RotateRemainingPieceToFront();
    // Stops a running turn where it is.
    void OnRotationAnimationCancel();
    int RotationDirection() const { return rotationDirection; }

    // ----- pieces down and up ---------------------------------------------------------------------
    void RemovePiece(int index);
    void RaisePlatformPiece(QXPlatformPiece* platformPiece);
    void RaisePlatformPiece(int platformIndex);
    void RaisePlatformPiece(QXMatchType platformType);
    // Raises a random fallen piece and returns it; nullptr (logged) when none has fallen.
    QXPlatformPiece* RaiseRandomPlatformPiece();
    // Developer shortcut: with left Alt held the piece falls, otherwise it rises.
    void TriggerCheatPlatform(int index);
    // Called by a piece as it starts and ends its fall / rise.
    void OnPieceDestroyed(QXPlatformPiece* platformPiece);
    void OnPieceRevived(QXPlatformPiece* platformPiece);
    void UpdatePieceLavaHoles(QXPlatformPiece* platformPiece);
    void UpdatePieceLavaHolesGroup(QXPlatformPiece* platformPiece);

    // ----- landing feedback -----------------------------------------------------------------------
    // The shape landed on the platform: flash and dip the front piece, punch the disc.
    void OnBounce();
    // After every landing check: the spin counter starts again.
    void OnPostBounce();
    void PunchPlatform() { PunchPlatform(false); }
    void PunchPlatform(bool reverse);
    void PunchPlatform(float angle, float deltaAngle, bool reverse);
    void ResetPunchPlatform();
    void TriggerNearMiss();

    // ----- dip ------------------------------------------------------------------------------------
    // Eases the dip of the pieces away from the front in over `duration` seconds.
    void LowerPlatformPieces(float duration);
    // The local height a resting piece takes.
    float GetPlatformPieceDip(const QXPlatformPiece* piece) const;

    // ----- game flow ------------------------------------------------------------------------------
    // Back to the start of a game: pieces raised, spin input reset, piece 0 at the front.
    void Reset();
    void ResetPlatformPerfect();
    void SetInputDisabled(bool isInputDisabled) { inputDisabled = isInputDisabled; }
    void SetBounceShape(QXBounceShape* newBounceShape);
    // Shows or hides every piece; the platform's own object stays active.
    void SetVisible(bool isVisible) override;

    // ----- the spin input's notifications ---------------------------------------------------------
    void OnSpinStart() override;
    void OnSpinStop() override;
    void OnPlatformLockIn() override;
    void OnInputUp() override;

  private:
    SplashSurface* Liquid() const;
    // After an angle change: the front piece and its perfect highlight.
    void UpdateFrontPiece();
    void UpdatePerfectHighlight();
    void SplashCorners(float newAngle);
    void PlayTurnNoise(float newAngle);
    eng::tween::TweenHandle punchTween_;
};
