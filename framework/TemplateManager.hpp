// The templates of the game's shared effects and collectables and the eighteen named static pools
// made from them, each created on first read from the manager instance's template.
// Each layer builds the pools of its own components: the particle pools here, the piece animators with
// the game core (game/core/TemplateManager_pieceAnimators.cpp), the masks and their effects with the
// world (game/world/TemplateManager_masks.cpp); a pool is read only from its own layer or above.
// Depends on: PersistentInstance, TemplatePool (the pooled classes are only declared).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/particles.hpp"
#include "framework/PersistentInstance.hpp"
#include "framework/TemplatePool.hpp"

class ZMMovingCollectable;
class ZMMaskRespawnEffect;
class ZMMaskEyeEffect;
class ZMLavaHoleHighlightEffect;
class ZMMask;
class ZMPlatformPieceAnimator;

class TemplateManager : public PersistentInstance<TemplateManager> {
  public:
    // Drops every pool the manager made (tests, between runs).
    static void ResetStatics();

    template <class T> using PoolPtr = std::shared_ptr<TemplatePool<T>>;

    // Template paths, set on the scene component.
    std::string mask;
    std::string maskRespawnEffect;
    std::string maskRespawnCompleteEffect;
    std::string maskExplodeEffect;
    std::string fireSubmergeEffect;
    std::string fingerTapEffect;
    std::string smokeTrailEffect;
    std::string perfectJumpEffect;
    std::string platformRevivalEffect;
    std::string lavaHoleHighlightEffect;
    std::string Mask1, Mask2, Mask3, Mask4;
    std::string PieceAnimator_Red, PieceAnimator_Yellow, PieceAnimator_Green, PieceAnimator_Blue;

    static const PoolPtr<ZMMovingCollectable>& maskPool();
    static const PoolPtr<ZMMaskRespawnEffect>& maskRespawnEffectPool();
    static const PoolPtr<eng::ParticleSystem>& maskRespawnCompleteEffectPool();
    static const PoolPtr<ZMMaskEyeEffect>& maskExplodeEffectPool();
    static const PoolPtr<eng::ParticleSystem>& fireSubmergeEffectPool();
    static const PoolPtr<eng::ParticleSystem>& fingerTapEffectPool();
    static const PoolPtr<eng::ParticleSystem>& smokeTrailEffectPool();
    static const PoolPtr<eng::ParticleSystem>& perfectJumpEffectPool();
    static const PoolPtr<eng::ParticleSystem>& platformRevivalEffectPool();
    static const PoolPtr<ZMLavaHoleHighlightEffect>& lavaHoleHighlightEffectPool();
    static const PoolPtr<ZMMask>& Mask1Pool();
    static const PoolPtr<ZMMask>& Mask2Pool();
    static const PoolPtr<ZMMask>& Mask3Pool();
    static const PoolPtr<ZMMask>& Mask4Pool();
    // The piece animators are switched by enabling the animator component alone.
    static const PoolPtr<ZMPlatformPieceAnimator>& PieceAnimator_RedPool();
    static const PoolPtr<ZMPlatformPieceAnimator>& PieceAnimator_YellowPool();
    static const PoolPtr<ZMPlatformPieceAnimator>& PieceAnimator_GreenPool();
    static const PoolPtr<ZMPlatformPieceAnimator>& PieceAnimator_BluePool();

    // Reading the pools to build the array is what makes them; the array itself is not used.
    static void Preload(const std::vector<ITemplatePool*>& preloadPools);
    // Gives back the fire-submerge effects.
    static void Repool();
    // Every pool made so far, in order of creation.
    static std::vector<std::shared_ptr<ITemplatePool>>& pools();

    // Drop the pools made so far, each by the layer that owns their templates: the particle pools here,
    // the piece animators in the game core, the masks in the world.
    static void ResetPieceAnimatorPools();
    static void ResetMaskPools();

  private:
    // The manager's template field (empty, with the missing-instance warning, when there is none).
    static std::string TemplateOf(std::string TemplateManager::*field);
    template <class T>
    static const PoolPtr<T>& Make(PoolPtr<T>& slot, std::string TemplateManager::*field, int capacity,
                                  bool lazy, int preload, bool behaviourBased = false) {
        if (!slot) {
            slot = TemplatePool<T>::Create(TemplateOf(field), capacity, lazy, preload, nullptr,
                                           behaviourBased, true);
            pools().push_back(slot);
        }
        return slot;
    }
};
