/*
 * Turns bounces into coin formations. Game events enter through the subscriptions made in Awake;
 * HandleOnShapeBounced then clears, spawns or ages coins, doing at most one of these per bounce.
 * SpawnRandomFormation picks by difficulty and SpawnFormation takes the coins from the pool,
 * naming this object as their responder. Coins report back through OnCollected and OnRemoved,
 * which both end in DropFromActive, and the last one out raises spawnOnNextBounce for the next
 * round.
 */
#include "game/world/ZMCoinSpawner.hpp"

#include <algorithm>
#include <cmath>

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "framework/BRVMath.hpp"
#include "framework/BRVRandom.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "render/OmniEmitterManager.hpp"

void ZMCoinSpawner::Awake() {
    eng::Ref<ZMCoinSpawner> self(this);
    auto on = [this, self](eng::Event<>& e, void (ZMCoinSpawner::*fn)()) {
        subscriptions_.push_back(eng::subscribe(e, [self, fn] {
            if (ZMCoinSpawner* s = self.get()) (s->*fn)();
        }));
    };
    auto clearAll = &ZMCoinSpawner::RemoveAllCoins;
    on(QXGameManager::OnTutorialComplete, &ZMCoinSpawner::SpawnRandomFormation);
    for (eng::Event<>* e : {&QXGameManager::OnGameComplete, &QXGameManager::OnPreGameQuit})
        subscriptions_.push_back(eng::subscribe(*e, [self, clearAll] {
            if (ZMCoinSpawner* s = self.get()) {
                (s->*clearAll)();
                // The coins are cleared at once, and the flag makes the next bounce clear again
                // rather than spawn.
                s->removeOnNextBounce = true;
            }
        }));
    on(QXGameManager::OnShapeBounced, &ZMCoinSpawner::HandleOnShapeBounced);

    coinPool = TemplatePool<ZMCoin>::Create(coinTemplate, 4, false, 0, nullptr, false, false);
    // GetInstance is given an explicit rotation, so the template's is read from the first pooled
    // coin; with an empty pool it stays identity.
    auto it = coinPool->GetEnumerator();
    if (it.MoveNext())
        if (ZMCoin* c = it.Current()) coinTemplateRotation = c->transform().rotation();
    highestDifficulty = 0;
    for (auto& f : formations)
        if (ZMCoinFormation* cf = f.get()) highestDifficulty = std::max(highestDifficulty, cf->difficulty);
}

void ZMCoinSpawner::OnDestroy() { subscriptions_.clear(); }

void ZMCoinSpawner::RemoveCoins() {
    if (Exists())
        if (ZMCoinSpawner* s = Instance()) s->RemoveAllCoins();
}

void ZMCoinSpawner::RemoveAllCoins() {
    // The coins go straight to the pool without Remove, so DropFromActive does not run and no new
    // formation gets scheduled.
    for (ZMCoin* c : eng::FindObjectsOfType<ZMCoin>()) {
        eng::log::info("RemoveCOin: " + c->gameObject().name);
        TemplatePool<>::Destroy(&c->gameObject(), 0.0f);
    }
    activeCoins.clear();
}

void ZMCoinSpawner::HandleOnShapeBounced() {
    // Returning before the flags are touched keeps the spawn pending, so a later bounce carries it
    // out once the tutorial lets go.
    if (ZMTutorialManager::SuppressCoinSpawning() && spawnOnNextBounce &&
        ZMTutorialManager::TutorialStage() == ZMTutorialStage::CoinCollect) {
        eng::log::info("SuppressCoinSpawning");
        return;
    }
    if (removeOnNextBounce) {
        removeOnNextBounce = false;
        RemoveAllCoins();
        return;
    }
    if (spawnOnNextBounce) {
        // Lowered before the call, because SpawnRandomFormation raises it again when no formation
        // fits.
        spawnOnNextBounce = false;
        SpawnRandomFormation();
        return;
    }
    std::size_t i = 0;
    while (i < activeCoins.size()) {
        ZMCoin* c = activeCoins[i].get();
        if (!c) {
            activeCoins.erase(activeCoins.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        c->currentLife -= 1;
        if (c->currentLife <= 0) {
            // Remove normally reaches DropFromActive, which erases this entry and shifts the next
            // coin into slot i, so i must not advance. Three coins on their last life leave with i
            // at 0 throughout, and the third sets spawnOnNextBounce.
            const std::size_t before = activeCoins.size();
            c->Remove(true);
            if (activeCoins.size() == before) ++i; // it did not leave the list (already spent)
            continue;
        }
        ++i;
    }
}

void ZMCoinSpawner::SpawnRandomFormation() {
    // With highestDifficulty 3 and range 1 the cap is 4, so at level 10 the window is 3 to 4 and
    // the hardest formations still qualify.
    int maximum =
        std::min(highestDifficulty + difficultyRange, static_cast<int>(QXGameManager::DifficultyLevel()));
    if (ZMTutorial::Message_TiltToCollect() && ZMTutorial::Message_AvoidFireball()) {
        eng::log::info("CAPPED COIN SPAWNER DUE TO INITIAL FIREBALL!");
        maximum = std::min(maximum, 0);
    }
    ZMCoinFormation* f = GetRandomFormationWithDifficulty(maximum);
    if (!f) {
        spawnOnNextBounce = true;
        return;
    }
    if (f->difficulty > 0) QXGameManager::OnTiltCoinFormationSpawned();
    SpawnFormation(*f);
}

void ZMCoinSpawner::SpawnFormation(const ZMCoinFormation& formation) {
    activeCoins.clear();
    if (!coinPool) return;
    for (const glm::vec3& p : formation.coinPositions) {
        ZMCoin* c = coinPool->GetInstance(p, coinTemplateRotation);
        if (!c) continue;        // the pool logged it
        c->SetCoinSpawner(this); // a scene pool's coins stay in the scene, never under the persistent root
        activeCoins.emplace_back(c);
    }
}

ZMCoinFormation* ZMCoinSpawner::GetRandomFormationWithDifficulty(int maximum) {
    std::vector<ZMCoinFormation*> candidates;
    for (auto& r : formations)
        if (ZMCoinFormation* f = r.get();
            f && f->difficulty >= maximum - difficultyRange && f->difficulty <= maximum)
            candidates.push_back(f);
    if (candidates.empty()) return nullptr;
    // A lone candidate is returned even if it was the last one used, and the remembered index
    // stays as it was.
    if (candidates.size() == 1) return candidates.front();
    // The index counts within candidates, not formations, so it can mean a different formation
    // once the difficulty window has moved.
    const int i = BRVRandom::RandomIndex(static_cast<int>(candidates.size()), 0, previousCoinFormationIndex);
    if (i < 0 || i >= static_cast<int>(candidates.size())) return nullptr;
    previousCoinFormationIndex = i;
    return candidates[static_cast<std::size_t>(i)];
}

void ZMCoinSpawner::OnCollected(ZMCollectable* collectable) {
    if (auto* coin = dynamic_cast<ZMCoin*>(collectable)) DidCollectCoin(coin);
}

void ZMCoinSpawner::OnRemoved(ZMCollectable* collectable, bool removeEffect) {
    if (auto* coin = dynamic_cast<ZMCoin*>(collectable)) RemoveCoin(coin, removeEffect);
}

void ZMCoinSpawner::DropFromActive(ZMCoin* coin) {
    const eng::Ref<ZMCoin> r(coin);
    auto it = std::find(activeCoins.begin(), activeCoins.end(), r);
    // A coin that is not listed changes nothing, so spawnOnNextBounce is raised here only when a
    // listed coin leaves the list empty.
    if (it == activeCoins.end()) return;
    activeCoins.erase(it);
    if (activeCoins.empty()) spawnOnNextBounce = true;
}

void ZMCoinSpawner::DidCollectCoin(ZMCoin* coin) { DropFromActive(coin); }

void ZMCoinSpawner::RemoveCoin(ZMCoin* coin, bool removeEffect) {
    if (removeEffect) OmniEmitterManager::EmitWithData("CoinDespawnEffect", coin->transform().position());
    DropFromActive(coin);
    if (removeEffect) QXGameManager::OnCoinDespawn();
}

void ZMCoinSpawner::CreateCollectEffect(const glm::vec3& position) {
    OmniEmitterManager::EmitWithData("CoinCollectEffect", position);
}

void ZMCoinSpawner::CreateBurnEffect(const glm::vec3& position, const glm::quat& rotation) {
    OmniEmitterManager::EmitWithData("CoinBurnEffect", position, rotation);
}

glm::vec3 ZMCoinSpawner::GetSpawnPosition() const {
    // Angles are measured from the x axis, so 90 degrees is straight up: with no spread and length
    // 10 the result is (0, 10, 0).
    const float a = (90.0f + BRVRandom::Spread(arcAngle)) * BRVMath::Deg2Rad;
    const float d = eng::random::range(arcMinLength, arcMaxLength);
    return glm::vec3(std::cos(a), std::sin(a), 0.0f) * d;
}
