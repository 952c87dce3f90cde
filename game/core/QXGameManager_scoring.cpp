// Judging and scoring: the match test, the perfect run and its multiplier, the perfect chain and god
// mode, the game speed, spin points and the difficulty level.
#include <cmath>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "framework/ZMSoundManager.hpp"
#include "framework/ZMTurboManager.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMTutorialManager.hpp"

// Judges landings and turns them into points, speed and god mode. Two separate counts run side by
// side: PerfectBounceCount, kept by AddBounce, sets the score multiplier, while perfectChainCount,
// kept by AddPerfectBounce, drives god mode and the ball effects. Points pass from AddSpin through
// AddPoints to AddScore, which applies the multiplier. A running tutorial blocks points, chain
// growth and speed growth.
bool QXGameManager::DoShapeAndPlatformMatch() {
    QXPlatform* p = Platform();
    QXBounceShape* b = Ball();
    const QXPlatformPiece* front = p ? p->CurrentPlatformPiece() : nullptr;
    const QXShape* shape = b ? b->CurrentShape() : nullptr;
    return front && front->IsRaised() && shape && shape->IsAlive() && !shape->IsFireball() &&
           shape->type == front->type;
}

void QXGameManager::AddBounce(bool isPerfect) {
    // Comparing before and after keeps the event to real changes: a third perfect bounce in a row
    // goes from 4 to 4 and raises nothing.
    const std::int32_t before = ScoreMultiplier();
    PerfectBounceCount = isPerfect ? PerfectBounceCount + 1 : 0;
    if (ScoreMultiplier() != before) OnMultiplierChange.raise();
}

std::int32_t QXGameManager::ScoreMultiplier() {
    if (PerfectBounceCount <= 0) return 1;
    return PerfectBounceCount == 1 ? 2 : 4;
}

std::int32_t QXGameManager::ScoreMultiplierTurboAffected() {
    return ScoreMultiplier() * (ZMTurboManager::TurboMode ? 2 : 1);
}

void QXGameManager::ResetGodMode() {
    if (QXGameManager* m = Current()) m->BreakPerfectChain();
}

bool QXGameManager::GodModeEnabled() {
    QXGameManager* m = Current();
    return m && m->godModeEnabled;
}
bool QXGameManager::EffectSpeedOrb() {
    QXGameManager* m = Current();
    return m && m->perfectChainCount > 0;
}
bool QXGameManager::EffectEyeTrails() {
    QXGameManager* m = Current();
    return m && m->perfectChainCount > 1;
}

float QXGameManager::GameSpeed() {
    QXGameManager* m = Current();
    if (!m) return 1.0f;
    // Overrides both the stored speed and turbo while the key is held, and leaves gameSpeed itself
    // unchanged.
    if (eng::app::isDevelopment() && eng::input::getKey(eng::input::Key::Space)) return 4.0f;
    return m->gameSpeed * (ZMTurboManager::TurboMode ? 2.0f : 1.0f);
}

void QXGameManager::IncrementGameSpeed() {
    QXGameManager* m = Current();
    if (!m || ZMTutorialManager::IsTutorialRunning() || IsAutoPlay()) return;
    // Speed starts to grow at a score of 10; nothing here caps it.
    if (!m->scoreManager || m->Score() <= 9) return;
    m->gameSpeed += m->gameSpeedModifier;
    m->StatGameSpeed(m->gameSpeed);
}

void QXGameManager::AddSpin() {
    QXBounceShape* b = Ball();
    const QXShape* shape = b ? b->CurrentShape() : nullptr;
    if (ZMTutorialManager::TutorialStage() == ZMTutorialStage::FireAvoid && shape && shape->IsFireball())
        return;
    AddPoints(1);
    if (QXGameManager* m = Current()) m->UpdateScoreLabel(false);
}

void QXGameManager::AddPoints(int points) {
    if (QXGameManager* m = Current()) m->AddScore(points, false);
}

void QXGameManager::AddScore(int points, bool ignoreMultiplier) {
    if (ZMTutorialManager::IsTutorialRunning()) return;
    // One point after two perfect bounces in turbo becomes 1 * 4 * 2 = 8.
    AddToScore(ignoreMultiplier ? points : points * ScoreMultiplierTurboAffected());
}

std::int32_t QXGameManager::DifficultyLevel() {
    QXGameManager* m = Current();
    if (!m) return -1;
    const int s = m->Score();
    const int b = m->StatBounceTotal();
    // The float division keeps the fraction that ceil rounds up: with a step of 50, a score of 100
    // gives 2 and 101 gives 3.
    if (s >= 60)
        return static_cast<std::int32_t>(
            std::ceil(static_cast<float>(s) / static_cast<float>(m->progressionStep)));
    if (s >= 40) return 0;
    // Below 40 the bounces count too: a score of 10 gives -2 at 5 bounces, -1 at 6 and 0 from 18.
    if (s < 20 && b <= 5) return -2;
    return b < 18 ? -1 : 0;
}

void QXGameManager::AddPerfectBounce() {
    if (ZMTutorialManager::IsTutorialRunning() || IsAutoPlay()) return;
    ++perfectChainCount;
    // The multiplier comes from PerfectBounceCount, not from this chain, so it includes this
    // bounce only if AddBounce has already run for it.
    StatMultiplierMax(ScoreMultiplier());
    if (perfectChainCount < perfectChainGodTrigger) return;
    // With a trigger of 5, the fifth perfect bounce raises both events and the sixth only the
    // lightning strike.
    if (!godModeEnabled) {
        godModeEnabled = true;
        OnGodModeEnabled.raise();
    }
    OnLightningStrike.raise();
}

void QXGameManager::BreakPerfectChain() {
    // A chain that never reached god mode ends without the loss sound or event, so the count is
    // zeroed again below for that case.
    if (godModeEnabled) {
        godModeEnabled = false;
        DisableGodMode();
    }
    perfectChainCount = 0;
    ZMSoundManager::ResetSoundIndex(ZMSoundEvent::Bounce_God);
    ZMSoundManager::ResetSoundIndex(ZMSoundEvent::Bounce_Perfect);
}

// Leaves godModeEnabled as it is and does not test it; the sound and event follow on every call.
void QXGameManager::DisableGodMode() {
    perfectChainCount = 0;
    ZMSoundManager::Play(ZMSoundEvent::Lose_GodMode);
    OnGodModeDisabled.raise();
}
