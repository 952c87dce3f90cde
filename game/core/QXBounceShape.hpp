// The ball: five shapes (four colours in match-type order, then the fireball), one shown at a time. Its
// bounce-cycle controller calls Bounce at the bottom of each cycle; the ball judges the landing against
// the platform's front piece with the game manager's match test, reports to its responder, plays the
// landing effects and picks the next shape. Every frame it takes its place from the controller, moves
// its shadow and watches for a fall through a gap to the lava line at -4.
// Files: QXBounceShape.cpp (life, per-frame update, next shape, death, effects), QXBounceShape_collision.cpp
// (the landing test). Depends on: the two bounce interfaces, QXShape, QXPlatform, the game manager's
// statics, BRVTimer, eng core and particles.
#pragma once

#include <optional>
#include <vector>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/particles.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/QXBehaviour.hpp"
#include "framework/ReferenceCensus.hpp"
#include "game/core/IBounceShapeControl.hpp"
#include "game/core/IBounceShapeEventResponder.hpp"
#include "game/core/QXMatchType.hpp"

class QXShape;
class QXPlatform;
class QXShadowProjector;
class ZMBounceShapeAnimator;
class ZMBounceShapeInputController;

class QXBounceShape : public QXBehaviour, public ReferenceCensus {
  public:
    void UnsetReferences(std::vector<std::string>& out) const override;
    // ----- scene values ---------------------------------------------------------------------------
    std::vector<eng::Ref<QXShape>> shapes;
    int friendlyShapeCount = 4;
    int consecutiveFireballMax = 2;
    eng::Ref<QXShadowProjector> shadowProjector;
    eng::Ref<eng::Component> smokeRingEmitter;     // a BurstEmitter; may be absent
    eng::Ref<eng::Component> stoneParticleEmitter; // a TintedBurstEmitter; may be absent
    eng::Ref<eng::ParticleSystem> lavaSplashParticleSystem;
    eng::ObjectRef speedOrb;
    eng::Ref<ZMBounceShapeAnimator> bounceShapeAnimator;

    // ----- state ----------------------------------------------------------------------------------
    int currentShapeIndex = 0;
    int consecutiveFireballCounter = 0;
    eng::Ref<QXPlatform> platform;
    bool canBeKilled = true;
    bool shouldUpdatePosition = true;
    bool shield = false;
    bool perfectBeforeFireball = false;
    BRVTimerPtr maskRotationResetTimer;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Judges a landing (called by the controller at the bottom of its cycle); true when it bounced.
    bool Bounce();
    QXShape* CurrentShape() const;
    int ShapeIndex() const { return currentShapeIndex; }
    int AliveShapeCount() const;
    bool PerfectBeforeFireball() const { return perfectBeforeFireball; }
    bool HasShield() const { return shield; }
    // The built-in controller on this object (looked up once) and the active one.
    ZMBounceShapeInputController* inputController();
    IBounceShapeControl* Controller();
    // Installs a replacement controller (a component implementing IBounceShapeControl); nullptr
    // returns to the built-in one.
    void SetController(IBounceShapeControl* customController);
    void SetPlatform(QXPlatform* newPlatform);
    // The receiver of judged landings (a component implementing IBounceShapeEventResponder).
    void SetEventResponder(IBounceShapeEventResponder* responder);
    IBounceShapeEventResponder* EventResponder() const;
    void SetCanBeKilled(bool b) { canBeKilled = b; }
    void StopDeath();
    // Shows the first shape of that type and makes it current (nothing else).
    void SetShape(QXMatchType type);
    QXShape* GetShapeWithType(QXMatchType type) const;
    // The next-shape rule, with its after-pick steps.
    void UpdateShape();
    // Straight to list index (type mod 4), the shadow following; no after-pick steps.
    void UpdateShape(QXMatchType type);
    void UpdateShapeRandom();
    void UpdateShapeBounce() { UpdateShape(); }
    void UpdateShapeLava() { UpdateShape(); }
    void RemoveShape(int index);
    void DisableGodMode();
    void DisableBounce();
    void SetSpeedOrb(bool on);
    void SetVisible(bool isVisible) override { SetVisible(isVisible, std::nullopt); }
    void SetVisible(bool isVisible, std::optional<bool> speedOrbVisible);
    void Reset();
    void OnGameRestart();
    void CollideEffect(bool perfectBounce);
    void CollideEffect(bool perfectBounce, QXMatchType type);
    void CollideEffectFire();
    void SetShield(bool s) { shield = s; }
    void UseShield() { shield = false; }
    void PlayShapeAnimation();
    void PlayFireballSound() {}
    // A shape of this ball died (from QXShape::SetAlive).
    void OnShapeKilled(QXShape* shape);

  private:
    bool CheckCollision();
    bool CustomCheck(IBounceShapeControl& c);
    bool WrongLanding(IBounceShapeControl& c);
    void AfterBounce(IBounceShapeControl& c);
    void UpdatePosition();
    void FallIntoLava(IBounceShapeControl& c);
    int PickNextIndex();
    void SwitchTo(int index);
    void OnPostUpdateShape();
    void OnMaskCollected();
    void OnGameEnd();
    QXShape* ShapeAt(int i) const;

    eng::Ref<ZMBounceShapeInputController> _inputController;
    eng::Ref<eng::Component> customController_;
    eng::Ref<eng::Component> eventResponder_;
    eng::Subscription maskListener_, gameEndListener_;
};
