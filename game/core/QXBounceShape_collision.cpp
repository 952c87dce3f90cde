// The ball's landing test: a scripted controller's own judgement, the game-over bounce, a match, or a
// wrong landing (on a piece of another colour, over a gap, or the fireball on any raised piece).
#include <fmt/format.h>

#include "eng/log.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMBounceShapeAnimator.hpp"
#include "game/core/ZMTutorialManager.hpp"

// A miss or the game-over bounce returns false here, so the next shape is not picked and the
// shield is kept for a later landing.
bool QXBounceShape::Bounce() {
    if (!CheckCollision()) return false;
    if (IBounceShapeControl* c = Controller()) AfterBounce(*c);
    UseShield();
    return true;
}

void QXBounceShape::AfterBounce(IBounceShapeControl& c) {
    if (c.AllowShapeUpdate()) UpdateShape();
    if (!c.Disabled())
        if (ZMBounceShapeAnimator* a = bounceShapeAnimator.get()) a->PlayRandomAnimation();
}

// The first case that applies wins, so a controller with its own collision rule bypasses the
// game-over and match tests. Without a controller an unmatched landing goes unjudged and counts as
// no bounce.
bool QXBounceShape::CheckCollision() {
    bool bounced = false;
    IBounceShapeControl* c = Controller();
    QXPlatform* p = platform.get();
    IBounceShapeEventResponder* r = EventResponder();
    if (c && c->CustomCollision()) {
        bounced = CustomCheck(*c);
    } else if (QXGameManager::IsGameOverSegueRunning()) {
        eng::log::info("QXBounceShape[CheckCollision] - Game over bounce");
        DisableGodMode();
        QXGameManager::ResetPerfectBounceCount();
        if (r) r->OnGameOverBounce();
    } else if (QXGameManager::DoShapeAndPlatformMatch()) {
        if (p) p->OnBounce();
        // The comparison is strict: a difference equal to the threshold gives an ordinary bounce,
        // as does a missing platform.
        const bool perfect = p && p->PerfectAngleDifference() < p->perfectAngleThreshold;
        if (c) c->PerfectBounce(perfect);
        // The perfect run is counted before the responder's OnBounce, so a multiplier read there
        // already includes this landing.
        QXGameManager::AddBounce(perfect);
        perfectBeforeFireball = perfect;
        CollideEffect(perfect);
        QXGameManager::IncrementGameSpeed();
        if (r) r->OnBounce();
        bounced = true;
    } else if (c) {
        bounced = WrongLanding(*c);
    }
    // The platform is read again because the calls above may replace it; this step follows misses
    // too.
    if (QXPlatform* after = platform.get()) after->OnPostBounce();
    return bounced;
}

bool QXBounceShape::CustomCheck(IBounceShapeControl& c) {
    QXPlatform* p = platform.get();
    QXPlatformPiece* front = p ? p->CurrentPlatformPiece() : nullptr;
    IBounceShapeEventResponder* r = EventResponder();
    if (c.CustomCollisionCheck()) {
        if (p) p->OnBounce();
        CollideEffect(c.PerfectBounce(), front ? front->type : QXMatchType::Fire);
        if (r) r->OnBounce();
        return true;
    }
    bool bounced = false;
    // After a failed check a raised piece still bounces the ball, although the responder hears of
    // a miss; over a gap the result is false.
    if (front && front->IsRaised()) {
        bounced = true;
        if (p) p->OnBounce();
        CollideEffect(c.PerfectBounce(), front->type);
    }
    if (r) r->OnBounceMissed();
    return bounced;
}

bool QXBounceShape::WrongLanding(IBounceShapeControl& c) {
    QXShape* shape = CurrentShape();
    const bool fire = shape && shape->IsFireball();
    QXPlatform* p = platform.get();
    QXPlatformPiece* front = p ? p->CurrentPlatformPiece() : nullptr;
    // The fireball never matches, so its ordinary landings come through here and must not be
    // reported as misses.
    if (IBounceShapeEventResponder* r = EventResponder(); r && !fire) {
        r->OnBounceMissed();
        DisableGodMode();
        QXGameManager::ResetPerfectBounceCount();
    }
    c.PerfectBounce(false);
    if (!fire) perfectBeforeFireball = false;
    // Over a gap nothing is killed. A fireball leaves here with perfectBeforeFireball, god mode
    // and the perfect count untouched.
    if (!front || !front->IsRaised()) {
        if (fire) {
            ZMTutorialManager::FireballHitFallenPlatform();
        } else {
            DisableGodMode();
            perfectBeforeFireball = false;
            QXGameManager::ResetPerfectBounceCount();
        }
        return false;
    }
    eng::log::info(fmt::format("Hit wrong platform. AliveCount:{0}, IsFireball:{1}", AliveShapeCount(),
                               fire ? "True" : "False"));
    // The colour lost is the front piece's, not the ball's: a red ball on a raised yellow piece
    // passes Yellow. With canBeKilled false the landing still bounces and plays its effects.
    if (canBeKilled) QXGameManager::KillType(front->type, ZMDeathType::HitPlatform, AliveShapeCount(), fire);
    if (fire) {
        CollideEffectFire();
        QXGameManager::OnFireballCollide();
        QXGameManager::ResetPerfectBounceCount();
    } else {
        CollideEffect(false, front->type);
    }
    DisableGodMode();
    perfectBeforeFireball = false;
    return true;
}
