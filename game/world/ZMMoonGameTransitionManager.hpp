// The return from the moon: the player's shape comes down from the sky in a beam of light onto the
// platform (beams fade in over 0.4 s, the shape descends over 4 s, the beams fade out over 0.4 s, all on
// framework timers), then the game manager's callback resumes play. Lives in the game scene and is
// reused for every rush. Depends on: BRVTimer, RendererSet, ZMShapeShadowProjector, the game manager's
// ball, eng render/particles/resources.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/animation.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "framework/BRVTimer.hpp"
#include "game/core/QXGameManagerWorld.hpp"
#include "game/core/QXMatchType.hpp"

class RendererSet;
class ZMShapeShadowProjector;

// A shape template (path) and the match type its tag carries.
struct TypedShapeTemplate {
    std::string path;
    QXMatchType type = QXMatchType::Yellow;
};

class ZMMoonGameTransitionManager : public eng::Behaviour, public IMoonGameTransition {
  public:
    ZMMoonGameTransitionManager() { setWantsUpdate(false); }
    using Callback = std::function<void()>;

    std::vector<TypedShapeTemplate> shapes;
    eng::Ref<ZMShapeShadowProjector> shadowProjector;
    eng::Ref<RendererSet> lightbeams;
    std::shared_ptr<eng::render::Material> lightbeamMaterial;
    int strengthProperty = -1; // "_Strength", looked up on first use
    float lightbeamMaxStrength = 0.22f;
    float lightbeamFadeInDuration = 0.4f, lightbeamFadeOutDuration = 0.4f;
    eng::AnimationCurve lightbeamFadeInCurve, lightbeamFadeOutCurve;
    eng::Ref<eng::Transform> shapeTransform;
    glm::vec3 shapePosition{0.0f};
    float shapeRestY = -5.3f, shapeTopY = 26.0f;
    eng::AnimationCurve shapeAnimationCurve;
    float shapeAnimationDuration = 4.0f;
    eng::Ref<eng::ParticleSystem> supportParticleEffect, lightDustParticleEffect;
    BRVTimerPtr animationTimer;
    Callback onCompleteCallback;
    eng::ObjectRef shapeInstance;

    // The beam return for the ball's current colour (Yellow without a game manager); onComplete (when
    // set) runs at its end, after which the shape copy is destroyed.
    void TriggerTransition(Callback onComplete) override;
    void SetLightbeamStrength(float strength);

    void Start() override;
    void OnDestroy() override;

  private:
    void SetupShape(QXMatchType type);
    void SetHolderY(float y);
    void SetBeamsVisible(bool on);
    void SetShadowVisible(bool on);
    void FadeIn();
    void Descend();
    void FadeOut();
    void Finish();
};
