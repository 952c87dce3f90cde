/*
 * Simulates waves on a height grid and shows them on a mesh. Splashes write into the primary
 * buffer; each step reads that buffer, writes the next state over the older one and swaps the two
 * roles. UpdateMesh then moves the vertices through the anchor map and hands the filter the mesh
 * whose turn it is. Awake must run first, since it sizes both buffers and builds the map.
 */
#include "render/QXLiquid.hpp"

#include <algorithm>
#include <cmath>

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "eng/time.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVTime.hpp"

void QXLiquid::Awake() {
    // At least 1, because Process takes i % res and IndexWithXY clamps to 0 .. res - 1.
    if (res < 1) res = 1;
    resSq = res * (res + 1);
    startTime = eng::time::time();
    buffer1.assign(static_cast<std::size_t>(resSq), 0.0f);
    buffer2.assign(static_cast<std::size_t>(resSq), 0.0f);
    SetupMesh();
}

void QXLiquid::SetupMesh() {
    eng::render::MeshFilter* mf = GetComponent<eng::render::MeshFilter>();
    meshFilter = eng::Ref<eng::render::MeshFilter>(mf);
    mesh = mf ? mf->mesh() : nullptr;
    // Returning here leaves vertMap null, so UpdateMesh does nothing while the waves still run in
    // the buffers.
    if (!mesh || mesh->vertexCount() == 0) {
        eng::log::warning("QXLiquid - no grid mesh to move on " + gameObject().name);
        mesh.reset();
        return;
    }
    vertices = mesh->vertices();
    newVertices = vertices;
    mesh2 = std::make_shared<eng::render::Mesh>(*mesh);
    vertMap = std::make_unique<VertAnchorMapNGO>(mesh, res, res, VertMapAxis::XZ);
}

void QXLiquid::Start() { eng::startRoutine(*this, SplashTest(), "SplashTest"); }

eng::Routine QXLiquid::SplashTest() {
    while (true) {
        SplashAtXY(eng::random::range(0, res), eng::random::range(0, res), splashTestPower, true);
        co_await eng::seconds(splashTestInterval);
    }
}

void QXLiquid::Update() {
    timeSinceStart = eng::time::time() - startTime;
    // Splashes made while the simulation is halted stay in the primary buffer and count in the
    // next step.
    if (eng::time::timeScale() != 0.0f && !BRVTime::IsPaused) Process();
}

int QXLiquid::IndexWithXY(int x, int y) const {
    x = std::clamp(x, 0, res - 1);
    y = std::clamp(y, 0, res - 1);
    return x + y * res;
}

void QXLiquid::SetBuffer(int index, float value, bool keepMax) {
    std::vector<float>& b = PrimaryBuffer();
    if (b.empty()) {
        BRVDebug::Log("QXLiquid - Null Buffer");
        BRVDebug::BreakIf(true);
        return;
    }
    if (index < 0 || index >= static_cast<int>(b.size())) {
        BRVDebug::Log("Index out of range:", 0, "<", index, ">", static_cast<int>(b.size()));
        BRVDebug::BreakIf(true);
        return;
    }
    float& cell = b[static_cast<std::size_t>(index)];
    cell = keepMax ? std::max(cell, value) : value;
}

void QXLiquid::SplashAtXY(int x, int y, float power, bool keepMax) {
    const float p = power * 0.8f;
    // Neighbours outside the grid are clamped back in, so at a border some of these writes land on
    // the struck cell; with keepMax its full power survives them.
    SetBuffer(x, y, power, keepMax);
    SetBuffer(x, y - 1, p, keepMax);
    SetBuffer(x, y + 1, p, keepMax);
    SetBuffer(x + 1, y, p, keepMax);
    SetBuffer(x - 1, y, p, keepMax);
    SetBuffer(x - 1, y - 1, p, keepMax);
    SetBuffer(x - 1, y + 1, p, keepMax);
    SetBuffer(x + 1, y + 1, p, keepMax);
    SetBuffer(x + 1, y - 1, p, keepMax);
}

void QXLiquid::CollisionSplash(const glm::vec3& position, float power, bool keepMax) {
    const glm::vec3 p = transform().InverseTransformPoint(position) + glm::vec3(0.5f);
    const float span = static_cast<float>(res - 1);
    // With res 11 a local x of 0.2 gives 0.7 * 10 = column 7.
    const int x = std::clamp(static_cast<int>(std::nearbyint(p.x * span)), 0, res - 1);
    const int y = std::clamp(static_cast<int>(std::nearbyint(p.z * span)), 0, res - 1);
    SplashAtXY(x, y, power, keepMax);
}

void QXLiquid::Process() {
    std::vector<float>& R = PrimaryBuffer();
    std::vector<float>& W = SecondaryBuffer();
    if (R.size() != static_cast<std::size_t>(resSq) || W.size() != R.size()) return;
    for (int i = 0; i < resSq; ++i) {
        const int x = i % res;
        // Neighbours beyond the grid count as height 0. The column tests matter because i - 1 and
        // i + 1 would otherwise reach into the adjacent row.
        const float left = x != 0 ? R[static_cast<std::size_t>(i - 1)] : 0.0f;
        const float right = x != res - 1 ? R[static_cast<std::size_t>(i + 1)] : 0.0f;
        const float up = i >= res ? R[static_cast<std::size_t>(i - res)] : 0.0f;
        const float down = i + res <= resSq - 1 ? R[static_cast<std::size_t>(i + res)] : 0.0f;
        float& w = W[static_cast<std::size_t>(i)];
        // On the right, w is still the height from before R's state, so no third buffer is needed.
        // A lone 0.1 in R next to a cell with w = 0 gives 0.1 / 1.9 = 0.053, and the damping below
        // leaves 0.047.
        w = (left + right + up + down) / n1 - w;
        w = w - w / n2;
    }
    bufferSwap = !bufferSwap;
    UpdateMesh();
}

void QXLiquid::UpdateMesh() {
    if (!vertMap) return;
    // After the swap this is the buffer the step has just read, so a splash shows on the mesh in
    // the same step that first spreads it.
    const std::vector<float>& shown = SecondaryBuffer();
    const int anchors = vertMap->Length();
    for (int y = 0; y < res; ++y)
        for (int x = 0; x < res; ++x) {
            const int k = x + y * res;
            if (k >= anchors || k >= static_cast<int>(shown.size())) continue;
            VertAnchorNGO& a = vertMap->vertAnchors[static_cast<std::size_t>(k)];
            a.y = shown[static_cast<std::size_t>(k)];
            a.UpdateVertices(newVertices);
        }
    std::shared_ptr<eng::render::Mesh> m = ActiveMesh();
    if (!m) return;
    std::vector<glm::vec3>& dst = m->editVertices();
    // The whole array is copied because this mesh was last written two updates ago.
    dst.assign(newVertices.begin(), newVertices.end());
    if (eng::render::MeshFilter* mf = meshFilter.get()) mf->setSharedMesh(m);
    meshSwap = !meshSwap;
}
