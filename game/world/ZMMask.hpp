// A mask design (pooled, one pool per design: Mask1Pool..Mask4Pool), carried by the mask carrier and,
// once the shape collects it, worn: time freezes, the mask glows from its eyes, a revive effect travels
// to a random fallen piece, which rises again, and the mask flies off and bursts; then time runs again.
// The whole use takes about 4.2 s of real time and holds while the game is paused.
// Depends on: ZMMaskEyeEffect, ZMMaskRespawnEffect, RendererSet, BRVTimer, BRVTimeFlow, BRVEase,
// TemplateManager, ZMMaskManager, ZMMovingCollectable, ZMSoundManager, the game manager, QXShape, QXPlatform.
#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "framework/BRVTimer.hpp"

class QXShape;
class QXPlatformPiece;
class RendererSet;
class ZMMaskEyeEffect;
class ZMMaskRespawnEffect;

class ZMMask : public eng::Behaviour {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { isEquipped = false; }

    ZMMask() { setWantsUpdate(false); }
    static inline bool isEquipped = false;
    static bool IsEquipped() { return isEquipped; }

    eng::Ref<ZMMaskEyeEffect> eyeLeft, eyeRight;
    eng::Ref<RendererSet> rendererSet;
    eng::Ref<QXShape> parentShape;
    // The parent it had when created (before its pool hung it anywhere), to which it returns.
    eng::Ref<eng::Transform> parentTransform;
    BRVTimerPtr equipMaskTimer, respawnEffectTimer;

    // Collected by the shape: equipped, input off, time frozen over 0.5 s, then OnEquipped. The
    // fireball cannot take it (an error line).
    void OnCollect(QXShape* shape);
    // The punch, the revive effect's flight to a fallen piece and the platform's turn to the colour.
    void OnEquipped();
    // The piece rises, the effect goes back, the mask flies off.
    void OnRespawnEffectComplete(ZMMaskRespawnEffect* effect, QXPlatformPiece* piece);
    // Hidden, back under parent, the burst, input on, time back to 1 over 1 s, then OnMaskUseComplete.
    void DestroyMask(eng::Transform* parent);
    // Back on the carrier and the use reported to the game manager.
    void OnMaskUseComplete();

    // Parent = the transform, local position zero, local rotation (0, 180, 0).
    void ResetMaskTransform(eng::Transform* parent);
    // Both eyes' beam and glow on or off.
    void SetEyesEnabled(bool enabled);
    void SetParentTransform(eng::Transform* t) { parentTransform = eng::Ref<eng::Transform>(t); }
    void SetRenderers(bool on);

    void Awake() override;
    void OnDestroy() override;
    // "OnSpawn": renderers on, no wearer, scale 1.5. "OnDespawn": no wearer, eyes off, a cut use undone.
    const eng::MessageTable& messageTable() const override;

  private:
    void OnSpawn();
    void OnDespawn();
    void HandleOnPreGameQuit();
    // The wearer's punch and the mask's shrink over 0.4 s; then the revive effect closes.
    void PunchWearer(QXShape* shape);
    // The revive effect's 2.4 s flight to above the fallen piece (none: it stays where it is).
    void SendReviveEffect(const glm::vec3& from, QXPlatformPiece* fallen);
    void StopUse();
    void FlyOff();
    bool inUse_ = false;
    glm::quat shapeRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float maskScale_ = 1.0f;
    eng::Ref<ZMMaskRespawnEffect> respawnEffect_;
    eng::Subscription quitListener_;
};
