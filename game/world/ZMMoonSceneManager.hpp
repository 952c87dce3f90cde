// The moon at the end of a coin rush: on MoonReached a moon-coloured copy of the player's shape (with
// its best hat) passes before the moon in an eclipse while the moon's face animates and a label counts
// up the rush's coins; the animation's last event destroys the coin-rush content and returns the game
// state to Game. ZMMoonReachedShapeAnimator receives the animation's events; ZMMoonShape, ZMMoon and
// ZMMoonFaceAnimationController are the visuals. Depends on: Singleton, ZMGameStateManager,
// ZMCoinRushManager, ZMHatUnlockManager, BVUICountingText, BRVComponentAnimator, GradientShadow, BRVTimer,
// eng animation.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/animation.hpp"
#include "eng/events.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/QXBehaviour.hpp"
#include "framework/Singleton.hpp"
#include "framework/ZMGameState.hpp"
#include "game/core/QXMatchType.hpp"

class BVUICountingText;
class BRVComponentAnimator;
class GradientShadow;
class BRVPhysicsSpawner;

// Template paths by shape: triangle, square, circle, hexagon (the shape order of the match types).
struct ShapeTemplatePaths {
    std::string triangle, square, circle, hexagon;
    // The path of the type's shape; "" for Fire and values outside 0..3.
    const std::string& GetWithType(QXMatchType type) const;
};

class ZMMoonShape : public eng::Behaviour {
  public:
    ZMMoonShape() { setWantsUpdate(false); }
    eng::Ref<eng::render::Renderer> renderer;
    glm::vec4 moonTintColor{1.0f};
    float alphaMin = 0.0f, alphaMax = 0.5f;
    // The shared material's colour: moonTintColor with alpha lerp(alphaMin, alphaMax, p).
    void SetProgress(float p);
    void Start() override { SetProgress(0.0f); }
};

class ZMMoonReachedShapeAnimator : public eng::Behaviour {
  public:
    eng::Ref<BRVPhysicsSpawner> shootingStarSpawner;
    eng::Ref<eng::ParticleSystem> cloudBurstEffect;
    eng::Ref<eng::Behaviour> hatAnimator; // the hat wrapper's animation component
    eng::Ref<ZMMoonShape> moonShapeInstance;
    float eclipse = 0.0f; // animated: the eclipse progress

    void EnableAnimator();
    void TriggerAnimation() { EnableAnimator(); }
    void TriggerShootingStar();
    void TriggerCloudBurst();
    void TriggerAnimationComplete();
    void ShapeAdded(ZMMoonShape* shape) { moonShapeInstance = eng::Ref<ZMMoonShape>(shape); }
    // The moon shape's progress = clamp01(value).
    void SetEclipseProgress(float value);
    // Its own animation component (an Animation or an Animator), found once.
    eng::Behaviour* animationComponent();

    void Awake() override;
    void Update() override { SetEclipseProgress(eclipse); }
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Ref<eng::Behaviour> _animation;
    bool looked_ = false;
};

class ZMMoon : public QXBehaviour {
  public:
    bool inputDown = false, isInputDown = false;
    glm::vec2 defaultUVs{0.0f, 0.0f}, happyUVs{0.0f, 0.5f};
    // On a change: the happy face (down) or the default face (up).
    void SetInputDown(bool down);
};

class ZMMoonFaceAnimationController : public eng::Behaviour {
  public:
    float animationDuration = 3.1f;
    eng::Ref<eng::Transform> leftEye, rightEye;
    glm::vec3 eyeScale{1.0f};
    eng::AnimationCurve eyeScaleCurve;
    eng::ObjectRef mouthSpriteFrameAnimation; // answers "SetProgress" with the frame progress
    eng::AnimationCurve mouthAnimationCurve;
    eng::Ref<eng::Transform> glow;
    eng::AnimationCurve glowCurve;
    float initialGlowScale = 1.0f;
    BRVTimerPtr animationTimer;

    // Eyes, mouth and glow along their curves over animationDuration (stops once the eyes are gone).
    void RunAnimation();
    void SetEyeYScale(float y);
    void Awake() override;
    void OnDestroy() override;
};

class ZMMoonSceneManager : public Singleton<ZMMoonSceneManager> {
  public:
    ZMMoonSceneManager() { setWantsUpdate(false); }
    eng::Ref<ZMMoonReachedShapeAnimator> shapeAnimator;
    eng::Ref<eng::Transform> shapeWrapper, shapeHatWrapper;
    eng::Ref<ZMMoonFaceAnimationController> moonFaceAnimationController;
    ShapeTemplatePaths shapes; // one ZMMoonShape template per shape
    eng::Ref<BVUICountingText> totalCoinsCollectedLabel;
    eng::Ref<BRVComponentAnimator> totalCoinsCollectedAnimator;
    eng::Ref<eng::ParticleSystem> totalCoinsCollectCountingEffect;
    std::vector<eng::Ref<GradientShadow>> gradientTextElements;

    // Destroys the coin-rush and moon managers' objects 0.1 s later and sets the state Game.
    static void TriggerAnimationComplete();
    // The moon sequence (run once, on MoonReached).
    void RunMoonSequence();

    void Awake() override;
    void OnDestroy() override;

  private:
    void HandleGameStateChange(ZMGameState s);
    eng::Subscription stateListener_;
};
