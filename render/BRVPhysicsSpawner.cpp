/*
 * Launches rigid bodies on a timer, in bursts or on demand. The timed and burst paths both end in
 * Trigger, which has CreateInstance fetch and place an object, pushes it with LaunchImpulse and
 * books its removal. Start reaches Setup at once or after the delay, and Setup starts the interval
 * and burst routines independently, so both can run together. The cluster creates nothing itself;
 * it passes triggers on to the spawners it lists.
 */
#include "render/BRVPhysicsSpawner.hpp"

#include <glm/gtc/quaternion.hpp>

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "eng/resources.hpp"
#include "framework/BRVMath.hpp"
#include "framework/DynamicObjects.hpp"
#include "framework/TemplatePoolComponent.hpp"

// ----- BRVPhysicsSpawner -------------------------------------------------------------------------

void BRVPhysicsSpawner::Start() {
    if (startDelay > 0.0f)
        eng::startRoutine(*this, DelayedSetup(), "Setup");
    else
        Setup();
}

eng::Routine BRVPhysicsSpawner::DelayedSetup() {
    co_await eng::seconds(startDelay);
    Setup();
}

// The values at this moment decide which routines run: raising spawnInterval above 0 or assigning
// a burst later starts no cycle.
void BRVPhysicsSpawner::Setup() {
    if (spawnInterval > 0.0f) eng::startRoutine(*this, IntervalCycle(), "IntervalCycle");
    if (spawnBurst && spawnBurst->count > 0 && spawnBurst->repeat >= 0 && spawnBurst->interval > -1.0f)
        eng::startRoutine(*this, BurstCycle(), "BurstCycle");
}

eng::Routine BRVPhysicsSpawner::IntervalCycle() {
    // The wait comes before the first launch, and the field is read again each round, so setting
    // it to 0 during a wait still lets one more launch through.
    while (spawnInterval > 0.0f) {
        co_await eng::seconds(spawnInterval);
        Trigger();
    }
}

eng::Routine BRVPhysicsSpawner::BurstCycle() {
    // Fires first and waits afterwards. With useCount at 0 and repeat at 2, bursts go off at
    // counts 0, 1 and 2, three in all. SpawnBurst does not advance the count, so manual bursts
    // leave this cycle its full number.
    while (spawnBurst && spawnBurst->useCount <= spawnBurst->repeat) {
        Spawn(*spawnBurst);
        spawnBurst->Use();
        co_await eng::seconds(spawnBurst->interval);
    }
}

void BRVPhysicsSpawner::Spawn(const BRVPhysicsSpawnerBurst& burst) {
    for (int i = 0; i < burst.count; ++i)
        Trigger();
}

void BRVPhysicsSpawner::SpawnBurst() {
    if (spawnBurst) Spawn(*spawnBurst);
}

eng::Rigidbody* BRVPhysicsSpawner::CreateInstance() {
    const glm::vec3 position = transform().position();
    const glm::quat rotation = transform().rotation();
    eng::GameObject* go = nullptr;
    if (TemplatePoolComponent* pool = objectPool.get()) {
        go = pool->GetObject();
        if (!go) return nullptr;
        // A pooled body may still carry the motion of its last use, which would add to the new
        // launch.
        if (auto* body = go->GetComponent<eng::Rigidbody>()) {
            body->setVelocity(glm::vec3(0.0f));
            body->setAngularVelocity(glm::vec3(0.0f));
        }
        go->transform().setPosition(position);
        go->transform().setRotation(rotation * go->transform().rotation());
    } else if (!objectTemplate.empty()) {
        go = eng::resources::instantiate(objectTemplate);
        if (!go) return nullptr;
        go->transform().setPosition(position);
        // The template's own rotation applies first and the spawner's turns the result, so a tilt
        // built into the template is kept.
        go->transform().setRotation(rotation * go->transform().rotation());
    }
    if (!go) return nullptr;
    auto* body = go->GetComponent<eng::Rigidbody>();
    if (!body) {
        // Without a body there is nothing to launch, so the object leaves through the pool or a
        // plain destroy, matching its origin, before it is registered or shown to OnSpawnObject.
        eng::log::warning("BRVPhysicsSpawner - the spawned object " + go->name + " has no rigid body");
        if (objectPool)
            TemplatePool<>::Destroy(go);
        else
            eng::Destroy(go);
        return nullptr;
    }
    DynamicObjects::Add(go);
    // The hook sees the object placed and registered but not yet pushed; Trigger adds the impulse
    // and the removal delay afterwards.
    OnSpawnObject(go);
    return body;
}

glm::vec3 BRVPhysicsSpawner::LaunchImpulse(float x, float y) const {
    // Multiplying by the length squares the strength: with power 250 the point (0, 0) gives v =
    // 250 up and an impulse of 62500, and doubling the power quadruples it. The point (0.5, 0)
    // leans about 27 degrees from the up axis and is also stronger, 78125.
    const glm::vec3 v = (LocalUp() + x * LocalRight() + y * LocalForward()) * spawnPower;
    return v * glm::length(v);
}

void BRVPhysicsSpawner::Trigger() {
    eng::Rigidbody* body = CreateInstance();
    if (!body) {
        eng::log::info("Missing instance");
        return;
    }
    const float angle = eng::random::range(0.0f, 360.0f);
    const float radius = eng::random::range(minSpawnRadius, spawnRadius);
    const glm::vec2 p = BRVMath::Vector2WithAngle(angle, radius);
    body->AddForce(LaunchImpulse(p.x, p.y), eng::ForceMode::Impulse);
    eng::GameObject& go = body->gameObject();
    // The setting is made for the layer as a whole, so it also covers objects on that layer that
    // did not come from this spawner.
    if (!collideSpawned) eng::physics::IgnoreLayerCollision(go.layer, go.layer, true);
    if (autoDestroyDelay > 0.0f) {
        if (objectPool)
            TemplatePool<>::Destroy(&go, autoDestroyDelay);
        else
            eng::Destroy(&go, autoDestroyDelay);
    }
    ++launchedCount;
}

const eng::MessageTable& BRVPhysicsSpawner::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"Trigger", &BRVPhysicsSpawner::Trigger},
                                             {"SpawnBurst", &BRVPhysicsSpawner::SpawnBurst},
                                         });
    return table;
}

// ----- BRVPhysicsSpawnerCluster ------------------------------------------------------------------

void BRVPhysicsSpawnerCluster::Trigger() {
    if (!HasSpawners()) return;
    Trigger(eng::random::range(0, static_cast<int>(spawners.size())));
}

void BRVPhysicsSpawnerCluster::Trigger(int index) {
    if (index < 0 || index >= static_cast<int>(spawners.size())) return;
    // An entry whose spawner is gone launches nothing, and no other spawner is tried in its place.
    if (BRVPhysicsSpawner* s = spawners[static_cast<std::size_t>(index)].get()) s->Trigger();
}

void BRVPhysicsSpawnerCluster::TriggerAll() {
    for (auto& s : spawners)
        if (BRVPhysicsSpawner* spawner = s.get()) spawner->Trigger();
}

void BRVPhysicsSpawnerCluster::Start() {
    if (autoSpawn) eng::startRoutine(*this, AutoSpawn(), "AutoSpawn");
}

eng::Routine BRVPhysicsSpawnerCluster::AutoSpawn() {
    // Unlike the spawner's interval cycle, this fires before the first wait. Clearing autoSpawn
    // ends the routine after the current wait, and setting it again does not restart it, since
    // only Start does.
    while (autoSpawn) {
        Trigger();
        co_await eng::seconds(autoSpawnInterval);
    }
}

const eng::MessageTable& BRVPhysicsSpawnerCluster::messageTable() const {
    // The cast picks the Trigger without arguments; the bare name would be ambiguous between the
    // two overloads.
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"Trigger", static_cast<void (BRVPhysicsSpawnerCluster::*)()>(
                                                             &BRVPhysicsSpawnerCluster::Trigger)},
                                             {"TriggerAll", &BRVPhysicsSpawnerCluster::TriggerAll},
                                         });
    return table;
}
