// A round surface that only trembles: the vertices of a disc (on a cols x rows grid, in the mesh's
// local XY plane at z 0) are jittered in z every frame from their start positions. It keeps integer
// wave buffers that take splashes inside the circle but are never stepped or shown.
// Depends on: eng core/render/random.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"

class QVLiquidCircle : public eng::Behaviour {
  public:
    int radius = 25;
    int cols = 50;
    int rows = 50;
    int gridSize = 0;
    int radiusSqr = 0;
    int splashForce = 1000;
    float dampner = 0.999f;
    float maxWaveHeight = 2.0f;
    bool bufferSwap = false;
    std::vector<int> buffer1, buffer2;
    // Per grid number: the vertex that trembles there, or -1.
    std::vector<int> vertexIndex;
    std::shared_ptr<eng::render::Mesh> mesh;
    std::vector<glm::vec3> vertices, newVertices;

    // Sets the nine cells around (x, y) that lie in the circle and the grid to splashForce.
    void SplashAtXY(int x, int y);
    // The first buffer's cell, or 0 outside the circle or the grid.
    int GetBufferValueAtXY(int x, int y) const;
    bool InBoundsXY(int x, int y) const;
    int IndexWithXY(int x, int y) const { return x + y * cols; }
    // The ripples are not simulated.
    void ProcessRipples() {}
    int MovingCount() const;

    void Start() override;
    void Update() override;
};
