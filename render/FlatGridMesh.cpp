/*
 * Generates a flat 1 x 1 grid centred on the origin in the XZ plane. Corners are laid out either
 * per triangle or shared between cells, then one common path derives texture coordinates, normals,
 * colours and bounds from the finished vertex list.
 */
#include "render/FlatGridMesh.hpp"

#include <algorithm>
#include <array>

#include "eng/log.hpp"

namespace meshgen {

namespace {
glm::vec3 point(int x, int z, int w, int h) {
    // Grid steps map to -0.5 to 0.5: with w = 4, x = 0 gives -0.5, x = 1 gives -0.25 and x = 4
    // gives 0.5.
    return {static_cast<float>(x) / static_cast<float>(w) - 0.5f, 0.0f,
            static_cast<float>(z) / static_cast<float>(h) - 0.5f};
}
} // namespace

std::shared_ptr<eng::render::Mesh> makeFlatGrid(const FlatGridDef& def) {
    int w = def.cellsAcross, h = def.cellsDown;
    if (w < 1 || h < 1) {
        eng::log::error("makeFlatGrid: a grid needs at least one cell each way");
        // Raising each count to 1 still yields a usable mesh and keeps point from dividing by
        // zero.
        w = std::max(w, 1), h = std::max(h, 1);
    }
    std::vector<glm::vec3> v;
    std::vector<std::uint32_t> tri;
    auto quadCorners = [&](int x, int z) {
        // Clockwise seen from above (+Y): (x, z), (x, z + 1), (x + 1, z + 1) and (x, z), (x + 1, z + 1), (x +
        // 1, z).
        return std::array<glm::ivec2, 6>{glm::ivec2{x, z}, {x, z + 1},     {x + 1, z + 1},
                                         {x, z},           {x + 1, z + 1}, {x + 1, z}};
    };
    if (def.splitVertices) {
        for (int z = 0; z < h; ++z)
            for (int x = 0; x < w; ++x)
                for (glm::ivec2 c : quadCorners(x, z)) {
                    // Each corner gets its own vertex, its index being the list size before the
                    // push. A 2 x 2 grid has 24 vertices this way against 9 when shared.
                    tri.push_back(static_cast<std::uint32_t>(v.size()));
                    v.push_back(point(c.x, c.y, w, h));
                }
    } else {
        for (int z = 0; z <= h; ++z)
            for (int x = 0; x <= w; ++x)
                v.push_back(point(x, z, w, h));
        // A row holds w + 1 points, hence the stride in the index: with w = 2, corner (1, 1) is
        // vertex 1 + 1 * 3 = 4.
        for (int z = 0; z < h; ++z)
            for (int x = 0; x < w; ++x)
                for (glm::ivec2 c : quadCorners(x, z))
                    tri.push_back(static_cast<std::uint32_t>(c.x + c.y * (w + 1)));
    }
    auto mesh = std::make_shared<eng::render::Mesh>();
    mesh->name = "FlatGrid";
    std::vector<glm::vec2> uv;
    uv.reserve(v.size());
    for (const glm::vec3& p : v)
        uv.emplace_back(p.x + 0.5f, p.z + 0.5f);
    // The count is taken before the vertex list is moved away, as the normals and colours still
    // need it.
    const std::size_t n = v.size();
    mesh->setVertices(std::move(v));
    mesh->setUV(std::move(uv));
    mesh->setNormals(std::vector<glm::vec3>(n, glm::vec3(0.0f, 1.0f, 0.0f)));
    mesh->setColors32(std::vector<eng::Color32>(n, def.color));
    mesh->setTriangles(std::move(tri));
    eng::render::Bounds b;
    // The vertices all lie at y = 0, so the bounds are set by hand to reach boundsHeight above and
    // below them.
    b.SetMinMax({-0.5f, -def.boundsHeight, -0.5f}, {0.5f, def.boundsHeight, 0.5f});
    mesh->setBounds(b);
    return mesh;
}

} // namespace meshgen
