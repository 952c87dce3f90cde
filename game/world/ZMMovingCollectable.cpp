/*
 * Moves a carrier with a mask from place to place, hopping when the ball falls, until the mask is
 * caught or the carrier leaves. OnSpawn fetches the mask and waits off screen; HandleOnShapeFall
 * picks a target, MoveToTarget sets up the hop and the routine MoveCycle carries it out along a
 * spring. canMove keeps a fall from starting a hop while one is running, and
 * destroyOnTargetReached makes the end of a hop the end of the carrier. The static maskInstance
 * points at the carrier spawned last.
 */
#include "game/world/ZMMovingCollectable.hpp"

#include <glm/gtx/norm.hpp>

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/TemplateManager.hpp"
#include "framework/TemplatePool.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskManager.hpp"

void ZMMovingCollectable::SpawnCarrierAt(const glm::vec3& position) {
    if (const auto& pool = TemplateManager::maskPool())
        pool->GetInstance(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    else
        eng::log::error("ZMMovingCollectable - there is no mask pool to take a carrier from");
}

void ZMMovingCollectable::ReturnToPool() {
    if (ZMMovingCollectable* c = maskInstance.get()) TemplatePool<>::Destroy(&c->gameObject(), 0.0f);
}

void ZMMovingCollectable::ReattachMask() {
    ZMMovingCollectable* c = maskInstance.get();
    if (!c) return;
    if (ZMMask* m = c->currentMask.get()) m->ResetMaskTransform(c->maskParent.get());
}

void ZMMovingCollectable::Awake() {
    eng::log::info("Mask awake - setting up event handlers");
    eng::Ref<ZMMovingCollectable> self(this);
    // The subscriptions last from Awake to OnDestroy, through time spent in the pool, so the
    // handlers check that the object is active.
    fallListener_ = eng::subscribe(QXGameManager::OnShapeFall, [self] {
        if (auto* c = self.get()) c->HandleOnShapeFall();
    });
    gameOverListener_ = eng::subscribe(BRVGameEventManager::GameOver, [self] {
        if (auto* c = self.get(); c && c->gameObject().activeInHierarchy()) c->Leave();
    });
}

void ZMMovingCollectable::Start() {
    if (!zDepthTaken_) {
        zDepth = transform().position().z;
        zDepthTaken_ = true;
    }
}

void ZMMovingCollectable::OnDestroy() {
    fallListener_.reset();
    gameOverListener_.reset();
    // Cleared only when it is this carrier, so a newer one keeps its entry.
    if (maskInstance.get() == this) {
        eng::log::info("Mask instance destroyed - clearing it");
        maskInstance.reset();
    }
}

void ZMMovingCollectable::SetPosition(const glm::vec2& p) {
    currentPosition = p;
    transform().setPosition({p.x, p.y, zDepth});
}

glm::vec2 ZMMovingCollectable::RandomMoveLocation(bool requireDistance) const {
    if (moveLocations.empty()) {
        eng::log::error("ZMMovingCollectable - no preset places to move to");
        return offscreenPosition;
    }
    const int n = static_cast<int>(moveLocations.size());
    glm::vec2 p = moveLocations[static_cast<std::size_t>(eng::random::range(0, n))];
    if (!requireDistance) return p;
    const float minSq = minMoveDistance * minMoveDistance;
    // At most 999 draws in all, so a list with no place far enough away can't loop forever; the
    // last draw is then used although it is near. Squares are compared: a minimum of 3 becomes 9.
    for (int draw = 1; draw < 999 && glm::distance2(p, currentPosition) < minSq; ++draw)
        p = moveLocations[static_cast<std::size_t>(eng::random::range(0, n))];
    return p;
}

void ZMMovingCollectable::OnSpawn() {
    // Start may not have run yet, and SetPosition below writes zDepth, so the depth must be read
    // first. The flag keeps later spawns from reading it again.
    if (!zDepthTaken_) {
        zDepth = transform().position().z;
        zDepthTaken_ = true;
    }
    // The index is wrapped into 0 to designs - 1, negatives included: with 4 designs, 5 becomes 1
    // and -1 becomes 3.
    const int designs = static_cast<int>(maskTemplates.size());
    if (designs == 0) {
        eng::log::error("ZMMovingCollectable - no mask designs to carry");
    } else if (ZMMask* m =
                   ZMMaskManager::GetMaskInstanceWithIndex(((MaterialIndex % designs) + designs) % designs)) {
        currentMask = eng::Ref<ZMMask>(m);
        m->ResetMaskTransform(maskParent.get() ? maskParent.get() : &transform());
    }
    SetPosition(offscreenPosition);
    canBeCollected = canMove = true;
    destroyOnTargetReached = false;
    moveCounter = 0;
    MaskExists = true;
    maskInstance = eng::Ref<ZMMovingCollectable>(this);
    targetPosition = RandomMoveLocation(false);
    QXGameManager::OnMaskSpawn();
}

void ZMMovingCollectable::OnDespawn() {
    MaskExists = false;
    if (maskInstance.get() == this) {
        eng::log::info("Mask Instance is not null, and is this, so make it null");
        maskInstance.reset();
    }
    eng::stopRoutine(*this, "MoveCycle");
    moveCounter = 0;
    destroyOnTargetReached = false;
    canBeCollected = canMove = true;
    if (ZMMask* m = currentMask.get()) TemplatePool<>::Destroy(&m->gameObject(), 0.0f);
    currentMask.reset();
}

void ZMMovingCollectable::HandleOnShapeFall() {
    // A fall during a hop or a departure is ignored and not counted.
    if (!gameObject().activeInHierarchy() || !canMove || destroyOnTargetReached) return;
    canMove = false;
    ++moveCounter;
    // With moveMax 3, two counted falls bring hops and the third sends the carrier away.
    if (moveCounter >= moveMax) {
        Leave();
        return;
    }
    MoveToTarget(RandomMoveLocation(true));
}

void ZMMovingCollectable::Leave() {
    eng::log::info("LEAVE GAME");
    // Set before the move, since MoveCycle reads it at its end. canMove isn't checked here, so
    // game over can cut a hop short.
    destroyOnTargetReached = true;
    MoveToTarget(offscreenPosition);
}

void ZMMovingCollectable::MoveToTarget(const glm::vec2& target) {
    if (!gameObject().activeInHierarchy()) {
        eng::log::error("Mask can't start move cycle because it is inactive!");
        return;
    }
    targetPosition = target;
    // The hop starts from where the carrier is now, so cutting one short causes no jump.
    deltaPosition = target - currentPosition;
    moveStartPosition = currentPosition;
    moveTimer = 0.0f;
    // Distance 10 at moveSpeed 5 and GameSpeed 2 gives 10 / 2.5 = 4 s.
    moveDuration = glm::length(deltaPosition) / (moveSpeed / QXGameManager::GameSpeed());
    if (!spring) spring.emplace(0.9f, 0.0f);
    spring->SetValue(0.0f);
    spring->SetTarget(1.0f);
    eng::stopRoutine(*this, "MoveCycle");
    eng::startRoutine(*this, MoveCycle(), "MoveCycle");
}

eng::Routine ZMMovingCollectable::MoveCycle() {
    // The spring sets the position; moveDuration only limits the time, to 1.7 times its length: 2
    // s runs to about 3.4 s. A zero distance skips the loop before the division, and catching the
    // mask ends it.
    while (canBeCollected && moveDuration > 0.0f && moveTimer / moveDuration < 1.7f) {
        const float dt = eng::time::deltaTime();
        moveTimer += dt;
        spring->Update(dt);
        SetPosition(moveStartPosition + deltaPosition * spring->Value());
        co_await eng::nextFrame(); // one real frame, whatever the time scale
    }
    if (destroyOnTargetReached)
        OnTargetReached();
    else
        canMove = true;
}

void ZMMovingCollectable::OnTargetReached() {
    canMove = true;
    MaskExists = false;
    eng::log::info("ON TARGET REACHED");
    TemplatePool<>::Destroy(&gameObject(), 0.0f);
    ZMMaskManager::OnMaskDespawn();
}

void ZMMovingCollectable::Reset(bool) {
    eng::stopRoutine(*this, "MoveCycle");
    SetPosition(offscreenPosition);
}

eng::Transform* ZMMovingCollectable::facade() const {
    ZMMask* m = currentMask.get();
    return m ? &m->transform() : nullptr;
}

bool ZMMovingCollectable::NotAtTargetPosition() const {
    return glm::distance2(currentPosition, targetPosition) > 1.0f;
}

float ZMMovingCollectable::ScaledMoveSpeed() const { return moveSpeed * QXGameManager::InverseGameSpeed(); }

void ZMMovingCollectable::OnTriggerEnter2D(eng::Collider2D& other) {
    (void)other;
    if (!canBeCollected) return;
    QXBounceShape* ball = QXGameManager::Ball();
    QXShape* shape = ball ? ball->CurrentShape() : nullptr;
    // A fireball passes without changing the flags, so the mask can still be caught later.
    if (!shape || shape->IsFireball()) return;
    // With this cleared, a mask caught on the way out doesn't send the carrier to OnTargetReached.
    // canBeCollected off ends the loop and blocks a second pick-up.
    destroyOnTargetReached = false;
    canBeCollected = false;
    if (ZMMask* m = currentMask.get())
        m->OnCollect(shape);
    else
        eng::log::error("ZMMovingCollectable - collected without a mask");
}

const eng::MessageTable& ZMMovingCollectable::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ZMMovingCollectable::OnSpawn},
                                             {"OnDespawn", &ZMMovingCollectable::OnDespawn},
                                         });
    return table;
}
