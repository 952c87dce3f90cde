// The ball loader.
#include "game/core/QXBallLoader.hpp"

#include <cmath>

#include "eng/log.hpp"
#include "eng/tween.hpp"
#include "framework/BRVEase.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/IZMTutorialResponder.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShape.hpp"

namespace {
constexpr float kAngleEpsilon = 0.01f; // degrees
bool Approximately(float a, float b) { return std::fabs(a - b) < kAngleEpsilon; }
} // namespace

const eng::MessageTable& QXBallLoader::messageTable() const {
    // Adds OnComplete to the base class's table. LockIn hands the tween this method as a string,
    // so the two spellings must stay the same.
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnComplete", &QXBallLoader::OnComplete},
                                         });
    return table;
}

// The target lies half a turn from the platform's angle at this moment, so 30 gives 210. Null
// detaches the platform and leaves both angles as they were.
void QXBallLoader::SetPlatform(QXPlatform* newPlatform) {
    platform = eng::Ref<QXPlatform>(newPlatform);
    if (!newPlatform) return;
    startAngle = newPlatform->PlatformAngle();
    targetAngle = startAngle + 180.0f;
}

void QXBallLoader::SetMovementExtents(float newStartY, float newEndY) {
    startY = newStartY;
    endY = newEndY;
}

void QXBallLoader::SetTutorialResponder(IZMTutorialResponder* responder) {
    // Held as a plain pointer that is not owned, so the responder must outlive the loader or be
    // cleared with null.
    tutorialResponder = responder;
    if (responder) responder->OnTutorialStart();
}

float QXBallLoader::AngleDifference() const {
    const QXPlatform* p = platform.get();
    return p ? angle_util::DeltaAngle(p->PlatformAngle(), targetAngle) : 0.0f;
}

float QXBallLoader::AngleProgress() const {
    // Half a turn away gives 0, 90 degrees gives 0.5 and on target gives 1, whichever way the
    // platform is turned.
    return angle_util::Clamp01(1.0f - std::fabs(AngleDifference()) / 180.0f);
}

float QXBallLoader::Progress() const { return BRVEase::QuadIn(AngleProgress()); }

void QXBallLoader::Start() {
    startPosition = transform().position();
    // Only the height changes, so SetMovementExtents has to be called before this for the ball to
    // begin at the right startY.
    currentPosition = {startPosition.x, startY, startPosition.z};
    transform().setPosition(currentPosition);
    ballShape = eng::Ref<QXShape>(GetComponent<QXShape>());
}

void QXBallLoader::Update() {
    if (!platform) return; // nothing to follow until a platform is given
    const float diff = AngleDifference();
    // The height follows the angle both ways: turning back from the target lifts the ball again.
    if (!lockedIn)
        currentPosition.y = angle_util::LerpClamped(startY, endY, BRVEase::QuadIn(AngleProgress()));
    // Sums the differences to remember from which side the target is approached. At half a turn
    // the sign could be either, so the sum starts afresh there.
    angleCounter = Approximately(std::fabs(diff), 180.0f) ? 0.0f : angleCounter + diff;
    // Catches a fast turn that skips the exact angle. Differences of 40, 15 and -5 leave a sum of
    // 50 against a negative difference, so the target was passed. The 90-degree limit shuts out
    // the other sign flip, at the far side between 180 and -180.
    const bool passed = angleCounter != 0.0f && diff != 0.0f &&
                        angle_util::Sign(angleCounter) != angle_util::Sign(diff) && std::fabs(diff) < 90.0f;
    if (lockedIn) return;
    if (passed || Approximately(diff, 0.0f)) {
        LockIn();
        return;
    }
    transform().setPosition(currentPosition);
}

// Reached only from Update after its platform test, so p is used unchecked. Setting lockedIn stops
// Update from writing the position, which the tween drives from here on.
void QXBallLoader::LockIn() {
    if (tutorialResponder) tutorialResponder->OnTutorialLockedIn();
    lockedIn = true;
    currentPosition.y = endY;
    QXPlatform* p = platform.get();
    if (QXShape* s = ballShape.get()) {
        if (QXPlatformPiece* piece = p->GetPieceWithType(s->type)) {
            p->RotatePieceToFront(piece);
            piece->Flash();
        }
    } else {
        eng::log::warning("QXBallLoader: no QXShape on its object, no piece is turned to the front");
    }
    // Input stays off during the one-second sink; OnComplete turns it back on.
    p->SetInputDisabled(true);
    eng::tween::TweenDef def;
    def.time = 1.0f;
    def.ease = eng::tween::Ease::easeInBack;
    def.onComplete = "OnComplete";
    const glm::vec3 pos = transform().position();
    eng::tween::moveTo(gameObject(), {pos.x, -0.5f, pos.z}, def);
}

void QXBallLoader::OnComplete() {
    if (tutorialResponder) tutorialResponder->OnTutorialComplete();
    QXPlatform* p = platform.get();
    // Tested again because the platform may have gone while the tween ran; the sound, the
    // manager's signal and the removal still follow.
    if (p) {
        if (QXBounceShape* b = p->bounceShape.get()) b->CollideEffect(false);
        if (QXPlatformPiece* front = p->CurrentPlatformPiece()) front->OnCollide();
        p->SetInputDisabled(false);
    }
    if (QXShape* s = ballShape.get()) ZMSoundManager::Play(s->GetSound_JumpPerfect());
    QXGameManager::TriggerBallLoaderComplete();
    eng::Destroy(&gameObject());
}
