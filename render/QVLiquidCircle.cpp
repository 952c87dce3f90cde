/*
 * Shakes the flat disc of a mesh: each frame it copies the start vertices, adds a random z to the
 * chosen ones and recomputes the normals. Start picks those vertices, sizes the buffers and
 * derives gridSize and radiusSqr; until it has run, splashes are dropped. Splashes go into buffer1
 * and are read back through GetBufferValueAtXY, without affecting the jitter.
 */
#include "render/QVLiquidCircle.hpp"

#include <cmath>
#include <string>

#include "eng/log.hpp"
#include "eng/random.hpp"

void QVLiquidCircle::Start() {
    gridSize = cols * rows;
    radiusSqr = radius * radius;
    buffer1.assign(static_cast<std::size_t>(std::max(gridSize, 0)), 0);
    buffer2 = buffer1;
    vertexIndex.assign(buffer1.size(), -1);
    auto* mf = GetComponent<eng::render::MeshFilter>();
    mesh = mf ? mf->mesh() : nullptr;
    if (!mesh || mesh->vertexCount() == 0) {
        eng::log::warning("QVLiquidCircle - no mesh to tremble on " + gameObject().name);
        // An empty mesh is let go, so the null test in Update covers this case too.
        mesh.reset();
        return;
    }
    vertices = mesh->vertices();
    newVertices = vertices;
    const int count = mesh->vertexCount();
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            const int n = r + c * cols;
            if (n < 0 || n >= gridSize) continue;
            const int dr = r - radius, dc = c - radius;
            // With radius 25, row 0 and column 25 give 625, which is not below 625, so the rim is
            // left out. Vertices further than 0.005 from z 0 are not part of the surface and stay
            // still.
            if (dr * dr + dc * dc < radiusSqr && n < count &&
                std::abs(vertices[static_cast<std::size_t>(n)].z) <= 0.005f)
                vertexIndex[static_cast<std::size_t>(n)] = n;
        }
}

void QVLiquidCircle::Update() {
    bufferSwap = !bufferSwap;
    if (!mesh) return;
    // Starting from the untouched copy keeps the offsets from adding up: a vertex stays within
    // 0.02 of its rest height.
    std::copy(vertices.begin(), vertices.end(), newVertices.begin());
    for (int v : vertexIndex)
        if (v >= 0) newVertices[static_cast<std::size_t>(v)].z += eng::random::range(-0.02f, 0.02f);
    mesh->editVertices().assign(newVertices.begin(), newVertices.end());
    mesh->RecalculateNormals();
}

bool QVLiquidCircle::InBoundsXY(int x, int y) const {
    const int dx = x - radius, dy = y - radius;
    return dx * dx + dy * dy < radiusSqr;
}

void QVLiquidCircle::SplashAtXY(int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int n = IndexWithXY(x + dx, y + dy);
            // The circle can reach past the grid when radius is large for cols and rows, so the
            // index is tested as well.
            if (InBoundsXY(x + dx, y + dy) && n >= 0 && n < gridSize && n < static_cast<int>(buffer1.size()))
                buffer1[static_cast<std::size_t>(n)] = splashForce;
        }
}

int QVLiquidCircle::GetBufferValueAtXY(int x, int y) const {
    const int n = IndexWithXY(x, y);
    if (!InBoundsXY(x, y) || n < 0 || n >= gridSize || n >= static_cast<int>(buffer1.size())) return 0;
    return buffer1[static_cast<std::size_t>(n)];
}

int QVLiquidCircle::MovingCount() const {
    int n = 0;
    for (int v : vertexIndex)
        n += v >= 0 ? 1 : 0;
    return n;
}
