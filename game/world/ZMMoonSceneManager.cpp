/*
 * Waits for the state MoonReached, then builds the moon scene once: RunMoonSequence places the
 * shape and hat under their wrappers and only then starts the animators, the face timer and the
 * coin label. During the animation, Update passes the animated field eclipse on to the moon
 * shape's alpha, while animation events arrive by name through the message table. The event
 * TriggerAnimationComplete ends the scene through the manager's static method, which removes both
 * managers' objects and sets the state Game.
 */
#include "game/world/ZMMoonSceneManager.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "framework/BRVAnimation.hpp"
#include "framework/BRVColor.hpp"
#include "framework/BRVMath.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BVUICountingText.hpp"
#include "framework/ui/GradientShadow.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/world/ZMCoinRushManager.hpp"
#include "game/world/ZMCoinRushSceneManager.hpp"
#include "game/world/ZMHatUnlockManager.hpp"
#include "render/BRVPhysicsSpawner.hpp"

const std::string& ShapeTemplatePaths::GetWithType(QXMatchType type) const {
    // Static because a reference is returned: an empty temporary would be gone before the caller
    // reads it.
    static const std::string none;
    switch (static_cast<int>(type)) {
    case 0:
        return triangle;
    case 1:
        return square;
    case 2:
        return circle;
    case 3:
        return hexagon;
    default:
        return none;
    }
}

// ----- ZMMoonShape / ZMMoon --------------------------------------------------------------------

void ZMMoonShape::SetProgress(float p) {
    eng::render::Renderer* r = renderer.get();
    if (!r) r = GetComponent<eng::render::Renderer>();
    if (!r || !r->sharedMaterial()) return;
    // With the default range 0 to 0.5, p = 0.5 gives alpha 0.25; the other channels come from
    // moonTintColor.
    r->sharedMaterial()->setMainColor(BRVColor::Set(moonTintColor, std::nullopt, std::nullopt, std::nullopt,
                                                    BRVMath::Lerp(alphaMin, alphaMax, p)));
}

void ZMMoon::SetInputDown(bool down) {
    // Repeated calls stop here. As inputDown starts false, a first call with false leaves the
    // texture offset untouched.
    if (down == inputDown) return;
    inputDown = down;
    if (auto* r = GetComponent<eng::render::Renderer>())
        if (auto m = r->material()) m->setMainTextureOffset(down ? happyUVs : defaultUVs);
}

// ----- ZMMoonReachedShapeAnimator ----------------------------------------------------------------

eng::Behaviour* ZMMoonReachedShapeAnimator::animationComponent() {
    // looked_ records the search itself, so a missing component is not searched for again. An
    // Animator counts only when there is no Animation.
    if (!looked_) {
        looked_ = true;
        eng::Behaviour* b = GetComponent<eng::Animation>();
        if (!b) b = GetComponent<eng::Animator>();
        _animation = eng::Ref<eng::Behaviour>(b);
    }
    return _animation.get();
}

void ZMMoonReachedShapeAnimator::Awake() {
    // The field setter is registered once for the type, not per instance; it only stores the
    // value, and Update applies it.
    static bool registered = false;
    if (!registered) {
        registered = true;
        eng::animation::registerField<ZMMoonReachedShapeAnimator>(
            "eclipse", [](ZMMoonReachedShapeAnimator& a, float v) { a.eclipse = v; });
    }
    // Both animations are held until EnableAnimator; started earlier, they could play before the
    // shape and hat are in place.
    if (eng::Behaviour* a = animationComponent()) a->setEnabled(false);
    if (eng::Behaviour* h = hatAnimator.get()) h->setEnabled(false);
}

void ZMMoonReachedShapeAnimator::EnableAnimator() {
    if (eng::Behaviour* a = animationComponent()) a->setEnabled(true);
    if (eng::Behaviour* h = hatAnimator.get()) h->setEnabled(true);
}

void ZMMoonReachedShapeAnimator::TriggerShootingStar() {
    if (BRVPhysicsSpawner* s = shootingStarSpawner.get()) s->Trigger();
}

void ZMMoonReachedShapeAnimator::TriggerCloudBurst() {
    if (eng::ParticleSystem* ps = cloudBurstEffect.get()) ps->Play();
}

void ZMMoonReachedShapeAnimator::TriggerAnimationComplete() {
    ZMMoonSceneManager::TriggerAnimationComplete();
}

void ZMMoonReachedShapeAnimator::SetEclipseProgress(float value) {
    // An animated value past the ends is cut, such as 1.2 to 1, so alpha stays between alphaMin
    // and alphaMax. Until ShapeAdded has supplied a shape, nothing happens.
    if (ZMMoonShape* s = moonShapeInstance.get()) s->SetProgress(std::clamp(value, 0.0f, 1.0f));
}

const eng::MessageTable& ZMMoonReachedShapeAnimator::messageTable() const {
    static const eng::MessageTable table(
        eng::Behaviour::messageTable(),
        {
            {"TriggerShootingStar", &ZMMoonReachedShapeAnimator::TriggerShootingStar},
            {"TriggerCloudBurst", &ZMMoonReachedShapeAnimator::TriggerCloudBurst},
            {"TriggerAnimationComplete", &ZMMoonReachedShapeAnimator::TriggerAnimationComplete},
            {"TriggerAnimation", &ZMMoonReachedShapeAnimator::TriggerAnimation},
            {"EnableAnimator", &ZMMoonReachedShapeAnimator::EnableAnimator},
        });
    return table;
}

// ----- ZMMoonFaceAnimationController -------------------------------------------------------------

void ZMMoonFaceAnimationController::Awake() {
    // Kept as the base for the glow curve; x stands for all axes, as RunAnimation scales the glow
    // uniformly.
    if (eng::Transform* g = glow.get()) initialGlowScale = g->localScale.x;
}

void ZMMoonFaceAnimationController::OnDestroy() {
    if (animationTimer) animationTimer->Invalidate();
}

void ZMMoonFaceAnimationController::SetEyeYScale(float y) {
    eyeScale.y = y;
    if (eng::Transform* l = leftEye.get()) l->localScale = eyeScale;
    if (eng::Transform* r = rightEye.get()) r->localScale = eyeScale;
}

void ZMMoonFaceAnimationController::RunAnimation() {
    BRVTimer::Reuse(
        animationTimer, animationDuration, nullptr,
        [this](BRVTimer& t) {
            // leftEye stands for the whole face: once it is gone, or if it was never set, the
            // timer ends itself and mouth and glow stop too.
            if (!leftEye) {
                t.Invalidate();
                return;
            }
            const float p = t.Progress();
            SetEyeYScale(eyeScaleCurve.Evaluate(p));
            if (eng::GameObject* m = mouthSpriteFrameAnimation.get())
                m->SendMessage("SetProgress", std::any(mouthAnimationCurve.Evaluate(p)),
                               eng::SendMessageOptions::DontRequireReceiver);
            // Computed from the initial scale, so steps don't build up: with a base of 2, a curve
            // value of 1.5 gives 3 at each call.
            if (eng::Transform* g = glow.get())
                g->localScale = glm::vec3(1.0f) * initialGlowScale * glowCurve.Evaluate(p);
        },
        std::nullopt, false, this);
}

// ----- ZMMoonSceneManager ----------------------------------------------------------------------

void ZMMoonSceneManager::Awake() {
    eng::Ref<ZMMoonSceneManager> self(this);
    stateListener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState s) {
        if (auto* m = self.get()) m->HandleGameStateChange(s);
    });
}

void ZMMoonSceneManager::OnDestroy() { stateListener_.reset(); }

void ZMMoonSceneManager::HandleGameStateChange(ZMGameState s) {
    if (s != ZMGameState::MoonReached) return;
    // Unsubscribed first, so a second MoonReached can't add another shape and hat.
    stateListener_.reset();
    RunMoonSequence();
}

void ZMMoonSceneManager::RunMoonSequence() {
    QXMatchType type = QXMatchType::Yellow;
    QXShape* ballShape = nullptr;
    if (QXGameManager::Exists())
        if (QXBounceShape* ball = QXGameManager::Ball()) ballShape = ball->CurrentShape();
    // The ball's shape decides; without one the coin-rush scene's testType does, and Yellow is
    // left when neither exists.
    if (ballShape)
        type = ballShape->type;
    else if (ZMCoinRushSceneManager::Exists())
        type = ZMCoinRushSceneManager::Instance()->testType;

    const std::string& moonTemplate = shapes.GetWithType(type);
    // An empty path, as for Fire, skips the instantiation. The error is logged and the rest still
    // runs, so the animation can reach its closing event.
    eng::GameObject* moonShape = moonTemplate.empty() ? nullptr : eng::resources::instantiate(moonTemplate);
    if (!moonShape) {
        eng::log::error("ZMMoonSceneManager - the moon shape template for " +
                        std::to_string(static_cast<int>(type)) + " is missing");
    } else {
        moonShape->transform().SetParent(shapeWrapper.get(), false);
        moonShape->transform().localPosition = glm::vec3(0.0f);
        moonShape->transform().localRotation = glm::quat(1, 0, 0, 0);
        moonShape->transform().localScale = glm::vec3(1.0f);
        if (ZMMoonReachedShapeAnimator* a = shapeAnimator.get())
            a->ShapeAdded(moonShape->GetComponent<ZMMoonShape>());
    }

    if (const ZMHatUnlockData* hat = ZMHatUnlockManager::GetBestUnlockedForType(type)) {
        const std::string hatTemplate = hat->GetTemplate();
        if (eng::GameObject* h = hatTemplate.empty() ? nullptr : eng::resources::instantiate(hatTemplate)) {
            // The template's own rotation, taken before parenting. In the product below
            // hat->Rotation acts first and this one second, so the order of the factors matters.
            const glm::quat created = h->transform().localRotation;
            h->transform().SetParent(shapeHatWrapper.get(), false);
            h->transform().localPosition = hat->Position;
            h->transform().localRotation = created * hat->Rotation;
            h->transform().localScale = glm::vec3(1.0f);
        }
    }

    // Comes after the set-up: the eclipse values need the shape handed over by ShapeAdded.
    if (ZMMoonReachedShapeAnimator* a = shapeAnimator.get()) a->EnableAnimator();
    for (auto& g : gradientTextElements)
        if (GradientShadow* gs = g.get()) gs->setEnabled(true);
    if (ZMMoonFaceAnimationController* f = moonFaceAnimationController.get()) f->RunAnimation();
    if (BVUICountingText* label = totalCoinsCollectedLabel.get())
        label->Setup(ZMCoinRushManager::RushCoinsCollected, 0);
    if (BRVComponentAnimator* anim = totalCoinsCollectedAnimator.get()) anim->Run();
    if (eng::ParticleSystem* ps = totalCoinsCollectCountingEffect.get()) ps->Play();
}

// Either manager may be absent; the state still changes. Because of the 0.1 s delay, both objects
// still exist when SetGameState is called.
void ZMMoonSceneManager::TriggerAnimationComplete() {
    if (ZMCoinRushSceneManager::Exists())
        if (ZMCoinRushSceneManager* m = ZMCoinRushSceneManager::Instance())
            eng::Destroy(&m->gameObject(), 0.1f);
    if (Exists())
        if (ZMMoonSceneManager* m = Instance()) eng::Destroy(&m->gameObject(), 0.1f);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
}
