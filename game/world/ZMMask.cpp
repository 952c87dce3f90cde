/*
 * Plays one use of a mask as a chain of timed steps, each started by the end of the one before.
 * OnCollect slows time to a stop and leads to OnEquipped, which starts the punch and the revive
 * effect's flight side by side. The flight's end leads through OnRespawnEffectComplete and FlyOff
 * to DestroyMask, and the return of time to OnMaskUseComplete. The steps add up as 0.5 + 2.4 + 0.3
 * + 1.0 = 4.2 s. inUse_ marks a running use, and StopUse breaks the chain when the mask goes back
 * to its pool early.
 */
#include "game/world/ZMMask.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "framework/BRVTimeFlow.hpp"
#include "framework/TemplateManager.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShape.hpp"
#include "game/world/ZMMaskEyeEffect.hpp"
#include "game/world/ZMMaskManager.hpp"
#include "game/world/ZMMaskRespawnEffect.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "render/RendererSet.hpp"

void ZMMask::Awake() {
    // The parent it was made under, before any pool or carrier hangs it elsewhere.
    if (!parentTransform) parentTransform = eng::Ref<eng::Transform>(transform().parent());
    // The listener holds a reference instead of a bare pointer, so it can tell when the mask no
    // longer exists.
    eng::Ref<ZMMask> self(this);
    quitListener_ = eng::subscribe(QXGameManager::OnPreGameQuit, [self] {
        if (auto* m = self.get()) m->HandleOnPreGameQuit();
    });
}

void ZMMask::OnDestroy() {
    quitListener_.reset();
    // Both timers' callbacks use this object directly, so they have to be cut before it goes.
    if (equipMaskTimer) equipMaskTimer->Invalidate();
    if (respawnEffectTimer) respawnEffectTimer->Invalidate();
}

void ZMMask::HandleOnPreGameQuit() {
    parentShape.reset();
    SetEyesEnabled(false);
    // The mask goes back on its carrier before the carrier itself returns to the pool.
    ZMMovingCollectable::ReattachMask();
    ZMMovingCollectable::ReturnToPool();
}

void ZMMask::SetRenderers(bool on) {
    if (RendererSet* r = rendererSet.get()) r->SetEnabled(on);
}

void ZMMask::SetEyesEnabled(bool enabled) {
    if (ZMMaskEyeEffect* e = eyeLeft.get()) e->SetEnabled(enabled);
    if (ZMMaskEyeEffect* e = eyeRight.get()) e->SetEnabled(enabled);
}

// The scale is left as it is; OnSpawn sets it again for the next use.
void ZMMask::ResetMaskTransform(eng::Transform* parent) {
    transform().SetParent(parent, false);
    transform().localPosition = glm::vec3(0.0f);
    transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
}

void ZMMask::OnCollect(QXShape* shape) {
    eng::log::info("OnCollect " + (shape ? shape->gameObject().name : std::string("(NULL)")));
    // A null shape is refused here too, before any state has changed.
    if (!shape || shape->IsFireball()) {
        eng::log::error("Mask picked up by fireball, error!");
        return;
    }
    QXGameManager::OnMaskCollected();
    isEquipped = true;
    inUse_ = true;
    shape->AttachMask(this);
    parentShape = eng::Ref<QXShape>(shape);
    // Input stays off through the whole chain until DestroyMask turns it on.
    QXGameManager::SetGameInputDisabled(true);
    eng::Ref<ZMMask> self(this);
    BRVTimeFlow::ScaleTime(0.5f, 0.0f, std::nullopt, [self] {
        ZMMask* m = self.get();
        // A pooled mask still exists, so the reference alone does not show that the use was cut
        // during the half second; inUse_ does.
        if (!m || !m->inUse_) return;
        eng::log::info("Scale time complete -> on equipped");
        m->OnEquipped();
    });
}

void ZMMask::OnEquipped() {
    QXShape* shape = parentShape.get();
    // Without a stored wearer, the shape is looked for among the mask's parents. If that fails
    // too, the use still runs on, with no wearer to punch.
    if (!shape) {
        eng::Transform* p = transform().parent();
        shape = p ? p->gameObject().GetComponentInParent<QXShape>() : nullptr;
        if (!shape) eng::log::error("ZMMask.OnEquipped - the mask has no wearer");
        parentShape = eng::Ref<QXShape>(shape);
    }
    // Taken before the punch, which overwrites the rotation and needs this value to put it back at
    // the end.
    shapeRotation_ = shape ? shape->transform().localRotation : glm::quat(1, 0, 0, 0);
    maskScale_ = transform().localScale.x;
    ZMSoundManager::Play(ZMSoundEvent::MaskCollect);
    const glm::vec3 effectStart = transform().position() + glm::vec3(0.0f, 0.0f, -2.5f);
    ZMMaskRespawnEffect* effect = TemplateManager::maskRespawnEffectPool()->GetInstance(effectStart);
    respawnEffect_ = eng::Ref<ZMMaskRespawnEffect>(effect);
    // An empty pool does not stop the use: the flight's timer runs without an effect and still
    // raises the piece.
    if (!effect) eng::log::error("ZMMask.OnEquipped - no revive effect left in its pool");
    // Has to come before the log line below, which reads the timer set up in here.
    PunchWearer(shape);
    eng::log::info("equip - " + equipMaskTimer->ToString());
    SetEyesEnabled(true);

    QXPlatform* platform = QXGameManager::Platform();
    QXPlatformPiece* fallen = platform ? platform->GetRandomFallenPlatformPiece() : nullptr;
    // With no fallen piece the flight ends where it began and nothing rises, but the mask still
    // flies off and time resumes.
    if (!fallen) eng::log::error("Fallen platform piece is null! - FIX FIX FIX");
    // The same 2.4 as the length of the effect's flight.
    if (platform && shape) platform->RotatePieceToFront(shape->type, 2.4f);
    SendReviveEffect(effect ? effect->transform().position() : effectStart, fallen);
}

void ZMMask::PunchWearer(QXShape* shape) {
    eng::Ref<QXShape> wearer(shape);
    const float s = maskScale_;
    BRVTimer::Reuse(
        equipMaskTimer, 0.4f,
        [this, wearer, s](BRVTimer&) {
            // The last step sets exact end values, whatever the last tick left: the saved
            // rotation, and a scale that goes from 1.5 to 1.2, for example.
            if (QXShape* w = wearer.get()) w->transform().localRotation = shapeRotation_;
            transform().localScale = glm::vec3(0.8f * s);
            if (ZMMaskRespawnEffect* e = respawnEffect_.get()) e->Close();
        },
        [this, wearer, s](BRVTimer& t) {
            const float a = 10.0f * BRVEase::PunchHardOut(t.Progress());
            // An absolute rotation, not one added to the wearer's own: x and z swing together
            // around a fixed 45 degrees on y.
            if (QXShape* w = wearer.get()) w->transform().localRotation = eng::eulerToQuat({a, 45.0f, a});
            transform().localScale = glm::vec3(BRVMath::Lerp(s, 0.8f * s, BRVEase::QuadIn(t.Progress())));
        },
        std::nullopt, false, this);
}

void ZMMask::SendReviveEffect(const glm::vec3& from, QXPlatformPiece* fallen) {
    eng::Ref<QXPlatformPiece> piece(fallen);
    // The goal is fixed at the start, so the effect does not follow a piece that moves during the
    // flight.
    const glm::vec3 to = fallen ? fallen->transform().position() + glm::vec3(0.0f, 1.8f, 0.0f) : from;
    // Shared on the heap, so the tick callback can change the flag and any copy of that callback
    // sees the same one.
    auto completeTaken = std::make_shared<bool>(false);
    BRVTimer::Reuse(
        respawnEffectTimer, 2.4f,
        [this, piece, to](BRVTimer&) {
            ZMMaskRespawnEffect* e = respawnEffect_.get();
            if (e) e->transform().setPosition(to);
            OnRespawnEffectComplete(e, piece.get());
        },
        [this, from, to, completeTaken](BRVTimer& t) {
            const glm::vec3 at = BRVMath::Lerp(from, to, BRVEase::QuadInOut(t.Progress()));
            if (ZMMaskRespawnEffect* e = respawnEffect_.get()) e->transform().setPosition(at);
            // Ticks go on after 90 % of the time, about 2.16 s, so the flag lets the closing
            // effect out once. The eased flight has then covered about 98 % of its way.
            if (t.Progress() > 0.9f && !*completeTaken) {
                *completeTaken = true;
                TemplateManager::maskRespawnCompleteEffectPool()->GetInstance(at);
            }
        },
        true, false, this);
}

void ZMMask::OnRespawnEffectComplete(ZMMaskRespawnEffect* effect, QXPlatformPiece* piece) {
    eng::log::info(fmt::format("OnRespawnEffectComplete - Reviving {0}",
                               piece ? piece->gameObject().name : std::string("(NULL)")));
    if (piece) piece->Rise();
    if (effect) TemplatePool<>::Destroy(&effect->gameObject(), 0.0f);
    // Forgotten once handed back, so a later StopUse does not return the same effect a second
    // time.
    respawnEffect_.reset();
    FlyOff();
}

void ZMMask::FlyOff() {
    // Keeps the world position while leaving the wearer, whose movement no longer carries the
    // mask.
    transform().SetParent(nullptr, true);
    SetEyesEnabled(false);
    const glm::vec3 from = transform().position(), to = from + glm::vec3(-2.7f, 3.0f, -2.0f);
    const glm::vec3 euler = transform().eulerAngles();
    // Takes over the punch's timer, which is free by now: the punch lasts 0.4 s and the flight
    // before this step 2.4 s.
    BRVTimer::Reuse(
        equipMaskTimer, 0.3f,
        [this, to](BRVTimer&) {
            transform().setPosition(to);
            DestroyMask(parentTransform.get());
        },
        [this, from, to, euler](BRVTimer& t) {
            const float e = BRVEase::QuadInOut(t.Progress());
            transform().setPosition(BRVMath::Lerp(from, to, t.Progress()));
            // A full backward turn about x, eased while the path is linear, so the mask ends at
            // the angles it started from.
            transform().setEulerAngles(euler + glm::vec3(-360.0f * e, 0.0f, 0.0f));
        },
        true, false, this);
}

void ZMMask::DestroyMask(eng::Transform* parent) {
    // Hidden first, so the jump back to the parent is not seen.
    SetRenderers(false);
    if (parent) {
        eng::log::info("Back with parent, " + parent->gameObject().name);
        ResetMaskTransform(parent);
    }
    isEquipped = false;
    if (ZMMaskEyeEffect* burst =
            TemplateManager::maskExplodeEffectPool()->GetInstance(transform().position())) {
        burst->SetEnabled(true); // beam and glow from their start, each time the burst comes out
        TemplatePool<>::Destroy(&burst->gameObject(), 0.5f);
    }
    QXGameManager::SetGameInputDisabled(false);
    eng::Ref<ZMMask> self(this);
    BRVTimeFlow::ScaleTime(
        1.0f, 1.0f, std::nullopt,
        [self] {
            if (ZMMask* m = self.get(); m && m->inUse_) m->OnMaskUseComplete();
        },
        true);
}

void ZMMask::OnMaskUseComplete() {
    // Cleared first, so a StopUse from here on finds nothing to undo. The report to the game
    // manager comes last, with the mask already back on its carrier.
    inUse_ = false;
    parentShape.reset();
    SetEyesEnabled(false);
    ZMMovingCollectable::ReattachMask();
    QXGameManager::OnMaskUseComplete();
}

void ZMMask::StopUse() {
    // isEquipped is shared by all masks, so an idle mask going back to its pool must not clear it
    // for the one being worn.
    if (!inUse_) return;
    inUse_ = false;
    if (equipMaskTimer) equipMaskTimer->Invalidate();
    if (respawnEffectTimer) respawnEffectTimer->Invalidate();
    if (ZMMaskRespawnEffect* e = respawnEffect_.get()) TemplatePool<>::Destroy(&e->gameObject(), 0.0f);
    respawnEffect_.reset();
    isEquipped = false;
}

void ZMMask::OnSpawn() {
    // Undoes what the last use left behind: DestroyMask's hidden renderers and the punch's smaller
    // scale.
    SetRenderers(true);
    parentShape.reset();
    transform().localScale = glm::vec3(1.5f);
}

void ZMMask::OnDespawn() {
    parentShape.reset();
    SetEyesEnabled(false);
    StopUse();
}

const eng::MessageTable& ZMMask::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ZMMask::OnSpawn},
                                             {"OnDespawn", &ZMMask::OnDespawn},
                                         });
    return table;
}
