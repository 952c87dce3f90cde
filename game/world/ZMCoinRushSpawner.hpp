// The coins of the coin rush: lays the rush's formation out as pooled grid markers 100 units above the
// spawner (the scene moves their container down) and gives a marker a pooled rush coin only while it
// is inside the visible band, so that a formation of up to 166 coins never has more coins out than the
// screen shows. Scene singleton of the coin-rush scene. Depends on: Singleton, TemplatePool,
// ZMRushCoin, ZMCoinRushManager, BRVView, ZMSoundManager, eng particles/audio/routine.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/audio.hpp"
#include "eng/particles.hpp"
#include "eng/routine.hpp"
#include "framework/Singleton.hpp"
#include "framework/TemplatePool.hpp"
#include "game/world/ZMRushCoin.hpp"

class ZMCoinRushFormation;

// One grid point of the rush formation; carries a coin while inside the visible band.
class ZMCoinRushMarker : public eng::Behaviour, public ICollectResponder {
  public:
    ZMCoinRushMarker() { setWantsUpdate(false); }
    eng::Ref<ZMRushCoin> coin;
    float previousY = 0.0f;

    // Coming down through top: takes a coin; going down through bottom: cleans up.
    void UpdateVisiblity(float top, float bottom);
    // Takes a coin from the spawner and carries it at its own place.
    void OnPrepare();
    // Removes a carried coin (without effect) and goes back to its pool.
    void OnCleanup();
    void OnCollect() {
        coin.reset();
        OnCleanup();
    }
    void OnCollected(ZMCollectable* collectable) override;
    // Logs "ZMCoin should not be removed while inside a rush marker - investigate".
    void OnRemoved(ZMCollectable* collectable, bool removeEffect) override;
    const eng::MessageTable& messageTable() const override;

  private:
    // "OnSpawn": remembers its height. "OnDespawn": carries no coin.
    void OnSpawn() { previousY = transform().position().y; }
    void OnDespawn() { coin.reset(); }
};

class ZMCoinRushSpawner : public Singleton<ZMCoinRushSpawner> {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {}

    std::string coinTemplate;       // ZMRushCoin template (path)
    std::string coinMarkerTemplate; // ZMCoinRushMarker template (path)
    eng::Ref<eng::ParticleSystem> coinCollectOmniEffect;
    eng::Ref<eng::render::Camera> rushCamera;
    eng::Ref<eng::Transform> rushMarkerContainer;
    float gridSize = 1.0f;
    float gridXOffset = -7.0f;
    float formationDistance = 100.0f;
    float visibilityPaddingTop = 2.0f;
    float visibilityPaddingBottom = 1.0f;
    float visibilityUpdateInterval = 0.1f;
    static constexpr int MAX_COINS = 166;
    std::vector<eng::Ref<ZMCoinRushMarker>> activeMarkers;
    float worldSpaceHeight = 0.0f, visibilityTop = 0.0f, visibilityBottom = 0.0f;

    // With a spawner whose source is quiet: the rush-collect sound through that source.
    static void PlayCollectSound();
    // A coin from the pool at the origin, turned (0, 0, -90), with the spawner set; nullptr when spent.
    static ZMRushCoin* GetCoin();
    // The collect particles: 12 from the effect, moved to the position.
    void CreateCollectEffect(const glm::vec3& position);
    // The formation at index modulo the count (nothing, logged, without formations).
    void SpawnFormationWithIndex(int index);
    // Markers for every point, heightOffset above the spawner, columns centred by gridXOffset.
    void SpawnCoinRush(const ZMCoinRushFormation& formation, float heightOffset);
    // Every formation one above the other (no game code calls it).
    void SpawnAllFormations();
    void OnMarkerReturned(ZMCoinRushMarker* marker);

    TemplatePool<ZMCoinRushMarker>::Ptr MarkerPool();
    TemplatePool<ZMRushCoin>::Ptr CoinPool();
    eng::AudioSource* audioSource();

    // Answers the game manager's count of each rush coin with the collect sound.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    eng::Routine VisibilityLoop();
    eng::Subscription rushCoinCounted_;
    TemplatePool<ZMCoinRushMarker>::Ptr markerPool_;
    TemplatePool<ZMRushCoin>::Ptr coinPool_;
    eng::Ref<eng::AudioSource> _audioSource;
};
