// A matched landing as the manager judges it: perfect or not, its points, theme steps and the coin-rush
// trigger, lightning in god mode, its sounds, the bounce-run bonus, the mask countdown and the displays;
// the coins' accounting and the score label.
#include "eng/audio.hpp"
#include "eng/log.hpp"
#include "framework/BRVRandom.hpp"
#include "framework/ZMSoundManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/IGameHeadsUpDisplay.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameCamera.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXGameManagerWorld.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMCoinRushTrigger.hpp"
#include "game/core/ZMGameStats.hpp"
#include "game/core/ZMMaskManagerHub.hpp"
#include "game/core/ZMTutorialManager.hpp"

namespace {
// The bounce's own sounds: always Bounce; then by the platform's jump accuracy (inclusive of the
// threshold) the perfect sound, or the shape's jump sound on the ball's own source.
void PlayBounceSounds(const QXPlatform* p, QXBounceShape* b, bool godMode) {
    // This plays before the accuracy is known, so a landing has it whatever follows; the sound
    // chosen below is added on top of it.
    ZMSoundManager::Play(ZMSoundEvent::Bounce);
    const ZMPlatformJump accuracy = p ? p->GetPlatformJumpAccuracy() : ZMPlatformJump::Normal;
    if (accuracy == ZMPlatformJump::Perfect) {
        ZMSoundManager::Play(godMode ? ZMSoundEvent::Bounce_God : ZMSoundEvent::Bounce_Perfect);
        return;
    }
    // Without a ball or a current shape the landing keeps just the Bounce sound. A non-null shape
    // implies a non-null ball, so b can be used on the next line.
    QXShape* shape = b ? b->CurrentShape() : nullptr;
    if (shape) ZMSoundManager::Play(shape->GetSound_Jump(accuracy), b->GetComponent<eng::AudioSource>());
}
} // namespace

void QXGameManager::OnBounce() {
    // Counted ahead of the segue check, so the landing that comes during the game-over segue is in
    // the total too, though it is not judged.
    if (gameStats) ++gameStats->BounceTotal;
    QXPlatform* p = platform.get();
    if (!gameOverSegue) {
        // Strictly below the threshold: a difference equal to it breaks the perfect chain. A
        // missing platform counts as not perfect.
        const bool perfect = p && p->PerfectAngleDifference() < p->perfectAngleThreshold;
        if (perfect)
            AddPerfectBounce();
        else
            BreakPerfectChain();
        AddBounceScore(perfect);
        if (godModeEnabled) TriggerLightningStrikeEffect();
        PlayBounceSounds(p, ball.get(), godModeEnabled);
    }
    const int chain = p ? p->BounceChainCount() : 0;
    // The run bonus is one less than the chain: a chain of 4 adds 3 points, and a chain of 1 or 0
    // adds nothing. It stands outside the segue check above, so it can still be paid on the last
    // landing.
    if (chain > 1 && !AutoPlayOverride && !ZMTutorialManager::IsTutorialRunning()) AddScore(chain - 1, false);
    StartMovingTargetPlan();
    ZMMaskManagerHub::OnShapeBounceEvent.raise();
    IGameHeadsUpDisplay* ui = GameUI();
    if (ui && scoreManager) {
        // Read before EndScoreRound below, while the round is still open, so the display gets the
        // points of this landing together with its run bonus.
        if (const int added = scoreManager->ScoreAddedSinceLastBounce(); added > 0)
            ui->SetScoreChanged(added);
        scoreManager->EndScoreRound();
    }
    OnShapeBounced.raise();
    // During the segue the listeners above still hear of the landing, but it enters neither the
    // move statistics nor the move display.
    if (gameOverSegue) return;
    const int spins = p ? p->SpinCount() : 0;
    if (gameStats) gameStats->AddStats(perfectChainCount, spins, chain);
    if (ui) ui->DisplayMove(perfectChainCount, spins, chain);
}

void QXGameManager::AddBounceScore(bool wasPerfect) {
    if (IsAutoPlay() || ZMTutorialManager::IsTutorialRunning()) return;
    if (scoreManager) scoreManager->OnBounce(wasPerfect);
    const int score = Score();
    // Integer division gives the number of full steps: with a progressionStep of 25, a score of 57
    // gives 2. A step size of zero or less gives 0 and avoids a division by zero.
    const int step = progressionStep > 0 ? score / progressionStep : 0;
    // Raised once however many steps are crossed: going from step 0 to step 3 in one landing is
    // one theme change.
    if (step > oldThemeIndex) {
        OnThemeChange.raise();
        OnScoreMilestoneAchieved.raise();
    }
    oldThemeIndex = step;
    // The flag is set with the subscription, so later landings above the trigger score do not
    // subscribe again while it stays set. The rush itself waits for the next shape change, which
    // calls HandleCoinRushShapeChanged.
    if (score >= ZMCoinRushTrigger::GetCoinRushTriggerScore(StatRushes()) && !coinRushEventActive) {
        coinRushEventActive = true;
        eng::Ref<QXGameManager> self(this);
        coinRushListener_ = eng::subscribe(OnShapeChanged, [self] {
            if (auto* m = self.get()) m->HandleCoinRushShapeChanged();
        });
    }
    UpdateScoreLabel(false);
    previousScore = score;
}

void QXGameManager::TriggerLightningStrikeEffect() {
    QXGameCamera::ShakeCamera({0.4f, 0.7f, 0.0f}, InverseGameSpeed());
    if (lightningBolts.empty()) return;
    const int count = static_cast<int>(lightningBolts.size());
    // A single bolt is taken without a draw; otherwise the draw is given the index of the bolt
    // used last.
    const int index = count == 1 ? 0 : BRVRandom::RandomIndex(count, 0, lightningBoltActiveIndex);
    lightningBoltActiveIndex = index;
    // The cast gives null both for a destroyed object and for one that is not a lightning bolt;
    // either way the flash is skipped and logged.
    if (auto* bolt = dynamic_cast<ILightningBolt*>(lightningBolts[static_cast<std::size_t>(index)].get()))
        bolt->Flash(1.0f);
    else
        eng::log::warning("QXGameManager - lightning bolt " + std::to_string(index) + " is gone");
}

// ----- coins --------------------------------------------------------------------------------------

void QXGameManager::CollectCoin() {
    QXGameManager* m = Current();
    if (!m) return;
    ++m->coinsTotal;
    if (m->gameStats) ++m->gameStats->CoinsCollected; // this game's coins; coinsTotal runs on
    m->AddScore(1, false);
    m->UpdateScoreLabel(true);
    ZMSoundManager::Play(ZMSoundEvent::Coin);
}

void QXGameManager::CollectRushCoin() {
    QXGameManager* m = Current();
    if (!m) return;
    ++m->coinsTotal;
    if (m->gameStats) {
        ++m->gameStats->CoinsCollected;
        ++m->gameStats->RushCoinsCollected;
    }
    // Raised after the counters, so a listener reads totals that already include this coin. Unlike
    // CollectCoin, no score is added here.
    ZMCoinRushTrigger::OnRushCoinCounted.raise();
}

void QXGameManager::OnCoinBurn() {
    if (QXGameManager* m = Current(); m && m->gameStats) ++m->gameStats->CoinsBurnt;
    ZMSoundManager::Play(ZMSoundEvent::Coin_Burn);
}

void QXGameManager::OnCoinDespawn() {
    if (QXGameManager* m = Current(); m && m->gameStats) ++m->gameStats->CoinsLost;
}

// ----- the score label ----------------------------------------------------------------------------

IGameHeadsUpDisplay* QXGameManager::GameUI() {
    // The screen is looked up once and kept; if it is absent or the reference has emptied, the
    // next call looks again.
    if (!_gameUI) _gameUI = eng::Ref<BRVScreen>(BRVUI::GetScreenImplementing<IGameHeadsUpDisplay>());
    return dynamic_cast<IGameHeadsUpDisplay*>(_gameUI.get());
}

void QXGameManager::UpdateScoreLabel(bool skipAnimation, std::optional<int> score) {
    IGameHeadsUpDisplay* ui = GameUI();
    if (!ui) {
        eng::log::info("NO Game UI");
        return;
    }
    ui->SetScore(score ? *score : Score(), skipAnimation);
}
