/*
 * Runs the storm's cloud puffs from a shared pool. The spawner's routine takes a piece at a random
 * place, then hands it a random life, scale and speeds through SetProperties. From then on the
 * piece moves itself in Update and has its return to the pool already booked. Placing must come
 * before SetProperties, because the drift path starts from where the piece stands at that moment.
 */
#include "game/world/ZMLightningCloudSpawner.hpp"

#include <algorithm>
#include <cmath>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVRandom.hpp"

// ----- ZMLightningCloudPiece -----------------------------------------------------------------------

float ZMLightningCloudPiece::LifeProgress() const {
    // A total of zero counts as a finished life, which also avoids dividing by zero. Half a second
    // into a 2 s life gives 0.25.
    return lifeTotal > 0.0f ? std::clamp(life / lifeTotal, 0.0f, 1.0f) : 1.0f;
}

void ZMLightningCloudPiece::SetProperties(float newLife, float newScale, float newSpeed,
                                          float newRotationSpeed) {
    life = 0.0f;
    lifeTotal = newLife;
    scale = newScale;
    speed = newSpeed;
    rotationSpeed = newRotationSpeed;
    startPosition = transform().position();
    // x and y shrink to 66 % of their world values and z ends at 2.5, so a start at (3, 6, 10)
    // drifts to (1.98, 3.96, 2.5).
    endPosition = {0.66f * startPosition.x, 0.66f * startPosition.y, 2.5f};
    // One frame time is added to the life, so the last Update can still bring the scale to the end
    // of its curve.
    TemplatePool<>::Destroy(&gameObject(), eng::time::deltaTime() + newLife);
}

void ZMLightningCloudPiece::Run() { transform().localScale = glm::vec3(scale); }

void ZMLightningCloudPiece::OnSpawn() {
    transform().localScale = glm::vec3(0.0f);
    // A random share of the game time, used as the phase of the bobbing, so pieces do not rise and
    // fall in step.
    startTime = eng::time::time() * eng::random::value();
}

void ZMLightningCloudPiece::OnDespawn() { transform().localScale = glm::vec3(0.0f); }

void ZMLightningCloudPiece::Update() {
    life += eng::time::deltaTime();
    const float p = LifeProgress();
    transform().localScale = glm::vec3(BRVEase::QuadCurve(p, 0.2f) * scale);
    // The place is worked out afresh from the fixed start and end, so the bobbing added below, at
    // most one unit up or down, never piles up. The turn does build on the last rotation.
    const glm::vec3 along = startPosition + (endPosition - startPosition) * p;
    transform().setPosition(along + glm::vec3(0.0f, 1.0f, 0.0f) * std::sin(eng::time::time() + startTime));
    transform().localRotation = transform().localRotation * eng::eulerToQuat({-rotationSpeed, 0.0f, 0.0f});
}

const eng::MessageTable& ZMLightningCloudPiece::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ZMLightningCloudPiece::OnSpawn},
                                             {"OnDespawn", &ZMLightningCloudPiece::OnDespawn},
                                             {"Run", &ZMLightningCloudPiece::Run},
                                         });
    return table;
}

// ----- ZMLightningCloudSpawner ---------------------------------------------------------------------

void ZMLightningCloudSpawner::Awake() {
    cloudPiecePool = TemplatePool<ZMLightningCloudPiece>::Create(cloudPieceTemplate, maxSpawnCount);
}

void ZMLightningCloudSpawner::Run() {
    eng::log::info("RUN");
    // Stopping the old loop first keeps a second Run from doubling the rate of pieces.
    eng::stopRoutine(*this, "SpawnLoop");
    if (gameObject().activeInHierarchy()) eng::startRoutine(*this, SpawnLoop(), "SpawnLoop");
}

// The first batch comes at once, the wait after it. With the default values a piece is born every
// 0.3 s and lives 2 s at most, so about seven are out together, far below the pool's 100.
eng::Routine ZMLightningCloudSpawner::SpawnLoop() {
    while (true) {
        for (int i = 0; i < spawnCount; ++i)
            SpawnPiece();
        co_await eng::seconds(spawnInterval);
    }
}

glm::vec3 ZMLightningCloudSpawner::SpawnPosition() const {
    // The offset lies along the world axes, whatever the spawner's rotation: a range of 4 on x
    // gives -2 to 2.
    return transform().position() + BRVRandom::Vector3(spawnRange * 0.5f);
}

void ZMLightningCloudSpawner::SpawnPiece() {
    // Also covers a call before Awake has made the pool.
    if (!cloudPiecePool || cloudPiecePool->Count() == 0) return;
    ZMLightningCloudPiece* piece = cloudPiecePool->GetInstance(SpawnPosition());
    if (!piece) return;
    piece->SetProperties(lifeTime.RandomValue(), scaleRange.RandomValue(), speedRange.RandomValue(),
                         rotationSpeedRange.RandomValue());
}

const eng::MessageTable& ZMLightningCloudSpawner::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"Run", &ZMLightningCloudSpawner::Run},
                                         });
    return table;
}
