// The morph that turns one shape into another: hides the target shape, plays the morph animation from
// the point of the type, and at its end reveals the shape turned and rotating back into place.
// Depends on: QXMatchType, eng animation, particles, render, tween.
#pragma once

#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "game/core/QXMatchType.hpp"

class ZMShapeMorphController : public eng::Behaviour {
  public:
    eng::Ref<eng::render::Renderer> deathRendererEnabled;
    QXMatchType startType = QXMatchType::Red;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::ParticleSystem> changeEffectEmitter, lightExplosionEmitter;

    ZMShapeMorphController() { setWantsUpdate(false); }
    void SetShapeRenderer(eng::render::Renderer* shapeRenderer, QXMatchType shapeType);
    static float GetStartTimeWithType(QXMatchType type);
    static glm::quat GetRotationWithType(QXMatchType type);
    // Animation events.
    void OnMorphStart();
    void OnMorphedYellow() { CompleteIf(QXMatchType::Yellow); }
    void OnMorphedRed() { CompleteIf(QXMatchType::Red); }
    void OnMorphedGreen() { CompleteIf(QXMatchType::Green); }
    void OnMorphedBlue() { CompleteIf(QXMatchType::Blue); }
    const eng::MessageTable& messageTable() const override;
    void OnDestroy() override;

  private:
    void CompleteIf(QXMatchType t);
    void Complete();
};
