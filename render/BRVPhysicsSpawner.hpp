// Physical debris: a spawner takes a rigid body from a pool or makes one from an object template, kicks
// it up and out inside a cone around its own up axis and removes it again after a delay; it fires on an
// interval, in bursts or on demand. The cluster fires one of several spawners, one by index or all.
// Depends on: eng physics/routine, TemplatePoolComponent, DynamicObjects, BRVMath.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/routine.hpp"

class TemplatePoolComponent;

// One burst set-up: how many instances at once, how many further bursts and how far apart.
struct BRVPhysicsSpawnerBurst {
    int count = 1;
    int repeat = 0; // further bursts after the first; negative: no burst cycle
    float interval = 1.0f;
    int useCount = 0; // bursts fired by the burst cycle

    void Use() { ++useCount; }
    bool CanUse() const { return repeat < 0 || repeat >= useCount; }
};

class BRVPhysicsSpawner : public eng::Behaviour {
  public:
    std::string objectTemplate;                 // a template path whose copies carry a Rigidbody
    eng::Ref<TemplatePoolComponent> objectPool; // wins over the template when both are set
    float spawnInterval = 1.0f;                 // 0 or less: no interval spawning
    float spawnPower = 250.0f;
    float spawnRadius = 0.5f;
    float minSpawnRadius = 0.0f;
    float autoDestroyDelay = 5.0f; // 0 or less: instances stay
    float startDelay = 0.0f;
    std::optional<BRVPhysicsSpawnerBurst> spawnBurst;
    bool collideSpawned = false;

    // The spawner's axes in world space.
    glm::vec3 LocalUp() const { return transform().up(); }
    glm::vec3 LocalRight() const { return transform().right(); }
    glm::vec3 LocalForward() const { return transform().forward(); }

    // Spawns and launches one instance.
    void Trigger();
    // Trigger `count` times at once; the burst's useCount is left as it is.
    void Spawn(const BRVPhysicsSpawnerBurst& burst);
    void SpawnBurst();
    // The new instance's body, placed at the spawner, or nullptr when the pool has nothing to give.
    eng::Rigidbody* CreateInstance();
    // The impulse for a point (x, y) of the spread: (up + x right + y forward) * power, times its length.
    glm::vec3 LaunchImpulse(float x, float y) const;

    // Called for every new instance; subclasses hang their own set-up here.
    virtual void OnSpawnObject(eng::GameObject* spawned) { (void)spawned; }

    void Start() override;
    const eng::MessageTable& messageTable() const override;

    // How many instances this spawner has launched (tests, the development scene).
    int launchedCount = 0;

  private:
    void Setup();
    eng::Routine DelayedSetup();
    eng::Routine IntervalCycle();
    eng::Routine BurstCycle();
};

class BRVPhysicsSpawnerCluster : public eng::Behaviour {
  public:
    std::vector<eng::Ref<BRVPhysicsSpawner>> spawners;
    bool autoSpawn = false;
    float autoSpawnInterval = 0.5f;

    // One spawner chosen uniformly at random (nothing without spawners).
    void Trigger();
    // The spawner at `index` when the index is valid; otherwise nothing.
    void Trigger(int index);
    void TriggerAll();
    bool HasSpawners() const { return !spawners.empty(); }

    void Start() override;
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Routine AutoSpawn();
};
