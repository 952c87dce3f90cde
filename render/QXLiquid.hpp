// The platform's rippling liquid surface: a wave simulation on a grid of res x (res + 1) heights that
// the game strikes with splashes, and that strikes itself every half second. After each step the
// heights move the vertices of the object's flat grid mesh (through a grid-point anchor map), written
// into two meshes in turn so that the one drawn is never the one being rewritten.
// Implements SplashSurface, through which the game core splashes it.
// Depends on: QXBehaviour, SplashSurface, VertAnchorMapNGO, BRVTime, eng render/routine/random.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "framework/QXBehaviour.hpp"
#include "render/SplashSurface.hpp"
#include "render/VertAnchorMapNGO.hpp"

class QXLiquid : public QXBehaviour, public SplashSurface {
  public:
    int res = 11;
    int resSq = 0;
    std::vector<float> buffer1, buffer2;
    bool bufferSwap = false;
    float n1 = 1.9f;
    float n2 = 10.0f;
    float dragWaveForce = 0.03f;
    float startTime = 0.0f, timeSinceStart = 0.0f;
    float splashTestInterval = 0.5f;
    float splashTestPower = 0.1f;
    int splashVertIndex = -1;

    // The mesh filter, its mesh and a duplicate made at creation; the two take turns being written.
    eng::Ref<eng::render::MeshFilter> meshFilter;
    std::shared_ptr<eng::render::Mesh> mesh, mesh2;
    bool meshSwap = true;
    std::vector<glm::vec3> vertices, newVertices;
    std::unique_ptr<VertAnchorMapNGO> vertMap;

    std::shared_ptr<eng::render::Mesh> ActiveMesh() const { return meshSwap ? mesh : mesh2; }

    // The newest state (read by the next step, written by splashes) and the state before.
    std::vector<float>& PrimaryBuffer() { return bufferSwap ? buffer2 : buffer1; }
    std::vector<float>& SecondaryBuffer() { return bufferSwap ? buffer1 : buffer2; }

    // Strikes cell (x, y) with power and its eight neighbours (clamped into the grid) with 0.8 x power.
    void SplashAtXY(int x, int y, float power, bool keepMax);
    void SplashAtXY(int x, int y, bool keepMax) { SplashAtXY(x, y, dragWaveForce, keepMax); }
    // The cell under a world point (local + 0.5, times res - 1, halves to even, clamped) is struck.
    // (CollisionSplashSpread, four of them round a point, comes from SplashSurface.)
    void CollisionSplash(const glm::vec3& position, float power, bool keepMax) override;
    void SetBuffer(int x, int y, float value, bool keepMax) { SetBuffer(IndexWithXY(x, y), value, keepMax); }
    // Writes one cell of the primary buffer (with keepMax: the larger of old and new).
    void SetBuffer(int index, float value, bool keepMax);
    int IndexWithXY(int x, int y) const;
    // One simulation step, then the buffers swap and the state before the step is shown on the mesh.
    void Process();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    eng::Routine SplashTest();
    void SetupMesh();
    void UpdateMesh();
};
