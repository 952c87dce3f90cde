// A platform piece: flash, highlight, resting dip, landing dip, fall and rise.
#include "game/core/QXPlatformPiece.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/physics.hpp"
#include "eng/time.hpp"
#include "eng/tween.hpp"
#include "framework/BRVTime.hpp"
#include "framework/TemplateManager.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/LavaHoleSides.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/ZMPlatformPieceAnimator.hpp"

namespace {
int perfectAmountId() {
    static const int id = eng::render::propertyToID("_PerfectAmount");
    return id;
}
} // namespace

// Keeps the untinted colour, which Update, Fall and Reset go back to. Until this has run material
// is null, and those methods skip their colour writes.
void QXPlatformPiece::Start() {
    if (auto* r = renderer()) {
        material = r->material();
        if (material) originalColor = material->color();
    }
}

void QXPlatformPiece::Update() {
    // A fallen piece gets no more colour, highlight or height updates here, so Fall has to put the
    // material back itself.
    if (!raised) return;
    if (flashTimer > 0.0f) flashTimer = std::max(0.0f, flashTimer - eng::time::deltaTime());
    // Fades from flashColor back to the original: with a duration of 0.3 and 0.15 left, the colour
    // is halfway. It is written every frame, so a colour set elsewhere does not last while the
    // piece is raised.
    if (material) material->setMainColor(originalColor + (flashColor - originalColor) * FlashProgress());
    if (perfectAmount != targetPerfectAmount_) {
        // Three units per unscaled second, so a full highlight takes a third of a second even in
        // slow motion. The step is forced to 0 when the time scale is 0, to hold the highlight
        // still in a pause. The min and max below land exactly on the target, which ends the
        // inequality.
        const float step = eng::time::timeScale() > 0.0f ? 3.0f * BRVTime::unscaledDeltaTime() : 0.0f;
        if (perfectAmount < targetPerfectAmount_)
            perfectAmount = std::min(targetPerfectAmount_, perfectAmount + step);
        else
            perfectAmount = std::max(targetPerfectAmount_, perfectAmount - step);
        SetPerfectHighlightAmount(perfectAmount);
    }
    // While a landing is running its routine owns the height; writing the resting dip here would
    // cancel the punch.
    if (punchPlatformTimer <= 0.0f && platform) SetLocalY(Dip());
}

// Looked up on first use and again whenever the reference is empty, so it also works before Start.
// Callers must expect nullptr.
eng::render::Renderer* QXPlatformPiece::renderer() {
    if (!_renderer) _renderer = eng::Ref<eng::render::Renderer>(GetComponent<eng::render::Renderer>());
    return _renderer.get();
}

eng::Collider* QXPlatformPiece::collider() {
    if (!_collider) _collider = eng::Ref<eng::Collider>(GetComponent<eng::Collider>());
    return _collider.get();
}

float QXPlatformPiece::FlashProgress() const {
    return flashDuration > 0.0f ? std::clamp(flashTimer / flashDuration, 0.0f, 1.0f) : 0.0f;
}
float QXPlatformPiece::PunchPlatformAnimationProgress() const {
    // The clamp holds this at 1 while the timer exceeds the duration; a zero duration gives 0
    // instead of a division by zero.
    return punchPlatformDuration > 0.0f ? std::clamp(punchPlatformTimer / punchPlatformDuration, 0.0f, 1.0f)
                                        : 0.0f;
}
void QXPlatformPiece::TargetPerfectAmount(float v) { targetPerfectAmount_ = std::clamp(v, 0.0f, 1.0f); }

void QXPlatformPiece::SetPlatform(QXPlatform* newPlatform) { platform = eng::Ref<QXPlatform>(newPlatform); }

void QXPlatformPiece::SetActivePiece(bool isActive) {
    if (activePiece != isActive) activePiece = isActive;
}

void QXPlatformPiece::SetRaised(bool isRaised) {
    // Fall has no check of its own, so this is what keeps a repeated false from reporting the loss
    // twice.
    if (isRaised == raised) return;
    if (isRaised)
        Rise();
    else
        Fall();
}

float QXPlatformPiece::Dip() const {
    const QXPlatform* p = platform.get();
    return p ? p->GetPlatformPieceDip(this) : 0.0f;
}

void QXPlatformPiece::SetLocalY(float y) { transform().localPosition.y = y; }

void QXPlatformPiece::SetSpinEffect(bool on) {
    if (eng::ParticleSystem* ps = lavaSpinEffect.get()) ps->emissionEnabled = on;
}

// ----- highlight ----------------------------------------------------------------------------------

void QXPlatformPiece::SetPerfectAmount(float progress01) {
    if (material) material->SetFloat(perfectAmountId(), progress01);
}

void QXPlatformPiece::SetPerfectHighlightAmount(float progress01) {
    SetPerfectAmount(progress01);
    // The note sounds once at 0.99, and here it is armed again at 0.01 or below, so a highlight
    // that sinks to 0.5 and climbs back stays silent.
    if (progress01 >= 0.99f && !soundPlayed) {
        switch (type) {
        case QXMatchType::Yellow:
            ZMSoundManager::Play(ZMSoundEvent::Platform_LightUp_Yellow);
            break;
        case QXMatchType::Red:
            ZMSoundManager::Play(ZMSoundEvent::Platform_LightUp_Red);
            break;
        case QXMatchType::Green:
            ZMSoundManager::Play(ZMSoundEvent::Platform_LightUp_Green);
            break;
        case QXMatchType::Blue:
            ZMSoundManager::Play(ZMSoundEvent::Platform_LightUp_Blue);
            break;
        default:
            break;
        }
        soundPlayed = true;
    } else if (progress01 <= 0.01f && soundPlayed) {
        soundPlayed = false;
    }
}

void QXPlatformPiece::ResetPerfectHighlight() {
    TargetPerfectAmount(0.0f);
    SetPerfectAmount(0.0f);
    soundPlayed = false;
}

// ----- landing ------------------------------------------------------------------------------------

void QXPlatformPiece::OnCollide() {
    if (!raised || destroyed) return;
    flashTimer = flashDuration;
    // Must be above 0 before the routine starts, as its loop ends at once on 0.
    punchPlatformTimer = 0.3f;
    eng::startRoutine(*this, OnCollideAnimationLoop(), "OnCollideAnimationLoop");
}

eng::Routine QXPlatformPiece::OnCollideAnimationLoop() {
    while (punchPlatformTimer > 0.0f) {
        punchPlatformTimer -= eng::time::deltaTime();
        OnCollideAnimationProcess(PunchPlatformAnimationProgress());
        co_await eng::nextFrame();
    }
    SetLocalY(Dip());
}

void QXPlatformPiece::OnCollideAnimationProcess(float progress) {
    // With an offset of -0.5 and a progress of 0.5, the piece sits 0.25 below its resting dip; at
    // progress 0 it is back on that dip.
    SetLocalY(punchPlatformYOffset * progress + Dip());
}

void QXPlatformPiece::Flash() { flashTimer = flashDuration; }

// ----- fall and rise ------------------------------------------------------------------------------

void QXPlatformPiece::Fall() {
    // Goes out while raised is still true; the platform is told at the end, once the state has
    // changed.
    QXGameManager::TriggerOnPlatformPieceLost();
    ZMSoundManager::Play(ZMSoundEvent::Lose_Platform);
    eng::tween::stopAll(gameObject());
    TargetPerfectAmount(0.0f);
    SetPerfectAmount(0.0f);
    destroyed = true;
    if (material) material->setMainColor(originalColor);
    // The borrowed animator stands in for the piece during the fall, so the piece's own renderer
    // is switched off first.
    if (auto* r = renderer()) r->setEnabled(false);
    SetSpinEffect(false);
    raised = false;
    RunFallAnimation();
    if (QXPlatform* p = platform.get()) p->OnPieceDestroyed(this);
}

void QXPlatformPiece::RunFallAnimation() {
    if (ZMPlatformPieceAnimator* a = GetPieceAnimator())
        a->Fall();
    else
        eng::log::info("no pieceAnimator");
    if (LavaHoleSides* hole = Hole()) hole->SetVisible(true);
}

void QXPlatformPiece::OnFallComplete() {
    if (auto* r = renderer()) r->setEnabled(false);
    SetSpinEffect(false);
    if (ZMPlatformPieceAnimator* a = pieceAnimator.get()) TemplatePool<>::Destroy(&a->gameObject());
    // Without this the reference would still point at an object handed back to the pool, and the
    // next GetPieceAnimator would not borrow a new one.
    pieceAnimator.reset();
    if (QXPlatform* p = platform.get()) p->OnPieceDestroyed(this);
}

void QXPlatformPiece::Rise() {
    if (raised) {
        eng::log::info("Already raised");
        return;
    }
    // With an animator the piece's own renderer is left to OnRiseComplete; without one it is
    // switched on at once.
    if (ZMPlatformPieceAnimator* a = GetPieceAnimator()) {
        a->Rise();
        const auto& pool = TemplateManager::platformRevivalEffectPool();
        if (!pool || !pool->GetInstance(transform().position(), transform().rotation()))
            eng::log::error("Revive Effect missing");
    } else {
        eng::log::info("no pieceAnimator");
        if (auto* r = renderer()) r->setEnabled(true);
    }
    // Set before the animation has finished, so the piece takes landings and updates while it is
    // still rising.
    raised = true;
    destroyed = false;
    if (QXPlatform* p = platform.get()) p->OnPieceRevived(this);
    QXGameManager::OnPlatformPieceRevived(this);
}

void QXPlatformPiece::OnRiseComplete() {
    if (auto* r = renderer()) r->setEnabled(true);
    SetSpinEffect(true);
    if (ZMPlatformPieceAnimator* a = pieceAnimator.get()) TemplatePool<>::Destroy(&a->gameObject());
    pieceAnimator.reset();
    if (QXPlatform* p = platform.get()) p->OnPieceRevived(this);
}

// Restores the whole, raised state at once, without animation, sound or a call to the platform.
void QXPlatformPiece::Reset() {
    SetPerfectAmount(0.0f);
    soundPlayed = false;
    if (material) material->setMainColor(originalColor);
    raised = true;
    destroyed = false;
    if (auto* r = renderer()) r->setEnabled(true);
    SetVisible(true);
    SetSpinEffect(true);
}

void QXPlatformPiece::SetVisible(bool visible) {
    if (auto* r = renderer()) r->setEnabled(visible);
}

// Gives nullptr both when no hole is set and when the component is of another type.
LavaHoleSides* QXPlatformPiece::Hole() const { return dynamic_cast<LavaHoleSides*>(lavaHole.get()); }

void QXPlatformPiece::UnsetReferences(std::vector<std::string>& out) const {
    RequireInterface<LavaHoleSides>(out, lavaHole.get(), "QXPlatformPiece::lavaHole", "LavaHoleSides");
}

void QXPlatformPiece::SetLavaHole(std::optional<bool> left, std::optional<bool> right) {
    if (LavaHoleSides* hole = Hole()) hole->SetSidesVisible(left, right);
}

// ----- the animator -------------------------------------------------------------------------------

ITemplatePool* QXPlatformPiece::GetAnimatorTemplatePool() {
    switch (type) {
    case QXMatchType::Yellow:
        return TemplateManager::PieceAnimator_YellowPool().get();
    case QXMatchType::Red:
        return TemplateManager::PieceAnimator_RedPool().get();
    case QXMatchType::Green:
        return TemplateManager::PieceAnimator_BluePool().get();
    case QXMatchType::Blue:
        return TemplateManager::PieceAnimator_GreenPool().get();
    // No pool means no animator; fall and rise then work through the renderer alone.
    default:
        return nullptr;
    }
}

ZMPlatformPieceAnimator* QXPlatformPiece::GetAnimatorTemplate() {
    ITemplatePool* pool = GetAnimatorTemplatePool();
    if (!pool) return nullptr;
    eng::GameObject* go = pool->GetObject(transform().position(), transform().rotation());
    return go ? go->GetComponent<ZMPlatformPieceAnimator>() : nullptr;
}

ZMPlatformPieceAnimator* QXPlatformPiece::GetPieceAnimator() {
    // A borrowed animator is kept until OnFallComplete or OnRiseComplete, so a rise that starts
    // during a fall takes over the same one.
    if (!pieceAnimator) pieceAnimator = eng::Ref<ZMPlatformPieceAnimator>(GetAnimatorTemplate());
    ZMPlatformPieceAnimator* a = pieceAnimator.get();
    if (!a) return nullptr;
    eng::Transform& t = a->transform();
    // The parent comes first, as the local values copied below are relative to it. Sharing the
    // piece's parent makes them give the same place.
    t.SetParent(transform().parent(), false);
    t.localPosition = transform().localPosition;
    t.localRotation = transform().localRotation;
    a->SetPlatform(platform.get());
    // Set on every call, since a pooled animator may have served another piece before.
    a->SetPlatformPiece(this);
    return a;
}
