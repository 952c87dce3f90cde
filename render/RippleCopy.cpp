/*
 * Runs an integer wave over a grid and lifts the mesh vertices by it. Start sizes the two buffers
 * and ties vertices to grid entries; after that each Update takes the held press first and then
 * steps the wave, so a splash spreads in the same frame. swapMe names the newest buffer: splashes
 * write into it, and a step reads it, overwrites the older one and flips the flag.
 */
#include "render/RippleCopy.hpp"

#include <cmath>
#include <string>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/physics.hpp"
#include "framework/BRVDebug.hpp"

void RippleCopy::Start() {
    // A step moves only columns 1 to cols - 1 and rows 1 to rows - 1, so a smaller grid would have
    // no moving point.
    if (cols < 2 || rows < 2) {
        eng::log::error("RippleCopy - a grid of " + std::to_string(cols) + " x " + std::to_string(rows) +
                        " is made 2 x 2");
        cols = std::max(cols, 2);
        rows = std::max(rows, 2);
    }
    buffer1.assign(static_cast<std::size_t>(EntryCount()), 0);
    buffer2 = buffer1;
    auto* mf = GetComponent<eng::render::MeshFilter>();
    mesh = mf ? mf->mesh() : nullptr;
    if (!mesh || mesh->vertexCount() == 0) {
        eng::log::warning("RippleCopy - no mesh to ripple on " + gameObject().name);
        // Without a mesh the wave still runs; ProcessRipples stops before the vertices.
        mesh.reset();
    } else {
        vertices = mesh->vertices();
        newVertices = vertices;
        BuildVertexTable();
    }
    SplashAtXY(cols / 2, rows / 2);
}

void RippleCopy::BuildVertexTable() {
    vertexTable.assign(vertices.size(), -1);
    const eng::render::Bounds& b = mesh->bounds();
    const glm::vec3 lo = b.min(), size = b.size();
    const float cellW = size.x / static_cast<float>(cols), cellD = size.z / static_cast<float>(rows);
    std::vector<bool> taken(static_cast<std::size_t>(EntryCount()), false);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // A mesh flat in x or z has no cell size to divide by, so its vertices all stay at -1.
        if (cellW <= 0.0f || cellD <= 0.0f) break;
        // Adding 0.5 before the cut picks the nearest point: 6.8 from the edge with cells of 2
        // gives 3.9, so column 3.
        const int x = static_cast<int>((vertices[i].x - lo.x) / cellW + 0.5f);
        const int y = static_cast<int>((vertices[i].z - lo.z) / cellD + 0.5f);
        if (x < 0 || x > cols || y < 0 || y > rows) continue;
        const int n = x + y * Stride();
        if (taken[static_cast<std::size_t>(n)]) BRVDebug::Log("smash");
        taken[static_cast<std::size_t>(n)] = true;
        vertexTable[i] = n;
    }
}

void RippleCopy::SplashAtXY(int x, int y) {
    const int s = Stride();
    const int n = x + y * s;
    std::vector<int>& b = swapMe ? buffer1 : buffer2;
    for (int m : {n, n + 1, n - 1, n + s, n - s, n + s + 1, n + s - 1, n - s - 1, n - s + 1})
        if (m >= 0 && m < static_cast<int>(b.size())) b[static_cast<std::size_t>(m)] = splashForce;
}

void RippleCopy::ProcessRipples() {
    if (static_cast<int>(buffer1.size()) != EntryCount() || buffer2.size() != buffer1.size()) return;
    const std::vector<int>& src = swapMe ? buffer1 : buffer2;
    std::vector<int>& dst = swapMe ? buffer2 : buffer1;
    const int s = Stride();
    for (int row = 1; row < rows; ++row)
        for (int col = 1; col < cols; ++col) {
            const auto n = static_cast<std::size_t>(row * s + col);
            const auto u = static_cast<std::size_t>(s);
            // dst still holds the state before src, which gives the wave its momentum. A resting
            // point with one neighbour at 1000 gets 500 - 0, and the default dampner cuts that to
            // 499.
            int v = ((src[n - 1] + src[n + 1] + src[n - u] + src[n + u]) >> 1) - dst[n];
            dst[n] = static_cast<int>(static_cast<float>(v) * dampner);
        }
    swapMe = !swapMe;
    if (!mesh) return;
    const std::vector<int>& shown = Shown();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Starting from the rest position keeps the heights from adding up over the frames.
        newVertices[i] = vertices[i];
        if (const int e = vertexTable[i]; e >= 0)
            newVertices[i].y += maxWaveHeight * static_cast<float>(shown[static_cast<std::size_t>(e)]) /
                                static_cast<float>(splashForce);
    }
    mesh->editVertices().assign(newVertices.begin(), newVertices.end());
}

void RippleCopy::PressSplash() {
    if (!eng::input::getMouseButton(0)) return;
    eng::render::Camera* cam = eng::render::Camera::main();
    if (!cam) return;
    eng::RaycastHit hit;
    if (!eng::physics::Raycast(cam->ScreenPointToRay({eng::input::mousePosition(), 0.0f}), hit)) return;
    // Both texture axes run against the grid: with 11 columns, 0.25 gives 8.25, so column 8.
    SplashAtXY(static_cast<int>(static_cast<float>(cols) * (1.0f - hit.textureCoord.x)),
               static_cast<int>(static_cast<float>(rows) * (1.0f - hit.textureCoord.y)));
}

void RippleCopy::Update() {
    PressSplash();
    ProcessRipples();
}
