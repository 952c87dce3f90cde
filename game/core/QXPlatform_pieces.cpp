// The platform's pieces going down and up, the lava-hole edges, the dip of resting pieces, the landing
// punch and the reset.
#include <cmath>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "render/SplashSurface.hpp"

using namespace angle_util;

namespace {
const char* boolText(bool b) { return b ? "True" : "False"; }
} // namespace

// ----- pieces down and up -------------------------------------------------------------------------

void QXPlatform::RemovePiece(int index) {
    // The bounds tests come before the slot is read, so a negative or too large index never
    // reaches the vector. An empty slot inside the range is logged with the same message and
    // skipped.
    if (index < 0 || index >= static_cast<int>(platformPieces.size()) ||
        !platformPieces[static_cast<std::size_t>(index)]) {
        eng::log::error("Platform piece index is out of bounds");
        return;
    }
    platformPieces[static_cast<std::size_t>(index)]->SetRaised(false);
}

// The index, type and random forms all end here, so the checks for no piece and for a piece
// already up are kept in one place. Rise() is called only on a piece that reports itself as not
// raised; the other two cases are one log line each.
void QXPlatform::RaisePlatformPiece(QXPlatformPiece* platformPiece) {
    if (!platformPiece) {
        eng::log::error("PlatformPiece is null!");
        return;
    }
    if (platformPiece->IsRaised()) {
        eng::log::info("Platform piece is already raised: " + platformPiece->ToString());
        return;
    }
    platformPiece->Rise();
}

void QXPlatform::RaisePlatformPiece(int platformIndex) {
    // The second argument is an offset from the index: 0 asks for the piece itself, while the
    // lava-hole code passes -1 and 1 for its neighbours.
    RaisePlatformPiece(GetPieceWithIndex(platformIndex, 0));
}

void QXPlatform::RaisePlatformPiece(QXMatchType platformType) {
    RaisePlatformPiece(GetPieceWithType(platformType));
}

// Returns the piece that was told to rise, so the caller can follow it, or nullptr when no piece
// is down.
QXPlatformPiece* QXPlatform::RaiseRandomPlatformPiece() {
    QXPlatformPiece* chosen = GetRandomFallenPlatformPiece();
    if (!chosen) {
        eng::log::info("RaiseRandomPlatformPiece - <b>No platform pieces have fallen</b> - cannot raise any");
        return nullptr;
    }
    RaisePlatformPiece(chosen);
    return chosen;
}

void QXPlatform::TriggerCheatPlatform(int index) {
    const eng::input::Key alt = eng::input::keyFromName("LeftAlt");
    // With LeftAlt held the piece goes down, otherwise it comes up. When the key name is not
    // known, the first test fails and the call raises the piece.
    if (alt != eng::input::Key::None && eng::input::getKey(alt))
        RemovePiece(index);
    else
        RaisePlatformPiece(index);
}

void QXPlatform::OnPieceDestroyed(QXPlatformPiece* platformPiece) {
    if (!platformPiece) return;
    eng::log::info("OnPieceDestroyed - " + platformPiece->gameObject().name + " - isRaised? " +
                   boolText(platformPiece->IsRaised()));
    // The edges are worked out from IsRaised(), so the piece's raised state has to be up to date
    // before this call.
    UpdatePieceLavaHoles(platformPiece);
}

void QXPlatform::OnPieceRevived(QXPlatformPiece* platformPiece) {
    if (!platformPiece) return;
    eng::log::info("OnPieceRevived - " + platformPiece->gameObject().name + " - isRaised? " +
                   boolText(platformPiece->IsRaised()));
    UpdatePieceLavaHoles(platformPiece);
}

// An edge is shared by two pieces, so both its sides are written: first what p sees of its
// neighbours, then what they see of p. Each call gives a value for one side and nullopt for the
// other. When p has fallen, its left neighbour gets false on the right side and its right
// neighbour gets false on the left side. A missing neighbour is skipped.
void QXPlatform::UpdatePieceLavaHoles(QXPlatformPiece* p) {
    if (!p) return;
    QXPlatformPiece* left = GetPieceWithIndex(p->pieceIndex, -1);
    QXPlatformPiece* right = GetPieceWithIndex(p->pieceIndex, 1);
    if (left) p->SetLavaHole(left->IsRaised(), std::nullopt);
    if (right) p->SetLavaHole(std::nullopt, right->IsRaised());
    if (left) left->SetLavaHole(std::nullopt, p->IsRaised());
    if (right) right->SetLavaHole(p->IsRaised(), std::nullopt);
}

// Runs the update for p and for both neighbours, which also refreshes the neighbours' outer edges.
// A neighbour that is not there is passed on as null and ignored by the callee.
void QXPlatform::UpdatePieceLavaHolesGroup(QXPlatformPiece* p) {
    if (!p) return;
    UpdatePieceLavaHoles(p);
    UpdatePieceLavaHoles(GetPieceWithIndex(p->pieceIndex, -1));
    UpdatePieceLavaHoles(GetPieceWithIndex(p->pieceIndex, 1));
}

// ----- landing feedback ---------------------------------------------------------------------------

void QXPlatform::OnBounce() {
    // Once the game-over segue runs, a landing gives neither the piece's reaction nor the punch.
    if (QXGameManager::IsGameOverSegueRunning()) return;
    if (QXPlatformPiece* front = CurrentPlatformPiece()) front->OnCollide();
    PunchPlatform(false);
}

void QXPlatform::OnPostBounce() {
    if (auto* m = platformWheelMomentum()) m->ResetSpinCounter();
}

void QXPlatform::PunchPlatform(bool reverse) {
    const float current = PlatformAngle();
    for (int i = 0; i < 4; ++i) {
        // Looks for the quarter whose centre lies within 45 degrees of the platform's angle. At
        // 100 the centre 0 is 100 away and is passed over, and the centre 90 is 10 away and is
        // taken. Halfway between two centres both would fit, and the lower i wins because the loop
        // returns at once.
        const float d = DeltaAngle(current, static_cast<float>(i) * 90.0f);
        if (d >= -45.0f && d <= 45.0f) {
            PunchPlatform(static_cast<float>(i) * 90.0f, d, reverse);
            return;
        }
    }
}

void QXPlatform::PunchPlatform(float angle, float deltaAngle, bool reverse) {
    // The distance from the quarter's centre sets the strength: up to 4 degrees gives 6, up to 40
    // gives 3, beyond that 1. A landing 10 degrees off therefore punches with 3, and one 42
    // degrees off with 1.
    const bool exact = std::fabs(deltaAngle) <= 4.0f;
    const bool close = std::fabs(deltaAngle) <= 40.0f;
    // A punch still under way may have left the pivot tilted. It is put upright first so that the
    // new punch does not start from that tilt.
    ResetPunchPlatform();
    float size = exact ? 6.0f : (close ? 3.0f : 1.0f);
    if (reverse) size = -size;
    if (eng::Transform* pivot = pivotTransform.get()) {
        // The angle is one of 0, 90, 180 or 270, and the two signs tilt the pivot towards a
        // different diagonal for each: (-,-), (+,-), (+,+) and (-,+) for x and z. At 90 with size
        // 3 the punch is x 3, z -3; reverse flips both.
        const float x = size * ((angle >= 90.0f && angle <= 180.0f) ? 1.0f : -1.0f);
        const float z = size * ((angle >= 180.0f && angle <= 360.0f) ? 1.0f : -1.0f);
        eng::tween::stop(punchTween_);
        // The callback holds a Ref and looks the platform up when it runs, since the platform may
        // be gone before the two seconds are over.
        eng::Ref<QXPlatform> self(this);
        eng::tween::TweenDef def;
        def.time = 2.0f;
        def.onCompleteFn = [self] {
            if (QXPlatform* p = self.get()) p->ResetPunchPlatform();
        };
        punchTween_ = eng::tween::punchRotation(pivot->gameObject(), {x, 0.0f, z}, def);
    }
    // Landings up to 40 degrees off splash the lava; the last few degrees before the quarter's
    // border shake the pivot instead.
    if (close) {
        if (SplashSurface* lava = Liquid())
            lava->CollisionSplash(BRVMath::Vector3XZ(RippleAngle(), 2.5f), 1.0f, false);
    } else {
        TriggerNearMiss();
    }
}

void QXPlatform::ResetPunchPlatform() {
    if (eng::Transform* pivot = pivotTransform.get())
        pivot->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void QXPlatform::TriggerNearMiss() {
    if (eng::Transform* pivot = pivotTransform.get())
        eng::tween::shakePosition(pivot->gameObject(), {0.1f, 0.0f, 0.1f});
}

// ----- dip ----------------------------------------------------------------------------------------

void QXPlatform::LowerPlatformPieces(float duration) {
    // Starts the dip from nothing: GetPlatformPieceDip multiplies by this scale, so resting pieces
    // sink gradually as the timer eases it from 0 to 1. The completion callback sets exactly 1.
    platformDipScale = 0.0f;
    eng::Ref<QXPlatform> self(this);
    BRVTimer::Reuse(
        lowerPlatformPieceTimer, duration,
        [self](BRVTimer&) {
            if (QXPlatform* p = self.get()) p->platformDipScale = 1.0f;
        },
        [self](BRVTimer& t) {
            if (QXPlatform* p = self.get()) p->platformDipScale = BRVEase::QuadInOut(t.Progress());
        },
        std::nullopt, false, this);
}

float QXPlatform::GetPlatformPieceDip(const QXPlatformPiece* piece) const {
    // The piece in front, a fallen piece and a null one do not dip.
    if (!piece || piece == CurrentPlatformPiece() || !piece->IsRaised()) return 0.0f;
    // Maps the piece's distance from the front, 45 to 180 degrees, onto 0 to 1; anything nearer
    // goes negative and is clamped to 0. A piece 90 degrees away gives 45 / 135 = 0.33, which the
    // ease-out lifts to about 0.56 of the full dip.
    const float t =
        (std::fabs(DeltaAngle(Angle(), static_cast<float>(piece->pieceIndex) * 90.0f)) - 45.0f) / 135.0f;
    return LerpClamped(0.0f, platformDipAmount * platformDipScale, BRVEase::QuadOut(Clamp01(t)));
}

// ----- game flow ----------------------------------------------------------------------------------

void QXPlatform::Reset() {
    eng::log::info("Platform reset");
    PlatformWheelMomentum* m = platformWheelMomentum();
    // The wheel momentum is optional, so both uses of it are guarded; the pieces are reset either
    // way.
    if (m) m->DegradeSpinPowerOverTime = true;
    for (const auto& r : platformPieces)
        if (QXPlatformPiece* p = r.get()) p->Reset();
    if (m) m->Reset();
    inputDisabled = false;
    transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    SetPlatformAngle(0.0f, true);
}

void QXPlatform::ResetPlatformPerfect() {
    for (const auto& r : platformPieces)
        if (QXPlatformPiece* p = r.get()) p->ResetPerfectHighlight();
}
