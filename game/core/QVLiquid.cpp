/*
 * Runs a height-field wave and writes it into a mesh's vertex heights. Start sizes three equal
 * buffers and copies the mesh's vertices; until then Process returns early. Splashes write into
 * buffer1, and Process works out the next state from it and from the state before, held in
 * buffer2, then rotates the two. Every unfrozen Update makes exactly one step, whatever the
 * frame's length, so the speed of the waves follows the frame rate.
 */
#include "game/core/QVLiquid.hpp"

#include <algorithm>
#include <cmath>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVDebug.hpp"
#include "game/core/QXShape.hpp"

void QVLiquid::Start() {
    // A negative res would still square to a positive cell count (-3 gives 9) while breaking the
    // row arithmetic, so it is raised to 1 before resSq is taken.
    if (res < 1) {
        eng::log::error("QVLiquid - a grid of " + std::to_string(res) + " cells is made 1 on " +
                        gameObject().name);
        res = 1;
    }
    resSq = res * res;
    startTime = eng::time::time();
    eng::render::MeshFilter* mf = GetComponent<eng::render::MeshFilter>();
    mesh = mf ? mf->mesh() : nullptr;
    // Without a usable mesh the simulation still runs on its buffers; the empty pointer only makes
    // UpdateMesh return at once.
    if (!mesh || mesh->vertexCount() == 0) {
        eng::log::warning("QVLiquid - no grid mesh to move on " + gameObject().name);
        mesh.reset();
    } else {
        if (mesh->vertexCount() < resSq)
            eng::log::warning("QVLiquid - the mesh of " + gameObject().name + " has " +
                              std::to_string(mesh->vertexCount()) + " vertices for " + std::to_string(resSq) +
                              " cells; the cells past them are not shown");
        // newVertices starts as a full copy because later only its y values are rewritten; x and z
        // keep the mesh's own layout.
        vertices = mesh->vertices();
        newVertices = vertices;
    }
    buffer1.assign(static_cast<std::size_t>(resSq), 0.0f);
    buffer2.assign(static_cast<std::size_t>(resSq), 0.0f);
    tempBuffer.assign(static_cast<std::size_t>(resSq), 0.0f);
}

void QVLiquid::Update() {
    timeSinceStart = eng::time::time() - startTime;
    if (eng::time::timeScale() != 0.0f) Process();
}

// Clamps each coordinate by itself, so a neighbour beyond an edge folds back onto the edge cell
// instead of wrapping into another row. With res 11, (-1, 3) gives 33 and (11, 3) gives 43.
int QVLiquid::IndexWithXY(int x, int y) const {
    const int top = std::max(res - 1, 0);
    return std::clamp(x, 0, top) + std::clamp(y, 0, top) * res;
}

void QVLiquid::SetBuffer(std::vector<float>& buffer, int x, int y, float value, bool keepMax) {
    const int index = IndexWithXY(x, y);
    // IndexWithXY already clamps to the grid, so this catches a buffer whose size does not match
    // res, such as the empty buffers before Start.
    if (index < 0 || index >= static_cast<int>(buffer.size())) {
        BRVDebug::Log("Index out of range:", 0, "<", index, ">", static_cast<int>(buffer.size()), "for X,Y",
                      x, y);
        BRVDebug::BreakIf(true);
        return;
    }
    float& cell = buffer[static_cast<std::size_t>(index)];
    cell = keepMax ? std::max(cell, value) : value;
}

float QVLiquid::GetBuffer(const std::vector<float>& buffer, int x, int y) {
    const int index = IndexWithXY(x, y);
    if (index < 0 || index >= static_cast<int>(buffer.size())) {
        BRVDebug::Log("Index out of range:", 0, "<", index, ">", static_cast<int>(buffer.size()), "for X,Y",
                      x, y);
        BRVDebug::BreakIf(true);
        return 0.0f;
    }
    return buffer[static_cast<std::size_t>(index)];
}

// The centre is written first. At an edge a clamped neighbour can land on the struck cell again;
// with keepMax a positive power survives that, since 0.8 x power is the smaller.
void QVLiquid::SplashAtXY(int x, int y, float power, bool keepMax) {
    const float p = power * 0.8f;
    SetBuffer(buffer1, x, y, power, keepMax);
    SetBuffer(buffer1, x, y - 1, p, keepMax);
    SetBuffer(buffer1, x, y + 1, p, keepMax);
    SetBuffer(buffer1, x + 1, y, p, keepMax);
    SetBuffer(buffer1, x - 1, y, p, keepMax);
    SetBuffer(buffer1, x - 1, y - 1, p, keepMax);
    SetBuffer(buffer1, x - 1, y + 1, p, keepMax);
    SetBuffer(buffer1, x + 1, y + 1, p, keepMax);
    SetBuffer(buffer1, x + 1, y - 1, p, keepMax);
}

void QVLiquid::CollisionSplash(const glm::vec3& position, float power, bool keepMax) {
    eng::RaycastHit hit;
    if (!eng::physics::Raycast(position, {0.0f, -1.0f, 0.0f}, hit, eng::kInfinity, collisionLayerMask))
        return;
    eng::Transform* t = hit.transform();
    if (!t) return;
    // The point is taken into the space of whatever object the ray hit, not of this one, so
    // collisionLayerMask decides whose local axes pick the cell.
    SplashAtCell(t->InverseTransformPoint(hit.point), power, keepMax);
}

// Maps local x and z from -0.5..0.5 onto columns and rows 0..res - 1. With res 11, a local x of
// 0.2 becomes 0.7 x 10, column 7. IndexWithXY later cuts the result to the real grid.
void QVLiquid::SplashAtCell(const glm::vec3& localPoint, float power, bool keepMax) {
    const glm::vec3 p = localPoint + glm::vec3(0.5f);
    const float span = static_cast<float>(res - 1);
    // Far off the grid a float-to-int conversion would overflow; clamp while still a float.
    const float top = static_cast<float>(kRayCellMax);
    const int x = static_cast<int>(std::clamp(std::nearbyint(p.x * span), 0.0f, top));
    const int y = static_cast<int>(std::clamp(std::nearbyint(p.z * span), 0.0f, top));
    SplashAtXY(x, y, power, keepMax);
}

void QVLiquid::CollisionSplashSpread(const glm::vec3& position, const glm::vec3& variance, float power,
                                     bool keepMax) {
    CollisionSplash(position + glm::vec3(variance.x, 0.0f, variance.z), power, keepMax);
    CollisionSplash(position + glm::vec3(-variance.x, 0.0f, variance.z), power, keepMax);
    CollisionSplash(position + glm::vec3(-variance.x, 0.0f, -variance.z), power, keepMax);
    CollisionSplash(position + glm::vec3(variance.x, 0.0f, -variance.z), power, keepMax);
}

void QVLiquid::OnTriggerCollision(eng::Collider& collider) {
    auto* shape = collider.gameObject().GetComponent<QXShape>();
    if (!shape || shape->IsAlive()) return;
    eng::Rigidbody* body = collider.attachedRigidbody();
    if (!body) {
        eng::log::warning("QVLiquid - the dead shape " + collider.gameObject().name +
                          " has no body to splash with");
        return;
    }
    // A speed of 0.3 gives 0.6; anything from 0.6 up gives the full 1.2, and a shape nearly at
    // rest still makes a ripple of 0.1.
    const float power = std::clamp(2.0f * glm::length(body->velocity()), 0.1f, 1.2f);
    CollisionSplash(collider.transform().position(), power, true);
}

void QVLiquid::Process() {
    if (static_cast<int>(buffer1.size()) != resSq || buffer2.size() != buffer1.size() ||
        tempBuffer.size() != buffer1.size())
        return; // not started yet
    for (int i = 0; i < resSq; ++i) {
        // Cells beyond the border count as height 0. The column tests matter because the grid is
        // stored flat: with res 11, cell 10 would otherwise take cell 11, the start of the next
        // row, as its right neighbour.
        const int x = i % res;
        const float left = x != 0 ? buffer1[static_cast<std::size_t>(i - 1)] : 0.0f;
        const float right = x != res - 1 ? buffer1[static_cast<std::size_t>(i + 1)] : 0.0f;
        const float up = i >= res ? buffer1[static_cast<std::size_t>(i - res)] : 0.0f;
        const float down = i + res <= resSq - 1 ? buffer1[static_cast<std::size_t>(i + res)] : 0.0f;
        float& w = buffer2[static_cast<std::size_t>(i)];
        // On entry w holds the cell's height from the previous state, and subtracting it is what
        // makes the wave swing. A lone cell of 1 in a flat pool gives each direct neighbour 1 /
        // 1.9 = 0.526, cut by a tenth to 0.474.
        w = (left + right + up + down) / 1.9f - w;
        w = w - w / 10.0f;
    }
    // After the rotation buffer1 holds the new state and buffer2 the one just stepped from. As
    // UpdateMesh reads buffer2, a fresh splash is shown at its full height before it spreads.
    std::copy(buffer1.begin(), buffer1.end(), tempBuffer.begin());
    std::copy(buffer2.begin(), buffer2.end(), buffer1.begin());
    std::copy(tempBuffer.begin(), tempBuffer.end(), buffer2.begin());
    UpdateMesh();
}

void QVLiquid::UpdateMesh() {
    if (!mesh) return;
    // The mesh may have fewer or more vertices than the grid has cells; extra vertices keep their
    // original height.
    const int n = std::min(resSq, static_cast<int>(newVertices.size()));
    for (int k = 0; k < n; ++k)
        newVertices[static_cast<std::size_t>(k)].y = buffer2[static_cast<std::size_t>(k)];
    std::vector<glm::vec3>& dst = mesh->editVertices();
    dst.assign(newVertices.begin(), newVertices.end());
}
