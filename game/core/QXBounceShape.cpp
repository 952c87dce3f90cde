// The ball: creation and reset, the per-frame update with the fall into the lava, the next-shape rule,
// shape deaths and the landing effects.
#include "game/core/QXBounceShape.hpp"

#include <fmt/format.h>

#include "eng/audio.hpp"
#include "eng/log.hpp"
#include "eng/random.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVRandom.hpp"
#include "framework/TemplateManager.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShadowProjector.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMBounceShapeAnimator.hpp"
#include "game/core/ZMBounceShapeInputController.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "render/BurstEmitter.hpp"
#include "render/OmniEmitterManager.hpp"
#include "render/SplashSurface.hpp"

namespace {
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);
} // namespace

// ----- life ---------------------------------------------------------------------------------------

void QXBounceShape::Awake() {
    // The controller is prepared but left off, so the ball does not bounce until OnGameRestart
    // enables it.
    if (ZMBounceShapeInputController* c = inputController()) {
        c->Setup(this);
        c->Disable();
    }
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (QXShape* s = shapes[i].get()) {
            s->Setup();
            // A shape's piece index is its slot in shapes, the same number that currentShapeIndex
            // and PickNextIndex use.
            s->SetPieceIndex(static_cast<int>(i));
            s->SetVisible(false);
            s->bounceShape = eng::Ref<QXBounceShape>(this);
        }
    // The listeners capture a checked reference rather than this, so an event that arrives after
    // the ball is gone does nothing.
    eng::Ref<QXBounceShape> self(this);
    maskListener_ = eng::subscribe(QXGameManager::OnMaskCollect, [self] {
        if (auto* b = self.get()) b->OnMaskCollected();
    });
    gameEndListener_ = eng::subscribe(QXGameManager::OnGameEnd, [self] {
        if (auto* b = self.get()) b->OnGameEnd();
    });
}

void QXBounceShape::OnDestroy() {
    maskListener_.reset();
    gameEndListener_.reset();
    // The timer is made by the first mask collected, so it may still be null here.
    if (maskRotationResetTimer) maskRotationResetTimer->Invalidate();
}

ZMBounceShapeInputController* QXBounceShape::inputController() {
    if (!_inputController)
        _inputController =
            eng::Ref<ZMBounceShapeInputController>(GetComponent<ZMBounceShapeInputController>());
    return _inputController.get();
}

IBounceShapeControl* QXBounceShape::Controller() {
    // A custom controller wins for as long as its component exists; once the reference is empty
    // the ball falls back to its own input controller.
    if (auto* c = dynamic_cast<IBounceShapeControl*>(customController_.get())) return c;
    return inputController();
}

void QXBounceShape::SetController(IBounceShapeControl* c) {
    // The interface is stored as the component behind it so that its lifetime can be followed.
    // Null, or a controller that is not a component, leaves the reference empty and Controller
    // returns the built-in one.
    customController_ = eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(c));
}

void QXBounceShape::SetPlatform(QXPlatform* newPlatform) { platform = eng::Ref<QXPlatform>(newPlatform); }

void QXBounceShape::SetEventResponder(IBounceShapeEventResponder* r) {
    eventResponder_ = eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(r));
}

IBounceShapeEventResponder* QXBounceShape::EventResponder() const {
    return dynamic_cast<IBounceShapeEventResponder*>(eventResponder_.get());
}

// Gives null both for an index out of range and for an empty slot, so callers need only one test.
QXShape* QXBounceShape::ShapeAt(int i) const {
    if (i < 0 || i >= static_cast<int>(shapes.size())) return nullptr;
    return shapes[static_cast<std::size_t>(i)].get();
}

QXShape* QXBounceShape::CurrentShape() const { return ShapeAt(currentShapeIndex); }

// Counts the monsters left. The fireball is left out because it is no life to lose; PickNextIndex
// and OnShapeKilled both rest on this number.
int QXBounceShape::AliveShapeCount() const {
    int n = 0;
    for (const auto& r : shapes)
        if (const QXShape* s = r.get(); s && s->IsAlive() && !s->IsFireball()) ++n;
    return n;
}

QXShape* QXBounceShape::GetShapeWithType(QXMatchType type) const {
    for (const auto& r : shapes)
        if (QXShape* s = r.get(); s && s->type == type) return s;
    return nullptr;
}

void QXBounceShape::StopDeath() {
    eng::log::info("<b><color=#ffffffff>STOP BALL DEATH - IT IS INVINCIBLE!</color></b>");
    // Holds until the next Reset. FallIntoLava looks at the shield first, so a shield is still
    // used up while this is off.
    canBeKilled = false;
}

void QXBounceShape::Reset() {
    eng::log::info("Ball reset");
    // Leaves every shape hidden and keeps currentShapeIndex; OnGameRestart is what shows the
    // current shape again.
    for (const auto& r : shapes)
        if (QXShape* s = r.get()) {
            s->alive = true;
            s->SetVisible(false);
            s->SetEmotion(QXMonsterEmotion::Default);
            s->SetZombie(false);
        }
    gameObject().SetActive(true);
    if (IBounceShapeControl* c = Controller()) c->Reset();
    canBeKilled = true;
    shouldUpdatePosition = true;
}

void QXBounceShape::OnGameRestart() {
    Reset();
    if (IBounceShapeControl* c = Controller()) c->Enable();
    gameObject().SetActive(true);
    if (QXShape* s = CurrentShape()) s->SetVisible(true);
}

void QXBounceShape::OnGameEnd() {
    // Position updates stop first, or the next Update would overwrite the rest position set below.
    shouldUpdatePosition = false;
    if (ZMBounceShapeAnimator* a = bounceShapeAnimator.get()) a->StopAnimation();
    if (ZMBounceShapeInputController* c = inputController())
        transform().localPosition = c->BallRestPosition();
    transform().localRotation = kIdentity;
    if (ZMBounceShapeAnimator* a = bounceShapeAnimator.get()) a->transform().localRotation = kIdentity;
}

void QXBounceShape::OnMaskCollected() {
    ZMBounceShapeAnimator* a = bounceShapeAnimator.get();
    if (!a) return;
    // The world rotation is read before the animation stops and put back after it, so the ball
    // does not jump. The local rotation is then eased to identity over 0.4 seconds.
    const glm::quat held = a->transform().rotation();
    a->StopAnimation();
    a->transform().setRotation(held);
    const glm::quat from = a->transform().localRotation;
    eng::Ref<ZMBounceShapeAnimator> ref(a);
    BRVTimer::Reuse(
        maskRotationResetTimer, 0.4f,
        [ref](BRVTimer&) {
            if (auto* x = ref.get()) x->transform().localRotation = kIdentity;
        },
        [ref, from](BRVTimer& t) {
            // Blends from the rotation captured at the start, not the current one, so the pose
            // depends on the timer's progress alone.
            if (auto* x = ref.get())
                x->transform().localRotation = glm::slerp(from, kIdentity, BRVEase::QuadInOut(t.Progress()));
        },
        std::nullopt, false, this);
}

// ----- per frame ----------------------------------------------------------------------------------

void QXBounceShape::Update() {
    if (shouldUpdatePosition) UpdatePosition();
}

void QXBounceShape::UpdatePosition() {
    IBounceShapeControl* c = Controller();
    if (!c) return;
    // Checked before the new position is written, so the lava splash starts from where the ball
    // was last placed. A fall counts on crossing -4 without a bounce.
    if (!c->DidBounce() && c->DidTransitionY(-4.0f)) FallIntoLava(*c);
    transform().localPosition = c->BallPosition();
    // The shadow gets the complement of the bounce progress: 0.25 gives a height of 0.75.
    if (QXShadowProjector* sp = shadowProjector.get()) sp->SetHeight(1.0f - c->BounceProgress());
}

// Settles the cost of the fall, brings up the next shape and then picks effects by comparing the
// two. The order matters: wasFire must be read before UpdateShape changes the current shape.
void QXBounceShape::FallIntoLava(IBounceShapeControl& c) {
    c.HitLava();
    if (QXPlatform* p = platform.get())
        if (auto* lava = dynamic_cast<SplashSurface*>(p->liquid.get()))
            lava->CollisionSplash(transform().position(), 1.0f, false);
    QXShape* fallen = CurrentShape();
    const bool wasFire = fallen && fallen->IsFireball();
    if (fallen && !wasFire) {
        // A fallen monster costs the shield if there is one, otherwise a life unless StopDeath was
        // called. A fallen fireball costs neither.
        if (shield) {
            DisableGodMode();
            UseShield();
        } else if (canBeKilled) {
            QXGameManager::KillType(fallen->type, ZMDeathType::HitLava, AliveShapeCount(), false);
        }
    }
    // Comes after the kill because PickNextIndex chooses by which shapes are alive.
    UpdateShape();
    QXShape* now = CurrentShape();
    const bool nowFire = now && now->IsFireball();
    // Fireball to monster plays a random animation; monster to monster gets the smoke trail, a
    // spin and the end of god mode. When a fireball comes up, neither branch runs.
    if (wasFire && !nowFire) {
        if (ZMBounceShapeAnimator* a = bounceShapeAnimator.get()) a->PlayRandomAnimation();
    } else if (!wasFire && !nowFire) {
        const auto& pool = TemplateManager::smokeTrailEffectPool();
        eng::ParticleSystem* fx =
            pool ? pool->GetInstance(transform().position(), eng::eulerToQuat({90.0f, 135.0f, 0.0f}))
                 : nullptr;
        if (!fx) {
            eng::log::error("Missing smoke trail object");
        } else {
            // Hung under the controller's movement bounds, so the trail moves along with that
            // transform rather than staying where it was spawned.
            fx->transform().SetParent(c.XMovementBounds(), true);
            fx->transform().Translate({0.0f, -0.5f, 0.0f});
            fx->Play();
        }
        if (ZMBounceShapeAnimator* a = bounceShapeAnimator.get())
            a->PlayAnimationWithName(BRVRandom::FiftyFifty() ? "Spin" : "SpinReverse");
        DisableGodMode();
    }
    // The burn goes to the shape that has just come up, not to the one that fell, unless they are
    // the same.
    if (now) now->OnBurn();
}

// ----- the next shape -----------------------------------------------------------------------------

int QXBounceShape::PickNextIndex() {
    // With one monster left there is nothing to choose and no fireball is rolled, so the first
    // living slot is taken. If nothing at all is alive the current index stays.
    if (AliveShapeCount() < 2) {
        for (std::size_t i = 0; i < shapes.size(); ++i)
            if (const QXShape* s = shapes[i].get(); s && s->IsAlive()) return static_cast<int>(i);
        return currentShapeIndex;
    }
    const QXShape* cur = CurrentShape();
    const float chance = QXGameManager::FireballSpawnChance(cur && cur->IsFireball());
    // A spawn forced by the tutorial skips every limit. Otherwise the chance is rolled only
    // outside the game-over segue and below the streak limit: with a maximum of 2, two fireballs
    // in a row bar a third until a monster resets the counter.
    if (ZMTutorialManager::ForceFireballSpawn() ||
        (!QXGameManager::IsGameOverSegueRunning() && consecutiveFireballCounter < consecutiveFireballMax &&
         BRVRandom::ProbabilityChance(chance))) {
        ++consecutiveFireballCounter;
        // Slot 4 of shapes is the fireball's, so the scene's order of shapes must keep it there.
        return 4;
    }
    consecutiveFireballCounter = 0;
    // At least 1, so the random range below is never empty.
    const int span = std::max(1, friendlyShapeCount);
    // Draws until it meets a living shape other than the current one. The count is bounded so that
    // a bad setup cannot hang the game: with four slots drawn evenly and one fit shape, 49 misses
    // in a row are rarer than one in a million.
    for (int attempt = 0; attempt < 49; ++attempt) {
        const int i = eng::random::range(0, span);
        const QXShape* s = ShapeAt(i);
        if (i != currentShapeIndex && s && s->IsAlive()) return i;
    }
    BRVDebug::Break(fmt::format("UpdateShape loop broke {}", AliveShapeCount()));
    // Last resort after the report: this draw is not checked, so it may repeat the current shape
    // or name a dead one.
    return eng::random::range(0, span);
}

void QXBounceShape::SwitchTo(int index) {
    // An unusable index is refused before anything is hidden, so the ball keeps its present shape.
    if (!ShapeAt(index)) {
        eng::log::error(fmt::format("QXBounceShape: no shape at index {}", index));
        return;
    }
    // The old shape is hidden before the index moves, since CurrentShape reads that index.
    // Switching to the same slot hides and shows it again, and OnImpact still runs.
    if (QXShape* old = CurrentShape()) old->SetVisible(false);
    currentShapeIndex = index;
    QXShape* now = CurrentShape();
    now->SetVisible(true);
    now->OnImpact();
    if (QXShadowProjector* sp = shadowProjector.get()) sp->SetShape(now);
}

void QXBounceShape::UpdateShape() {
    SwitchTo(PickNextIndex());
    // Only this overload goes on to the orb, god mode and responder step; the overload that takes
    // a type and UpdateShapeRandom just switch.
    OnPostUpdateShape();
}

void QXBounceShape::OnPostUpdateShape() {
    QXShape* now = CurrentShape();
    if (!now) return;
    // Set from the running effect first; the fireball branch then turns it off, as a fireball
    // never shows the orb here.
    SetSpeedOrb(QXGameManager::EffectSpeedOrb());
    if (now->IsFireball()) {
        QXGameManager::OnFireballSpawn();
        SetSpeedOrb(false);
    } else {
        now->SetGodMode(QXGameManager::EffectEyeTrails());
        IBounceShapeControl* c = Controller();
        if (c && c->PerfectBounce()) {
            const auto& pool = TemplateManager::perfectJumpEffectPool();
            if (eng::ParticleSystem* fx = pool ? pool->GetInstance(transform().position()) : nullptr)
                if (eng::Transform* bounds = c->XMovementBounds()) fx->transform().SetParent(bounds, true);
        }
    }
    // Told last, when the shape, its god mode and the orb are already settled.
    if (IBounceShapeEventResponder* r = EventResponder()) r->OnShapeUpdated(now->type);
}

void QXBounceShape::UpdateShape(QXMatchType type) {
    // The second modulo brings negative values into 0..3: -1 becomes 3 and 6 becomes 2. The
    // fireball's slot 4 cannot be reached this way.
    const int index = ((static_cast<int>(type) % 4) + 4) % 4;
    SwitchTo(index);
}

// Draws over the four monster slots without looking at which are alive or current.
void QXBounceShape::UpdateShapeRandom() { SwitchTo(eng::random::range(0, 4)); }

// Shows the first shape of the type and makes it current, without hiding the previous one, calling
// OnImpact or updating the shadow. With no match nothing changes.
void QXBounceShape::SetShape(QXMatchType type) {
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (QXShape* s = shapes[i].get(); s && s->type == type) {
            s->SetVisible(true);
            currentShapeIndex = static_cast<int>(i);
            return;
        }
}

// ----- deaths, god mode, visibility ---------------------------------------------------------------

void QXBounceShape::RemoveShape(int index) {
    QXShape* s = ShapeAt(index);
    if (!s) {
        eng::log::error("RemoveShape index out of bounds");
        return;
    }
    // Only the alive flag is changed here; the current index stays, so a new shape comes up only
    // through a later switch.
    s->SetAlive(false);
}

void QXBounceShape::OnShapeKilled(QXShape* shape) {
    // The game ends when one monster is left, not none: two alive slow the game, one or zero start
    // the game-over segue. PickNextIndex uses the same limit of two.
    if (AliveShapeCount() > 1)
        QXGameManager::SlowGameSpeed();
    else
        QXGameManager::TriggerGameOverSegue();
    QXGameManager::OnShapeKilled(shape);
    DisableGodMode();
    if (shape) ZMSoundManager::Play(shape->GetSound_LosePlatform(), GetComponent<eng::AudioSource>());
}

// Clears the manager's state, the monsters' own flags and the orb together, so that none of them
// outlasts the others.
void QXBounceShape::DisableGodMode() {
    QXGameManager::ResetGodMode();
    for (const auto& r : shapes)
        if (QXShape* s = r.get(); s && !s->IsFireball()) s->SetGodMode(false);
    SetSpeedOrb(false);
}

void QXBounceShape::DisableBounce() {
    IBounceShapeControl* c = Controller();
    if (!c) return;
    c->Disable();
    // Update may no longer be moving the ball, so the controller's position after disabling is
    // written once here.
    transform().localPosition = c->BallPosition();
}

void QXBounceShape::SetSpeedOrb(bool on) {
    if (eng::GameObject* orb = speedOrb.get())
        if (auto* r = orb->GetComponent<eng::render::Renderer>()) r->setEnabled(on);
}

void QXBounceShape::SetVisible(bool isVisible, std::optional<bool> speedOrbVisible) {
    // The orb follows the ball's visibility unless the caller gives its own value, so
    // SetVisible(true, false) shows the ball without it.
    SetSpeedOrb(speedOrbVisible.value_or(isVisible));
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (QXShape* s = shapes[i].get())
            s->SetVisible(static_cast<int>(i) == currentShapeIndex && isVisible);
    if (QXShadowProjector* sp = shadowProjector.get()) {
        sp->setEnabled(isVisible);
        sp->SetProjectEnabled(isVisible);
    }
}

void QXBounceShape::PlayShapeAnimation() {
    if (ZMBounceShapeAnimator* a = bounceShapeAnimator.get()) a->PlayRandomAnimation();
}

// ----- effects ------------------------------------------------------------------------------------

void QXBounceShape::CollideEffect(bool perfectBounce) {
    QXPlatform* p = platform.get();
    QXPlatformPiece* front = p ? p->CurrentPlatformPiece() : nullptr;
    // Without a platform or a front piece the stones take the fire colour.
    CollideEffect(perfectBounce, front ? front->type : QXMatchType::Fire);
}

void QXBounceShape::UnsetReferences(std::vector<std::string>& out) const {
    // CollideEffect casts these two fields when it runs and silently skips one of the wrong kind,
    // so a wrong scene value would show up only as a missing effect.
    RequireInterface<BurstEmitter>(out, smokeRingEmitter.get(), "QXBounceShape::smokeRingEmitter",
                                   "BurstEmitter");
    RequireInterface<TintedBurstEmitter>(out, stoneParticleEmitter.get(),
                                         "QXBounceShape::stoneParticleEmitter", "TintedBurstEmitter");
}

void QXBounceShape::CollideEffect(bool perfectBounce, QXMatchType type) {
    if (auto* ring = dynamic_cast<BurstEmitter*>(smokeRingEmitter.get())) ring->Emit();
    if (auto* stones = dynamic_cast<TintedBurstEmitter*>(stoneParticleEmitter.get())) {
        // The colour must be set before Emit for this burst to use it.
        stones->particleColor = QXGameManager::GetColor(type);
        stones->Emit();
    }
    if (eng::ParticleSystem* ps = lavaSplashParticleSystem.get()) ps->Emit(eng::random::range(3, 6));
    if (perfectBounce)
        OmniEmitterManager::EmitWithData("PerfectBounceEffect", {0.0f, -0.5f, -2.1f},
                                         eng::eulerToQuat({270.0f, 0.0f, 0.0f}));
}

// A fireball's landing has the smoke ring and its own impact effect, but no coloured stones and no
// lava droplets.
void QXBounceShape::CollideEffectFire() {
    if (auto* ring = dynamic_cast<BurstEmitter*>(smokeRingEmitter.get())) ring->Emit();
    OmniEmitterManager::EmitWithData("FireballImpactEffect", {0.0f, -0.5f, -2.1f},
                                     eng::eulerToQuat({270.0f, 0.0f, 0.0f}));
}
