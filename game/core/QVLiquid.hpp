// The lava pool's heaving surface: a wave simulation on a res x res grid of heights that rewrites the
// heights of its own grid mesh every frame (one vertex per cell, vertex j + i x res in column j of row
// i), showing the state one step behind the newest. The pool's boil loop strikes its cells; a downward
// ray-cast splash and a handler for dead shapes falling in are offered too. Frozen at time scale 0; the
// pause flag does not stop it. Depends on: QXBehaviour, ITriggerCollisionHandler, QXShape, BRVDebug,
// eng render/physics/time.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "framework/QXBehaviour.hpp"
#include "game/core/ITriggerCollisionHandler.hpp"

class QVLiquid : public QXBehaviour, public ITriggerCollisionHandler {
  public:
    // The ray-cast splash clamps its cells to 0 .. kRayCellMax before the grid clamps them again.
    static constexpr int kRayCellMax = 31;

    int res = 11;
    int resSq = 0;
    // The current heights, the previous ones (overwritten by a step) and the rotation's scratch.
    std::vector<float> buffer1, buffer2, tempBuffer;
    std::shared_ptr<eng::render::Mesh> mesh;
    std::vector<glm::vec3> vertices, newVertices;
    float dragWaveForce = 0.03f;
    int collisionLayerMask = eng::kDefaultRaycastLayers;
    float startTime = 0.0f, timeSinceStart = 0.0f;

    // Sets cell (x, y) of buffer1 to power and its eight neighbours (clamped into the grid) to
    // 0.8 x power; with keepMax each keeps the larger of old and new.
    void SplashAtXY(int x, int y, float power, bool keepMax);
    void SplashAtXY(int x, int y, bool keepMax) { SplashAtXY(x, y, dragWaveForce, keepMax); }
    // Writes / reads cell IndexWithXY(x, y) of the buffer (outside it: one log line; nothing / 0).
    void SetBuffer(std::vector<float>& buffer, int x, int y, float value, bool keepMax);
    float GetBuffer(const std::vector<float>& buffer, int x, int y);
    int IndexWithXY(int x, int y) const;
    // A ray straight down from the point; on a hit the cell under the hit point is struck.
    void CollisionSplash(const glm::vec3& position, float power, bool keepMax);
    // Four splashes at position + (+-vx, 0, +-vz), in the order (+,+), (-,+), (-,-), (+,-).
    void CollisionSplashSpread(const glm::vec3& position, const glm::vec3& variance, float power,
                               bool keepMax);
    // A dead shape falling in splashes with power clamp(2 x its speed, 0.1, 1.2), keeping stronger waves.
    void OnTriggerCollision(eng::Collider& collider) override;
    // One simulation step; the state before it is written into the mesh's heights.
    void Process();

    void Start() override;
    void Update() override;

  private:
    void SplashAtCell(const glm::vec3& localPoint, float power, bool keepMax);
    void UpdateMesh();
};
