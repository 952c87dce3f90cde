// The manager's part in the mask cycle: the carrier's spawn count, its summoning at the anchor, the
// collected and used-up mask, and the moving-target plan.
#include <cmath>

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXGameManagerWorld.hpp"
#include "game/core/ZMGameStats.hpp"
#include "game/core/ZMMaskManagerHub.hpp"
#include "game/core/ZMMovingCollectableHub.hpp"

void QXGameManager::OnMaskSpawn() {
    if (QXGameManager* m = Current(); m && m->gameStats) ++m->gameStats->MaskSpawnTotal;
}

void QXGameManager::SummonMask() {
    eng::log::info("SummonMask");
    QXGameManager* m = Current();
    if (!m) return;
    auto* anchor = dynamic_cast<IMovingTargetMask*>(m->movingTargetMask.get());
    if (!anchor) {
        eng::log::error("QXGameManager.SummonMask - no moving-target anchor in the scene");
        return;
    }
    anchor->SpawnCarrierAt(m->movingTargetMask->transform().position());
}

void QXGameManager::OnMaskCollected() {
    OnMaskCollect.raise();
    ZMMaskManagerHub::OnMaskEquippedEvent.raise();
}

void QXGameManager::OnMaskUseComplete() {
    QXGameManager* m = Current();
    if (!m) {
        eng::log::error("QXGameManager.OnMaskUseComplete needs a game manager in the scene");
        return;
    }
    OnMaskComplete.raise();
    ZMMaskManagerHub::OnMaskCompleteEvent.raise();
    ZMMovingCollectableHub::MaskExists = false;
    ++ZMMovingCollectableHub::MaskCount;
    m->movingTargetBounceCounter = 999;
    ++m->movingTargetSummonCount;
    eng::log::info("OnMaskUseComplete, BounceCounter = 999");
    if (auto* anchor = dynamic_cast<IMovingTargetMask*>(m->movingTargetMask.get()))
        anchor->ReturnCarrierToPool();
    else
        eng::log::error("QXGameManager.OnMaskUseComplete - no moving-target anchor to return the carrier");
}

void QXGameManager::ResetMask(bool resetCount) {
    if (QXGameManager* m = Current()) m->ResetMovingTarget(resetCount);
}

void QXGameManager::ResetMovingTarget(bool resetCount) {
    movingTargetCountdownActive = false;
    if (resetCount) movingTargetBounceCounter = 9999;
}

std::string QXGameManager::MaskDebugString() {
    QXGameManager* m = Current();
    if (!m) return {};
    return fmt::format("BounceCounter:{0} SummonCount:{1} Actv:{2}", m->movingTargetBounceCounter,
                       m->movingTargetSummonCount, m->movingTargetCountdownActive ? "True" : "False");
}

// With no plan, at most three colours alive and no carrier out: the number of bounces until a carrier
// is due (more with two or more colours, and 10 more for each mask used), never replacing a sooner one.
void QXGameManager::StartMovingTargetPlan() {
    QXBounceShape* b = ball.get();
    const int alive = b ? b->AliveShapeCount() : 4;
    if (movingTargetCountdownActive || alive > 3 || ZMMovingCollectableHub::MaskExists) return;
    const float r = eng::random::value();
    const float t = alive < 2 ? r : r + 1.0f;
    const int count =
        static_cast<int>(std::lround(static_cast<float>(movingTargetBounceMin) +
                                     static_cast<float>(movingTargetBounceMax - movingTargetBounceMin) * t)) +
        movingTargetBounceIncrement * movingTargetSummonCount;
    movingTargetCountdownActive = true;
    if (movingTargetBounceCounter > 0 && movingTargetBounceCounter < count) {
        eng::log::info(fmt::format("Moving target already coming, with fewer bounces. Current:{0} New:{1}",
                                   movingTargetBounceCounter, count));
        return;
    }
    eng::log::info(fmt::format("Moving target now coming in fewer bounces. Current:{0} New:{1}",
                               movingTargetBounceCounter, count));
    movingTargetBounceCounter = count;
}

// Not called anywhere: the plan inactive, then a carrier when at most three colours are alive and none
// is out.
void QXGameManager::SummonMovingTarget() {
    movingTargetCountdownActive = false;
    QXBounceShape* b = ball.get();
    if ((b ? b->AliveShapeCount() : 4) <= 3 && !ZMMovingCollectableHub::MaskExists) SummonMask();
}
