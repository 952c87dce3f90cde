/*
 * Builds the shared particle pools on first read and keeps each in two places: a file-local slot
 * that its accessor returns, and the common list in order of creation. An accessor passes its slot
 * and a pointer to the template field to Make, which reads that field from the manager only while
 * the slot is empty. Changing a template path later therefore has no effect on a pool already
 * made.
 */
#include "framework/TemplateManager.hpp"

std::vector<std::shared_ptr<ITemplatePool>>& TemplateManager::pools() {
    static std::vector<std::shared_ptr<ITemplatePool>> list;
    return list;
}

// The pointer to member lets one function serve every template field, and the manager is looked up
// only when a pool is really being made.
std::string TemplateManager::TemplateOf(std::string TemplateManager::*field) {
    TemplateManager* m = Instance();
    return m ? m->*field : std::string();
}

void TemplateManager::Preload(const std::vector<ITemplatePool*>& preloadPools) {
    for (ITemplatePool* p : preloadPools)
        (void)p;
}

void TemplateManager::Repool() {
    // Reading the accessor makes the pool if it does not exist yet, so this call can create it.
    if (auto& p = fireSubmergeEffectPool()) p->Repool();
}

namespace {
template <class T> using Slot = TemplateManager::PoolPtr<T>;
Slot<eng::ParticleSystem> _maskRespawnCompleteEffectPool;
Slot<eng::ParticleSystem> _fireSubmergeEffectPool;
Slot<eng::ParticleSystem> _fingerTapEffectPool;
Slot<eng::ParticleSystem> _smokeTrailEffectPool;
Slot<eng::ParticleSystem> _perfectJumpEffectPool;
Slot<eng::ParticleSystem> _platformRevivalEffectPool;
} // namespace

using TM = TemplateManager;

const Slot<eng::ParticleSystem>& TM::maskRespawnCompleteEffectPool() {
    // The numbers are capacity 1, not lazy, preload 1; the other pools in this file are lazy.
    return Make(_maskRespawnCompleteEffectPool, &TM::maskRespawnCompleteEffect, 1, false, 1);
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

// The framework's own pools; the core and the world drop theirs (ResetPieceAnimatorPools, ResetMaskPools).
void TemplateManager::ResetStatics() {
    pools().clear();
    // The slots must be emptied along with the list: Make would return a pool left in its slot
    // without listing it again.
    for (auto* slot : {&_maskRespawnCompleteEffectPool, &_fireSubmergeEffectPool, &_fingerTapEffectPool,
                       &_smokeTrailEffectPool, &_perfectJumpEffectPool, &_platformRevivalEffectPool})
        slot->reset();
}
