/*
 * Runs a target from spawn to removal. Awake and the pool's spawn message share one spawn step,
 * which restores the hit points and picks a random end of the path to start from. Update then
 * slides x toward the opposite end, and a trigger contact with whatever collider costs one hit
 * point. The hit that uses up the last point hands the object to the pool's delayed destroy.
 */
#include "game/world/ZMMovingTarget.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVRandom.hpp"
#include "game/core/QXGameCamera.hpp"
#include "game/core/QXGameManager.hpp"
#include "render/BRVPhysicsSpawner.hpp"

void ZMMovingTarget::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, bool(deathCoinSpawner), "ZMMovingTarget::deathCoinSpawner");
    Require(out, !onHitEffect.empty(), "ZMMovingTarget::onHitEffect");
}

void ZMMovingTarget::Awake() {
    if (!onHitEffect.empty())
        onHitEffectPool = TemplatePool<eng::ParticleSystem>::Create(onHitEffect, 2, true, 1);
    OnSpawn();
}

void ZMMovingTarget::OnSpawn() {
    // A pooled instance that was removed before still has this flag set; without the reset it
    // could not be removed again.
    removing_ = false;
    if (BRVPhysicsSpawner* s = deathCoinSpawner.get()) s->gameObject().SetActive(false);
    startPosition = currentPosition = transform().position();
    currentHitPoints = hitPoints;
    if (BRVRandom::FiftyFifty()) {
        currentPosition.x = leftX;
        targetX = rightX;
    } else {
        currentPosition.x = rightX;
        targetX = leftX;
    }
    transform().setPosition(currentPosition);
}

void ZMMovingTarget::Update() {
    const float step = moveSpeedPerSecond * eng::time::deltaTime();
    // The clamp at targetX keeps a long frame from overshooting, which would make the target
    // jitter around its end. At the default speed of 1, the way from -12 to 12 takes 24 s; after
    // that neither branch runs.
    if (currentPosition.x < targetX)
        currentPosition.x = std::min(currentPosition.x + step, targetX);
    else if (currentPosition.x > targetX)
        currentPosition.x = std::max(currentPosition.x - step, targetX);
    transform().setPosition(currentPosition);
}

void ZMMovingTarget::OnTriggerEnter2D(eng::Collider2D&) { TakeDamage(); }

void ZMMovingTarget::TakeDamage() {
    // With 3 hit points the third hit reaches 0. Hits in the 0.1 s before removal count below 0
    // and still shake the camera.
    --currentHitPoints;
    QXGameCamera::ShakeCamera(glm::vec3(0.4f), 0.6f * QXGameManager::InverseGameSpeed());
    if (onHitEffectPool) {
        if (eng::ParticleSystem* fx = onHitEffectPool->GetInstance(transform().position()))
            fx->transform().setPosition(transform().position());
    } else {
        eng::log::warning("ZMMovingTarget: no hit effect is set on " + gameObject().name);
    }
    if (currentHitPoints <= 0 && !removing_) { // a target past its last hit point is removed once
        removing_ = true;
        TemplatePool<>::Destroy(&gameObject(), 0.1f);
    }
}

const eng::MessageTable& ZMMovingTarget::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"OnSpawn", &ZMMovingTarget::OnSpawn}});
    return table;
}
