#include "framework/TemplateManager.hpp"

#include "game/world/ZMLavaHoleHighlightEffect.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskEyeEffect.hpp"
#include "game/world/ZMMaskRespawnEffect.hpp"
#include "game/world/ZMMovingCollectable.hpp"

std::vector<std::shared_ptr<ITemplatePool>>& TemplateManager::pools() {
    static std::vector<std::shared_ptr<ITemplatePool>> list;
    return list;
}

std::string TemplateManager::TemplateOf(std::string TemplateManager::*field) {
    TemplateManager* m = Instance();
    return m ? m->*field : std::string();
}

void TemplateManager::Preload(const std::vector<ITemplatePool*>& preloadPools) {
    for (ITemplatePool* p : preloadPools) (void)p;
}

void TemplateManager::Repool() {
    if (auto& p = fireSubmergeEffectPool()) p->Repool();
}

namespace {
template <class T> using Slot = TemplateManager::PoolPtr<T>;
Slot<ZMMovingCollectable> _maskPool;
Slot<ZMMaskRespawnEffect> _maskRespawnEffectPool;
Slot<eng::ParticleSystem> _maskRespawnCompleteEffectPool;
Slot<ZMMaskEyeEffect> _maskExplodeEffectPool;
Slot<eng::ParticleSystem> _fireSubmergeEffectPool;
Slot<eng::ParticleSystem> _fingerTapEffectPool;
Slot<eng::ParticleSystem> _smokeTrailEffectPool;
Slot<eng::ParticleSystem> _perfectJumpEffectPool;
Slot<eng::ParticleSystem> _platformRevivalEffectPool;
Slot<ZMLavaHoleHighlightEffect> _lavaHoleHighlightEffectPool;
Slot<ZMMask> _Mask1Pool, _Mask2Pool, _Mask3Pool, _Mask4Pool;
} // namespace

using TM = TemplateManager;

const Slot<ZMMovingCollectable>& TM::maskPool() { return Make(_maskPool, &TM::mask, 1, false, 1); }
const Slot<ZMMaskRespawnEffect>& TM::maskRespawnEffectPool() {
    return Make(_maskRespawnEffectPool, &TM::maskRespawnEffect, 1, false, 1);
}
const Slot<eng::ParticleSystem>& TM::maskRespawnCompleteEffectPool() {
    return Make(_maskRespawnCompleteEffectPool, &TM::maskRespawnCompleteEffect, 1, false, 1);
}
const Slot<ZMMaskEyeEffect>& TM::maskExplodeEffectPool() {
    return Make(_maskExplodeEffectPool, &TM::maskExplodeEffect, 1, false, 1);
}
const Slot<eng::ParticleSystem>& TM::fireSubmergeEffectPool() {
    return Make(_fireSubmergeEffectPool, &TM::fireSubmergeEffect, 4, true, 1);
}
const Slot<eng::ParticleSystem>& TM::fingerTapEffectPool() {
    return Make(_fingerTapEffectPool, &TM::fingerTapEffect, 3, true, 1);
}
const Slot<eng::ParticleSystem>& TM::smokeTrailEffectPool() {
    return Make(_smokeTrailEffectPool, &TM::smokeTrailEffect, 2, true, 1);
}
const Slot<eng::ParticleSystem>& TM::perfectJumpEffectPool() {
    return Make(_perfectJumpEffectPool, &TM::perfectJumpEffect, 8, true, 2);
}
const Slot<eng::ParticleSystem>& TM::platformRevivalEffectPool() {
    return Make(_platformRevivalEffectPool, &TM::platformRevivalEffect, 3, true, 1);
}
const Slot<ZMLavaHoleHighlightEffect>& TM::lavaHoleHighlightEffectPool() {
    return Make(_lavaHoleHighlightEffectPool, &TM::lavaHoleHighlightEffect, 1, false, 1);
}
const Slot<ZMMask>& TM::Mask1Pool() { return Make(_Mask1Pool, &TM::Mask1, 1, false, 1); }
const Slot<ZMMask>& TM::Mask2Pool() { return Make(_Mask2Pool, &TM::Mask2, 1, false, 1); }
const Slot<ZMMask>& TM::Mask3Pool() { return Make(_Mask3Pool, &TM::Mask3, 1, false, 1); }
const Slot<ZMMask>& TM::Mask4Pool() { return Make(_Mask4Pool, &TM::Mask4, 1, false, 1); }

void TemplateManager::ResetStatics() {
    pools().clear();
    ResetPieceAnimatorPools();
    for (auto* slot : {&_maskRespawnCompleteEffectPool, &_fireSubmergeEffectPool, &_fingerTapEffectPool,
                       &_smokeTrailEffectPool, &_perfectJumpEffectPool, &_platformRevivalEffectPool})
        slot->reset();
    _maskPool.reset();
    _maskRespawnEffectPool.reset();
    _maskExplodeEffectPool.reset();
    _lavaHoleHighlightEffectPool.reset();
    _Mask1Pool.reset(), _Mask2Pool.reset(), _Mask3Pool.reset(), _Mask4Pool.reset();
}
