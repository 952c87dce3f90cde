// An integer ripple prototype over the vertices of its grid mesh: two integer wave buffers over the
// (cols + 1) x (rows + 1) grid points, stepped every frame, each vertex raised by its point's wave.
// A held press on a collider splashes at the hit's texture coordinate. One layout throughout: grid
// point (x, y) is entry x + y x (cols + 1); the border points never move, and a vertex that found no
// point keeps its start position. Depends on: eng core/render/physics/input.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"

class RippleCopy : public eng::Behaviour {
  public:
    int cols = 11;
    int rows = 11;
    int splashForce = 1000;
    float dampner = 0.999f;
    float maxWaveHeight = 2.0f;
    bool swapMe = true;
    std::vector<int> buffer1, buffer2;
    // Per vertex: its grid entry, or -1.
    std::vector<int> vertexTable;
    std::shared_ptr<eng::render::Mesh> mesh;
    std::vector<glm::vec3> vertices, newVertices;

    int Stride() const { return cols + 1; }
    int EntryCount() const { return (cols + 1) * (rows + 1); }
    // Sets entry n = x + y x (cols + 1) and its eight neighbours (those inside the buffer) to splashForce.
    void SplashAtXY(int x, int y);
    // One step from the source buffer into the other; then the vertices follow the new state.
    void ProcessRipples();
    // The newest state (the buffer the last step wrote).
    const std::vector<int>& Shown() const { return swapMe ? buffer1 : buffer2; }

    void Start() override;
    void Update() override;

  private:
    void BuildVertexTable();
    void PressSplash();
};
