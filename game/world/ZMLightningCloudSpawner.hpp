// Short-lived cloud puffs of a storm: the spawner breeds pieces from a pool of its template at random
// places in its box, every 0.3 s once it runs; each piece swells, drifts towards the middle of the view
// while bobbing and turning, shrinks and goes back to the pool at the end of its life.
// Depends on: TemplatePool, MinMax, BRVEase, eng core/routine/time/random.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "eng/routine.hpp"
#include "framework/MinMax.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/TemplatePool.hpp"

class ZMLightningCloudPiece : public eng::Behaviour {
  public:
    float life = 0.0f; // seconds lived
    float lifeTotal = 0.0f;
    float scale = 1.0f;
    float speed = 1.0f;
    float rotationSpeed = 1.0f;
    float startTime = 0.0f;
    glm::vec3 startPosition{0.0f}, endPosition{0.0f};

    // life / lifeTotal, clamped to 0..1.
    float LifeProgress() const;
    // A new life from where the piece stands now; it goes back to its pool when the life is over.
    void SetProperties(float newLife, float newScale, float newSpeed, float newRotationSpeed);
    // Shows the piece at its full scale.
    void Run();
    void OnSpawn();
    void OnDespawn();

    void Update() override;
    const eng::MessageTable& messageTable() const override;
};

class ZMLightningCloudSpawner : public eng::Behaviour, public ReferenceCensus {
  public:
    ZMLightningCloudSpawner() { setWantsUpdate(false); }
    int maxSpawnCount = 100;
    int spawnCount = 1;
    float spawnInterval = 0.3f;
    glm::vec3 spawnRange{1.0f}; // the box pieces appear in
    MinMax lifeTime{1.0f, 2.0f};
    MinMax scaleRange{0.5f, 1.0f};
    MinMax speedRange{1.0f, 1.0f};
    MinMax rotationSpeedRange{0.5f, 1.0f};
    std::string cloudPieceTemplate;
    TemplatePool<ZMLightningCloudPiece>::Ptr cloudPiecePool;

    // Starts breeding pieces, for ever (a scene binding calls it).
    void Run();
    // One piece from the pool at a random place, or nothing while the pool is spent.
    void SpawnPiece();
    // The spawner's position plus a random offset within half the box on each axis.
    glm::vec3 SpawnPosition() const;

    void Awake() override;
    const eng::MessageTable& messageTable() const override;
    void UnsetReferences(std::vector<std::string>& out) const override {
        Require(out, !cloudPieceTemplate.empty(), "ZMLightningCloudSpawner::cloudPieceTemplate");
    }

  private:
    eng::Routine SpawnLoop();
};
