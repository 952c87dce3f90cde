// Lays out the game's coin formations: when scoring play begins and whenever the last coin of a
// formation is gone, the next bounce brings a random formation of the current difficulty (never the
// same list position twice in a row); every bounce counts the coins' lives down, so uncollected coins
// leave after two bounces. The responder of every coin it spawns. Scene singleton of the game scene.
// Depends on: Singleton, ZMCoin, ZMCoinFormation, TemplatePool, OmniEmitterManager, the game manager's
// events and difficulty, the tutorial's state.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/events.hpp"
#include "framework/Singleton.hpp"
#include "framework/TemplatePool.hpp"
#include "game/world/ZMCoin.hpp"
#include "game/world/ZMCoinFormation.hpp"

class ZMCoinSpawner : public Singleton<ZMCoinSpawner>, public ICollectResponder {
  public:
    // Puts the class's statics back to their start state (tests, between runs).

    ZMCoinSpawner() { setWantsUpdate(false); }

    std::string coinTemplate; // the ZMCoin template (path)
    std::vector<eng::Ref<ZMCoinFormation>> formations;
    std::vector<eng::Ref<ZMCoin>> activeCoins;
    TemplatePool<ZMCoin>::Ptr coinPool; // 4 coins, made at once
    glm::quat coinTemplateRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int highestDifficulty = 0;
    int difficultyRange = 1;
    int previousCoinFormationIndex = -1;
    bool spawnOnNextBounce = false;
    bool removeOnNextBounce = false;
    float arcAngle = 20.0f;
    float arcMinLength = 6.2f;
    float arcMaxLength = 15.24f;
    int __editorActiveFormationIndex = -1;

    // RemoveAllCoins on the scene's spawner, when there is one.
    static void RemoveCoins();
    // Every active coin back to its pool at once, logged "RemoveCOin: <name>"; no callbacks, no effects.
    void RemoveAllCoins();
    // The bounce rules: tutorial hold, pending clear, pending spawn, else the lives count down.
    void HandleOnShapeBounced();
    void SpawnRandomFormation();
    void SpawnFormation(const ZMCoinFormation& formation);
    // The candidates with maximum - difficultyRange <= difficulty <= maximum; nullptr when none.
    ZMCoinFormation* GetRandomFormationWithDifficulty(int maximum);

    void OnCollected(ZMCollectable* collectable) override;
    void OnRemoved(ZMCollectable* collectable, bool removeEffect) override;
    void DidCollectCoin(ZMCoin* coin);
    void RemoveCoin(ZMCoin* coin, bool removeEffect);
    // "CoinCollectEffect" at the position / "CoinBurnEffect" at the position and rotation.
    void CreateCollectEffect(const glm::vec3& position);
    void CreateBurnEffect(const glm::vec3& position, const glm::quat& rotation);

    void RegisterSpawnFormationOnNextBounce() { spawnOnNextBounce = true; }
    void ReceiveSpawnFormationOnNextBounce() {
        spawnOnNextBounce = false;
        SpawnRandomFormation();
    }
    // A random point on the arc above the spawner.
    glm::vec3 GetSpawnPosition() const;
    int EditorActiveFormationIndex() const { return __editorActiveFormationIndex; }

    void Awake() override;
    void OnDestroy() override;

    // Game-manager calls the game core does not offer yet (hooks it sets when it does; the game logs
    // each unset one at start-up).

  private:
    void DropFromActive(ZMCoin* coin);
    std::vector<eng::Subscription> subscriptions_;
};
