/*
 * Takes a pooled coin from its spawn back to the pool, with an elastic pop, a steady spin, and
 * effects and game manager calls when it is collected or burnt. OnSpawn resets the life and starts
 * the SpawnPop routine, which turns a timer into progress and hands it to SetCoinSpawnProgress for
 * depth and scale. Effects go through the spawner, so a coin without one still counts but shows
 * none.
 */
#include "game/world/ZMCoin.hpp"

#include <algorithm>
#include <cmath>

#include "eng/log.hpp"
#include "eng/render.hpp"
#include "eng/time.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "framework/TemplatePool.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/world/ZMCoinSpawner.hpp"

void ZMCoin::OnCollect() {
    CreateOnCollectEffect();
    QXGameManager::CollectCoin();
}

void ZMCoin::OnCollectComplete() { TemplatePool<>::Destroy(&gameObject(), 0.0f); }

void ZMCoin::CreateOnCollectEffect() {
    if (ZMCoinSpawner* s = coinSpawner.get()) s->CreateCollectEffect(transform().position());
}

void ZMCoin::OnRemoveComplete() { TemplatePool<>::Destroy(&gameObject(), 0.0f); }

void ZMCoin::OnBurn() {
    CreateOnBurnEffect();
    QXGameManager::OnCoinBurn();
}

void ZMCoin::CreateOnBurnEffect() {
    ZMCoinSpawner* s = coinSpawner.get();
    if (!s) return;
    const float z = transform().eulerAngles().z;
    s->CreateBurnEffect(transform().position(), eng::eulerToQuat({0.0f, 90.0f, z}));
}

void ZMCoin::SetCoinSpawner(ZMCoinSpawner* spawner) {
    coinSpawner = eng::Ref<ZMCoinSpawner>(spawner);
    SetResponder(spawner);
}

bool ZMCoin::LoseLife(int amount) {
    // With a life of 2, a first call for 1 leaves 1 and returns false; the second reaches 0,
    // removes the coin and returns true.
    currentLife -= amount;
    if (currentLife > 0) return false;
    Remove(true);
    return true;
}

float ZMCoin::CoinSpawnElasticProgress() const {
    if (coinSpawnElasticDuration <= 0.0f) return 1.0f;
    return std::clamp(coinSpawnElasticTimer / coinSpawnElasticDuration, 0.0f, 1.0f);
}

void ZMCoin::SetCoinSpawnProgress(float progress01) {
    // The elastic ease overshoots 1, so the coin swells past its final scale of 2 before it
    // settles. At ease 0.5 the default values give z = -2 + 1.5 = -0.5 and scale 1.
    coinSpawnEase = BRVEase::ElasticOut(progress01, 1.0f, 0.34f);
    glm::vec3 p = transform().position();
    p.z = coinSpawnZ + BRVMath::Lerp(coinSpawnElasticZ, 0.0f, coinSpawnEase);
    transform().setPosition(p);
    transform().localScale = glm::vec3(coinSpawnEase * 2.0f);
}

void ZMCoin::OnSpawn() {
    ZMCollectable::OnSpawn();
    currentLife = bouncesBeforeRemoved;
    const float y = transform().position().y;
    // A negative timer is the delay, since progress stays clamped at 0 until it passes zero. At
    // height 6 it is -4 x 0.025 = -0.1, a wait of 0.1 s; from 6 units away the wait stays at 0.15
    // s.
    coinSpawnElasticTimer = std::clamp(-std::fabs(y - 10.0f) * 0.025f, -0.15f, 0.0f);
    SetCoinSpawnProgress(0.0f);
    // Without this, a coin spawned again in mid-pop would have two routines advancing one timer,
    // and would pop too fast.
    eng::stopRoutine(*this, "SpawnPop");
    if (gameObject().activeInHierarchy()) eng::startRoutine(*this, SpawnPop(), "SpawnPop");
}

eng::Routine ZMCoin::SpawnPop() {
    while (CoinSpawnElasticProgress() < 1.0f) {
        coinSpawnElasticTimer += eng::time::deltaTime();
        SetCoinSpawnProgress(CoinSpawnElasticProgress());
        co_await eng::nextFrame();
    }
    // Needed when the duration is 0 or less: progress is then 1 from the start and the loop never
    // runs.
    SetCoinSpawnProgress(1.0f);
}

void ZMCoin::OnDespawn() {
    SetCoinSpawnProgress(0.0f);
    eng::stopRoutine(*this, "SpawnPop");
}

void ZMCoin::Start() { Setup(); }

void ZMCoin::Setup() {
    eng::render::Camera* cam = eng::render::Camera::main();
    if (!cam) {
        eng::log::info("ZMCoin - no main camera for the coin's start angle");
        return;
    }
    const glm::vec3 sp = cam->WorldToScreenPoint(transform().position());
    const float side = static_cast<float>(std::min(cam->targetWidth(), cam->targetHeight()));
    if (side <= 0.0f) return;
    // Dividing by the shorter side keeps the angle independent of resolution. On a 1000 x 2000
    // target a coin at (500, 1000) gives 0.5 - 1 + 1.8 = 1.3, a turn of -52 degrees.
    spinOffsetTime = sp.x / side - sp.y / side + 1.8f;
    transform().Rotate({0.0f, 0.0f, spinOffsetTime * -40.0f});
}

void ZMCoin::Update() { transform().Rotate({0.0f, 0.0f, 90.0f * eng::time::deltaTime()}); }

const eng::MessageTable& ZMCoin::messageTable() const {
    static const eng::MessageTable table(ZMCollectable::messageTable(), {
                                                                            {"OnSpawn", &ZMCoin::OnSpawn},
                                                                            {"OnDespawn", &ZMCoin::OnDespawn},
                                                                        });
    return table;
}
