// The pooled falling / rising copy of a platform piece.
#include "game/core/ZMPlatformPieceAnimator.hpp"

#include "eng/log.hpp"
#include "framework/BRVColor.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVMath.hpp"
#include "framework/TemplateManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "render/SplashSurface.hpp"

// The same handler serves a restart and the end of a game. It holds a Ref and tests it before use,
// so an event that comes after the object stops resolving does nothing.
void ZMPlatformPieceAnimator::Awake() {
    eng::Ref<ZMPlatformPieceAnimator> self(this);
    auto back = [self] {
        if (auto* a = self.get()) a->OnGameRestart();
    };
    restartListener_ = eng::subscribe(BRVGameEventManager::GameRestart, back);
    gameEndListener_ = eng::subscribe(QXGameManager::OnGameEnd, back);
}

// Drops both subscriptions, then stops the timer, so a motion cut off here sends no completion to
// the piece.
void ZMPlatformPieceAnimator::OnDestroy() {
    restartListener_.reset();
    gameEndListener_.reset();
    StopAnimation();
}

// Lets OnSpawn and OnDespawn be called by name. The strings must match the names the sender uses,
// and the base table is passed in so that its messages stay reachable.
const eng::MessageTable& ZMPlatformPieceAnimator::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ZMPlatformPieceAnimator::OnSpawn},
                                             {"OnDespawn", &ZMPlatformPieceAnimator::OnDespawn},
                                         });
    return table;
}

// The position is local, and RunAnimation writes it to this object's own localPosition, so copy
// and piece line up only if their parents share the same space. Without a piece the result is the
// local origin.
glm::vec3 ZMPlatformPieceAnimator::PlatformPieceCurrentPosition() const {
    const QXPlatformPiece* p = platformPiece.get();
    return p ? p->transform().localPosition : glm::vec3(0.0f);
}

// Looked up on first use and kept; a lookup that finds nothing is tried again on the next call.
eng::render::Renderer* ZMPlatformPieceAnimator::renderer() {
    if (!_renderer) _renderer = eng::Ref<eng::render::Renderer>(GetComponent<eng::render::Renderer>());
    return _renderer.get();
}

void ZMPlatformPieceAnimator::SetRendererOn(bool on) {
    if (auto* r = renderer()) r->setEnabled(on);
}

void ZMPlatformPieceAnimator::SetPlatform(QXPlatform* newPlatform) {
    platform = eng::Ref<QXPlatform>(newPlatform);
    // The new platform is already stored at this point, so a later Fall uses it even when the
    // effect held from before is kept.
    if (submergeEffect) return; // one effect at a time
    const auto& pool = TemplateManager::fireSubmergeEffectPool();
    eng::ParticleSystem* fx = pool ? pool->GetInstance(transform().position()) : nullptr;
    if (!fx) {
        eng::log::info("Surmerge effect is null *=8=8=8=8=8==8=8=8=8=");
        return;
    }
    submergeEffect = eng::Ref<eng::ParticleSystem>(fx);
    eng::Transform& t = fx->transform();
    t.SetParent(&transform(), false);
    // The pose is relative to the parent set just above, so it is written after the parenting: no
    // rotation, 0.14 up, at 0.3 of the size.
    t.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    t.localPosition = {0.0f, 0.14f, 0.0f};
    t.localScale = glm::vec3(0.3f);
}

void ZMPlatformPieceAnimator::SetPlatformPiece(QXPlatformPiece* piece) {
    platformPiece = eng::Ref<QXPlatformPiece>(piece);
}

// Sinks from where the piece is now: a piece at local y 2 gives a path from 2 to -3.7 with the
// default depth. The piece has to be set beforehand, since both ends of the path come from it.
void ZMPlatformPieceAnimator::Fall() {
    Log("Fall");
    StopAnimation();
    startPosition = PlatformPieceCurrentPosition();
    endPosition = startPosition + glm::vec3(0.0f, -fallDepth, 0.0f);
    SetRendererOn(true);
    // Set before RunAnimation, because the timer's callbacks read it to choose the easing and
    // which completion to report.
    isRaising = false;
    dropDuration = 3.0f;
    // The splash is made at the start of the motion, at the object's world position before
    // RunAnimation moves it. With no platform, or a liquid of another type, the piece sinks
    // without one.
    if (QXPlatform* p = platform.get())
        if (auto* lava = dynamic_cast<SplashSurface*>(p->liquid.get()))
            lava->CollisionSplashSpread(transform().position(), {1.5f, 0.0f, 1.5f}, 0.5f, true);
    RunAnimation();
}

// Runs the path the other way: for a piece at local y 2 it starts at -3.7 and ends at 2.
void ZMPlatformPieceAnimator::Rise() {
    Log("Rise");
    StopAnimation();
    startPosition = PlatformPieceFallenPosition();
    endPosition = PlatformPieceCurrentPosition();
    isRaising = true;
    SetRendererOn(true);
    dropDuration = 0.7f;
    // The effect goes back to its pool as the rise begins; it is stopped but not cleared.
    ReturnEffect(false);
    RunAnimation();
}

// Moves the copy to the start at once, then lets the timer drive it. Fall and Rise must have set
// the end points, the duration and the direction by now.
void ZMPlatformPieceAnimator::RunAnimation() {
    transform().localPosition = startPosition;
    eng::Ref<ZMPlatformPieceAnimator> self(this);
    BRVTimer::Reuse(
        animationTimer, dropDuration,
        [self](BRVTimer&) {
            if (auto* a = self.get()) a->OnAnimationComplete();
        },
        [self](BRVTimer& t) {
            auto* a = self.get();
            if (!a) return;
            // A rise reads the piece's height again on each tick, so it still meets a piece that
            // moves up or down meanwhile. Its x and z stay as Rise set them, and a fall keeps its
            // target.
            if (a->isRaising && a->platformPiece) a->endPosition.y = a->PlatformPieceCurrentPosition().y;
            const float e = a->isRaising ? BRVEase::BackOut(t.Progress()) : BRVEase::QuadOut(t.Progress());
            a->transform().localPosition = BRVMath::Lerp(a->startPosition, a->endPosition, e);
        },
        std::nullopt, false, this);
}

void ZMPlatformPieceAnimator::OnAnimationComplete() {
    // Places the copy exactly on the target, whatever the last tick left.
    transform().localPosition = endPosition;
    SetRendererOn(false);
    QXPlatformPiece* piece = platformPiece.get();
    if (!piece) return;
    if (isRaising) {
        // Cleared before the piece is told, so that a motion the piece starts from within that
        // call keeps its own direction.
        isRaising = false;
        piece->OnRiseComplete();
    } else {
        piece->OnFallComplete();
    }
}

// Only passes the report on. Unlike OnAnimationComplete, it neither moves nor hides the copy nor
// touches isRaising.
void ZMPlatformPieceAnimator::OnRiseComplete() {
    if (QXPlatformPiece* p = platformPiece.get()) p->OnRiseComplete();
}
void ZMPlatformPieceAnimator::OnFallComplete() {
    if (QXPlatformPiece* p = platformPiece.get()) p->OnFallComplete();
}
void ZMPlatformPieceAnimator::StopAnimation() {
    if (animationTimer) animationTimer->Invalidate();
}

void ZMPlatformPieceAnimator::OnSpawn() {
    Log("OnSpawn");
    SetRendererOn(true);
}

// Stops the motion first so that a copy lying in the pool cannot report to a piece, and clears the
// effect's particles along with returning it.
void ZMPlatformPieceAnimator::OnDespawn() {
    Log("OnDespawn");
    StopAnimation();
    ReturnEffect(true);
    SetRendererOn(false);
}

void ZMPlatformPieceAnimator::ReturnEffect(bool clear) {
    eng::ParticleSystem* fx = submergeEffect.get();
    // The reference is dropped before the effect is returned, so a second call finds nothing to
    // return twice and SetPlatform is free to borrow a new one.
    submergeEffect.reset();
    if (!fx) return;
    fx->Stop();
    if (clear) fx->Clear();
    TemplatePool<>::Destroy(&fx->gameObject());
}

void ZMPlatformPieceAnimator::OnGameRestart() {
    TemplatePool<>::Destroy(&gameObject());
    // Does nothing if OnDespawn has already given the effect back.
    ReturnEffect(false);
}

// Writes the line in the colour of the piece's type; without a piece it adds the object's name
// instead.
void ZMPlatformPieceAnimator::Log(const std::string& log) {
    const QXPlatformPiece* p = platformPiece.get();
    if (!p) {
        eng::log::info(log + " (" + gameObject().name + ")");
        return;
    }
    const std::string hex = BRVColor::ToHex(BRVColor::ToColor32(QXGameManager::GetColor(p->type)), true);
    eng::log::info("<b><color=#" + hex + ">" + log + "</color></b>");
}
