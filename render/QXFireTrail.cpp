/*
 * Builds a fan mesh in code and sends it to the object's mesh. All the work is in SetupMeshPoints,
 * which derives both arrays from radius and pointCount and can run again at any time, so changed
 * settings take effect at its next call.
 */
#include "render/QXFireTrail.hpp"

#include <cmath>
#include <string>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "framework/BRVMath.hpp"

void QXFireTrail::Awake() { SetupMeshPoints(); }

void QXFireTrail::Update() {
    if (eng::app::isDevelopment() && eng::input::getKeyDown(eng::input::Key::Space)) SetupMeshPoints();
}

void QXFireTrail::SetPointOnRadius(glm::vec3& point, float angle) const {
    const float a = angle * BRVMath::Deg2Rad;
    point.x = std::cos(a) * radius;
    point.y = std::sin(a) * radius;
}

void QXFireTrail::SetupMeshPoints() {
    meshFilter = eng::Ref<eng::render::MeshFilter>(GetComponent<eng::render::MeshFilter>());
    if (!meshFilter) {
        eng::log::warning("QXFireTrail - no mesh filter on " + gameObject().name);
        return;
    }
    if (pointCount < 0) {
        eng::log::warning("QXFireTrail - pointCount " + std::to_string(pointCount) + " on " +
                          gameObject().name + " is below 0; the fan is left as it was");
        return;
    }
    mesh = meshFilter->mesh();
    // The check above keeps this cast from wrapping a negative count. With 0 points both loops are
    // skipped, so 360 / n is not evaluated.
    const auto n = static_cast<std::uint32_t>(pointCount);
    vertices.assign(n + 1, glm::vec3(0.0f));
    for (std::uint32_t j = 0; j < n; ++j)
        SetPointOnRadius(vertices[j + 1], 360.0f / static_cast<float>(n) * static_cast<float>(j));
    triangles.assign(3 * n, 0);
    for (std::uint32_t j = 0; j < n; ++j) {
        triangles[3 * j] = 0;
        // The modulo closes the fan: with n = 8 the last triangle (j = 7) is 0, (7 + 1) % 8 + 1 =
        // 1, 8.
        triangles[3 * j + 1] = (j + 1) % n + 1;
        triangles[3 * j + 2] = j + 1;
    }
    // Arrays left from a mesh of another size would no longer match the new vertices.
    if (mesh->vertexCount() != static_cast<int>(vertices.size())) mesh->Clear();
    mesh->setVertices(vertices);
    mesh->setTriangles(triangles);
    mesh->RecalculateBounds();
}
