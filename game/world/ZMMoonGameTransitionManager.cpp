/*
 * Plays a timed chain in which each step starts the next: TriggerTransition sets up shape and
 * beams, then FadeIn, Descend, FadeOut and Finish follow through the timers' end callbacks. The
 * three timed steps share animationTimer, so stopping it in OnDestroy breaks the chain wherever it
 * stands. The holder shapeTransform is what moves; the shape copy hangs under it. Start and Finish
 * both leave beams and shadow off, ready for the next run.
 */
#include "game/world/ZMMoonGameTransitionManager.hpp"

#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMShapeShadowProjector.hpp"
#include "render/RendererSet.hpp"

void ZMMoonGameTransitionManager::Start() {
    if (eng::Transform* t = shapeTransform.get()) shapePosition = t->localPosition;
    SetHolderY(shapeTopY);
    SetShadowVisible(false);
    SetLightbeamStrength(0.0f);
    SetBeamsVisible(false);
}

void ZMMoonGameTransitionManager::OnDestroy() {
    if (animationTimer) animationTimer->Invalidate();
}

void ZMMoonGameTransitionManager::SetLightbeamStrength(float strength) {
    if (!lightbeamMaterial) return;
    // -1 means not looked up yet; the id is then kept for the fades' repeated calls.
    if (strengthProperty < 0) strengthProperty = eng::render::propertyToID("_Strength");
    lightbeamMaterial->SetFloat(strengthProperty, strength);
}

void ZMMoonGameTransitionManager::SetHolderY(float y) {
    if (eng::Transform* t = shapeTransform.get()) {
        glm::vec3 p = t->localPosition;
        p.y = y;
        t->localPosition = p;
    }
}

void ZMMoonGameTransitionManager::SetBeamsVisible(bool on) {
    if (RendererSet* r = lightbeams.get()) r->SetEnabled(on);
}

void ZMMoonGameTransitionManager::SetShadowVisible(bool on) {
    if (ZMShapeShadowProjector* s = shadowProjector.get()) s->SetProjectorEnabled(on);
}

void ZMMoonGameTransitionManager::SetupShape(QXMatchType type) {
    const TypedShapeTemplate* chosen = nullptr;
    // The first entry of the type wins; later duplicates are ignored.
    for (const TypedShapeTemplate& t : shapes)
        if (t.type == type) {
            chosen = &t;
            break;
        }
    eng::GameObject* copy = chosen ? eng::resources::instantiate(chosen->path) : nullptr;
    // Without a copy the error is logged and the sequence goes on with an empty holder, so
    // onComplete still runs and play can resume.
    if (!copy) {
        eng::log::error("ZMMoonGameTransitionManager - no returning shape for type " +
                        std::to_string(static_cast<int>(type)));
    } else {
        copy->transform().SetParent(shapeTransform.get(), false);
        copy->transform().localPosition = glm::vec3(0.0f);
        copy->transform().localRotation = glm::quat(1, 0, 0, 0);
        shapeInstance = copy->ref();
    }
    if (ZMShapeShadowProjector* s = shadowProjector.get()) s->SetupWithType(type);
}

void ZMMoonGameTransitionManager::TriggerTransition(Callback onComplete) {
    onCompleteCallback = std::move(onComplete);
    QXMatchType type = QXMatchType::Yellow;
    if (QXGameManager::Exists())
        if (QXBounceShape* ball = QXGameManager::Ball())
            if (QXShape* s = ball->CurrentShape()) type = s->type;
    SetupShape(type);
    SetHolderY(shapeTopY);
    SetLightbeamStrength(0.0f);
    SetBeamsVisible(true);
    if (eng::ParticleSystem* ps = lightDustParticleEffect.get()) {
        ps->Clear();
        ps->Play();
    }
    FadeIn();
}

void ZMMoonGameTransitionManager::FadeIn() {
    BRVTimer::Reuse(
        animationTimer, lightbeamFadeInDuration, [this](BRVTimer&) { Descend(); },
        [this](BRVTimer& t) {
            SetLightbeamStrength(
                BRVMath::Lerp(0.0f, lightbeamMaxStrength, lightbeamFadeInCurve.Evaluate(t.Progress())));
        },
        std::nullopt, false, this);
}

void ZMMoonGameTransitionManager::Descend() {
    if (eng::ParticleSystem* ps = supportParticleEffect.get()) {
        ps->Clear();
        ps->Play();
    }
    SetShadowVisible(true);
    BRVTimer::Reuse(
        animationTimer, shapeAnimationDuration,
        [this](BRVTimer&) {
            // Sets the exact rest height before the beams fade, whatever the last step's curve
            // value was.
            SetHolderY(shapeRestY);
            FadeOut();
        },
        [this](BRVTimer& t) {
            // Curve value 0 is the top and 1 the rest height: 0.5 gives Lerp(26, -5.3, 0.5) =
            // 10.35.
            SetHolderY(BRVMath::Lerp(shapeTopY, shapeRestY, shapeAnimationCurve.Evaluate(t.Progress())));
        },
        std::nullopt, false, this);
}

void ZMMoonGameTransitionManager::FadeOut() {
    BRVTimer::Reuse(
        animationTimer, lightbeamFadeOutDuration, [this](BRVTimer&) { Finish(); },
        [this](BRVTimer& t) {
            // The Lerp ends are the same as in FadeIn, so the fall in strength must come from the
            // curve: value 1 gives 0.22, 0.5 gives 0.11, 0 gives dark.
            SetLightbeamStrength(
                BRVMath::Lerp(0.0f, lightbeamMaxStrength, lightbeamFadeOutCurve.Evaluate(t.Progress())));
        },
        std::nullopt, false, this);
}

void ZMMoonGameTransitionManager::Finish() {
    SetLightbeamStrength(0.0f);
    SetBeamsVisible(false);
    SetShadowVisible(false);
    if (onCompleteCallback) {
        // Moved out and cleared before the call, so one trigger's callback can't run twice.
        Callback cb = std::move(onCompleteCallback);
        onCompleteCallback = nullptr;
        cb();
    }
    if (eng::GameObject* s = shapeInstance.get()) eng::Destroy(s);
    shapeInstance.reset();
}
