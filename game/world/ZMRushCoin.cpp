/*
 * Spins a pooled coin and reports when it is collected or burnt. The angle is worked out afresh
 * from the game clock and the marker's phase, so coins keep their places in the wave whenever they
 * spawned.
 */
#include "game/world/ZMRushCoin.hpp"

#include <cmath>

#include "eng/time.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "framework/TemplatePool.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/world/ZMCoinRushManager.hpp"
#include "game/world/ZMCoinRushSpawner.hpp"

void ZMRushCoin::OnCollect() {
    CreateOnCollectEffect();
    QXGameManager::CollectRushCoin();
    ZMCoinRushManager::RushCoinsCollected += 1;
}

void ZMRushCoin::OnCollectComplete() { TemplatePool<>::Destroy(&gameObject(), 0.0f); }

void ZMRushCoin::CreateOnCollectEffect() {
    if (ZMCoinRushSpawner* s = coinSpawner.get()) s->CreateCollectEffect(transform().position());
}

void ZMRushCoin::OnRemoveComplete() { TemplatePool<>::Destroy(&gameObject(), 0.0f); }

void ZMRushCoin::OnBurn() { QXGameManager::OnCoinBurn(); }

void ZMRushCoin::SetCoinSpawner(ZMCoinRushSpawner* spawner) {
    coinSpawner = eng::Ref<ZMCoinRushSpawner>(spawner);
}

void ZMRushCoin::SetOffsetTime(const eng::Transform& marker) {
    spinOffsetTime = 0.04f * (marker.localPosition.y - marker.localPosition.x);
}

float ZMRushCoin::SpinAngleAt(float gameTime) const {
    if (spinInterval <= 0.0f) return 180.0f;
    // fmod keeps the sign, and a marker whose x exceeds its y gives a negative offset, so a
    // negative remainder is moved up into the interval.
    float r = std::fmod(gameTime + spinOffsetTime, spinInterval);
    if (r < 0.0f) r += spinInterval;
    const float p = r / spinInterval;
    const float e = p < 0.7f ? 0.0f : BRVEase::QuadInOut((p - 0.7f) / 0.3f);
    const float a = BRVMath::Lerp(180.0f, 360.0f, e);
    // Past 270 the angle drops by 180. With a 2 s interval the coin rests at 180 for 1.4 s,
    // reaches 270 at 1.7 s, then goes on from 90 to 180 and meets the next rest without a jump.
    return a > 270.0f ? a - 180.0f : a;
}

void ZMRushCoin::Update() {
    spinAngle = SpinAngleAt(eng::time::time());
    transform().localRotation = eng::eulerToQuat({0.0f, spinAngle, -90.0f});
}
