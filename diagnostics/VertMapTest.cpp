/*
 * Tracks the triangle under the mouse and passes each change to the virtual OnNewTriangle. The
 * base class answers by collecting the triangle's vertices and perhaps splashing the liquid, the
 * derived one by keeping an anchor. Each Start builds its map and copies the mesh's vertices;
 * testVertices feeds the markers and takes the anchors' edits. The derived Update replaces the
 * base one, so it does no pointer tracking.
 */
#include "diagnostics/VertMapTest.hpp"

#include "diagnostics/BRVGizmos.hpp"
#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "render/QXLiquid.hpp"

namespace {
constexpr float kMarkSize = 0.04f;
const eng::Color kMarkColor{0.0f, 0.0f, 1.0f, 1.0f};
} // namespace

std::shared_ptr<eng::render::Mesh> VertMapTest::Mesh() const {
    auto* filter = GetComponent<eng::render::MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

QXLiquid* VertMapTest::liquid() {
    // The flag limits this to a single lookup even when none is found; testing the Ref alone would
    // search again on every call.
    if (!_liquidLooked) {
        _liquidLooked = true;
        _liquid = eng::Ref<QXLiquid>(GetComponent<QXLiquid>());
    }
    return _liquid.get();
}

void VertMapTest::Start() {
    auto mesh = Mesh();
    if (!mesh) {
        eng::log::warning("VertMapTest - no mesh on " + gameObject().name);
        return;
    }
    vertMap = std::make_unique<VertMap>(mesh, width, height, axis);
    vertices = mesh->vertices();
    testVertices = vertices;
}

void VertMapTest::TrackPointer() {
    eng::render::Camera* cam = eng::render::Camera::main();
    if (!cam) return;
    const glm::vec2 mouse = eng::input::mousePosition();
    eng::RaycastHit hit;
    if (!eng::physics::Raycast(cam->ScreenPointToRay({mouse.x, mouse.y, 0.0f}), hit)) {
        // Clearing the index makes a return to the same triangle count as new.
        activeTriangleIndex = -1;
        return;
    }
    const int t = hit.triangleIndex;
    // Staying on one triangle does nothing more, so a held button splashes once for each triangle
    // entered.
    if (t == activeTriangleIndex) return;
    eng::Transform* hitTransform = hit.transform();
    const glm::vec3 local = hitTransform ? hitTransform->InverseTransformPoint(hit.point) : hit.point;
    OnNewTriangle(t, local + glm::vec3(0.5f), hit);
}

void VertMapTest::OnNewTriangle(int triangle, const glm::vec3&, const eng::RaycastHit& hit) {
    activeTriangleIndex = triangle;
    vertIndices.clear();
    if (vertMap) vertMap->GetIndicesWithTriangleIndex(triangle, vertIndices);
    // The surface finds its own cell from a world point, so it is struck where the pointer is.
    if (eng::input::getMouseButton(0))
        if (QXLiquid* l = liquid()) l->CollisionSplash(hit.point, 0.1f, true);
}

void VertMapTest::Update() { TrackPointer(); }

void VertMapTest::LateUpdate() {
    if (eng::app::isDevelopment()) OnDrawGizmos();
}

void VertMapTest::OnDrawGizmos() {
    if (activeTriangleIndex < 0) return;
    for (int k = 0; k < 3; ++k) {
        // Triangle 2 marks entries 6, 7 and 8; the check below stops at the end of the copy.
        const std::size_t i = static_cast<std::size_t>(3 * activeTriangleIndex + k);
        if (i >= testVertices.size()) return;
        BRVGizmos::DrawCube(transform().TransformPoint(testVertices[i]), glm::vec3(kMarkSize), kMarkColor);
    }
}

void VertAnchorMapTest::Start() {
    auto mesh = Mesh();
    if (!mesh) {
        eng::log::warning("VertAnchorMapTest - no mesh on " + gameObject().name);
        return;
    }
    vertAnchorMap = std::make_unique<VertAnchorMap>(mesh, width, height, axis);
    vertices = mesh->vertices();
    testVertices = vertices;
}

void VertAnchorMapTest::Update() {
    if (!eng::input::getKey(eng::input::Key::E) || !vertAnchorMap) return;
    auto mesh = Mesh();
    if (!mesh) return;
    for (const auto& ref : vertAnchorMap->Anchors())
        if (const VertAnchor* a = ref.get()) a->VertUpdate(testVertices);
    // Set once, after all the anchors have worked on the copy.
    mesh->setVertices(testVertices);
}

void VertAnchorMapTest::OnNewTriangle(int triangle, const glm::vec3&, const eng::RaycastHit&) {
    activeTriangleIndex = triangle;
    // Without a map the anchor is cleared.
    vertAnchor = eng::Ref<VertAnchor>(vertAnchorMap ? vertAnchorMap->GetAnchorWithIndex(triangle) : nullptr);
}
