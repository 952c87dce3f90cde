/*
 * Runs the opening descent as a hand-over between two behaviours: the platform starts its debris
 * and asks its animation handler to play, and the handler's timer calls back into the platform
 * when the time is up. Without a handler, completion runs straight away, so the game manager still
 * gets its event.
 */
#include "game/world/ZMIntroPlatform.hpp"

#include "eng/log.hpp"
#include "framework/BRVEase.hpp"
#include "game/core/QXGameManager.hpp"
#include "render/ParticleAutoDestroy.hpp"

void ZMIntroPlatformAnimationHandler::Play() {
    BRVTimer::Reuse(
        animationTimer, 2.0f,
        [this](BRVTimer&) {
            transform().localRotation = glm::quat(1, 0, 0, 0);
            transform().localPosition = glm::vec3(0.0f);
            if (ZMIntroPlatform* p = introPlatform.get()) p->OnAnimationComplete();
        },
        [this](BRVTimer& t) {
            // The factor falls from 1 to 0: at half time it is 0.5^1.6, about 0.33, so 4 units and
            // 59 degrees remain.
            const float e = BRVEase::PowerOut(t.Progress(), 1.6f);
            transform().localPosition = glm::vec3(0.0f, 12.0f * e, 0.0f);
            transform().localRotation = eng::eulerToQuat({0.0f, 180.0f * e, 0.0f});
        },
        std::nullopt, false, this);
}

void ZMIntroPlatformAnimationHandler::OnDestroy() {
    if (animationTimer) animationTimer->Invalidate();
}

void ZMIntroPlatform::RunAnimation() {
    if (ParticleAutoDestroy* d = fallParticleSystem.get()) d->Play();
    if (ZMIntroPlatformAnimationHandler* h = animationHandler.get()) {
        h->Play();
        return;
    }
    eng::log::error("ZMIntroPlatform - no animation handler; the intro ends at once");
    OnAnimationComplete();
}

void ZMIntroPlatform::OnAnimationComplete() {
    QXGameManager::TriggerOnIntroFinished();
    // The debris leaves the hierarchy first, so that destroying the platform's object does not
    // take it along.
    if (ParticleAutoDestroy* d = fallParticleSystem.get()) d->transform().SetParent(nullptr, true);
    eng::Destroy(&gameObject(), 0.81f);
    for (auto& r : platformPieces)
        if (eng::render::Renderer* x = r.get()) x->setEnabled(false);
}
