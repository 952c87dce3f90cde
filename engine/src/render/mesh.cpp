// Meshes: vertex arrays, submeshes, normals, tangents and bounds; the ready-made shapes.
#include <algorithm>
#include <cmath>

#include "eng/log.hpp"
#include "render/render_internal.hpp"

namespace eng::render {

// Materials and meshes draw from this one counter. It counts up before returning, so the first id
// is 1 and 0 is not given out unless the counter wraps.
std::uint32_t nextResourceId() {
    static std::uint32_t next = 0;
    return ++next;
}

Color32 toColor32(const Color& c) {
    // Half up from a value in 0 .. 255 is the nearest byte, as lround gives it, without the library call
    // (this runs for every coloured vertex and particle drawn). A value that is not a number is 0.
    auto b = [](float v) {
        // The comparison is false for NaN, which therefore becomes 0. Clamping to 1 keeps the sum
        // at 255.5 or less, which still fits a byte; 0.5 gives 127.5 + 0.5 = 128.
        const float unit = v > 0.0f ? std::min(v, 1.0f) : 0.0f;
        return static_cast<std::uint8_t>(unit * 255.0f + 0.5f);
    };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color toColor(Color32 c) { return Color(c) / 255.0f; }

// The old box always counts, even one of zero size, so start from a point that belongs inside, as
// transformBounds does.
void Bounds::Encapsulate(glm::vec3 p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }

// Points on the faces count as inside.
bool Bounds::Contains(glm::vec3 p) const {
    const glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

Mesh::Mesh() : id_(nextResourceId()) {}

// The copy needs its own id: each destructor releases by id, and a shared one would release the
// resources of a mesh still in use.
Mesh::Mesh(const Mesh& o)
    : name(o.name), vertices_(o.vertices_), normals_(o.normals_), tangents_(o.tangents_), colors_(o.colors_),
      colors32_(o.colors32_), uv_(o.uv_), uv2_(o.uv2_), submeshes_(o.submeshes_), bounds_(o.bounds_),
      id_(nextResourceId()) {}

// id_ is not copied, since this object keeps its own until it is destroyed; markChanged records
// that the content under it is new.
Mesh& Mesh::operator=(const Mesh& o) {
    if (this == &o) return *this;
    name = o.name;
    vertices_ = o.vertices_, normals_ = o.normals_, tangents_ = o.tangents_;
    colors_ = o.colors_, colors32_ = o.colors32_, uv_ = o.uv_, uv2_ = o.uv2_;
    submeshes_ = o.submeshes_, bounds_ = o.bounds_;
    markChanged();
    return *this;
}

Mesh::~Mesh() { released(ResourceKind::Mesh, id_); }

// Bounds are computed only when the mesh had no vertices before. Replacing existing vertices keeps
// the old bounds until RecalculateBounds is called.
void Mesh::setVertices(std::vector<glm::vec3> v) {
    const bool first = vertices_.empty();
    vertices_ = std::move(v);
    if (first) RecalculateBounds();
    markChanged();
}
void Mesh::setNormals(std::vector<glm::vec3> v) { normals_ = std::move(v), markChanged(); }
void Mesh::setTangents(std::vector<glm::vec4> v) { tangents_ = std::move(v), markChanged(); }
// Only one of the two colour arrays is filled at a time; each setter clears the other so that
// colorAt cannot pick stale values.
void Mesh::setColors(std::vector<Color> v) { colors_ = std::move(v), colors32_.clear(), markChanged(); }
void Mesh::setColors32(std::vector<Color32> v) { colors32_ = std::move(v), colors_.clear(), markChanged(); }
void Mesh::setUV(std::vector<glm::vec2> v) { uv_ = std::move(v), markChanged(); }
void Mesh::setUV2(std::vector<glm::vec2> v) { uv2_ = std::move(v), markChanged(); }

// Vertices without a colour are white, so the colour array may be empty or shorter than the
// vertices.
Color32 Mesh::colorAt(std::size_t i) const {
    if (i < colors32_.size()) return colors32_[i];
    if (i < colors_.size()) return toColor32(colors_[i]);
    return {255, 255, 255, 255};
}

// There is always at least one submesh: 0 or less gives 1. Growing adds empty submeshes, shrinking
// drops the last ones.
void Mesh::setSubMeshCount(int n) {
    submeshes_.resize(static_cast<std::size_t>(std::max(1, n)));
    markChanged();
}

void Mesh::setSubmeshTriangles(std::vector<std::uint32_t> indices, int submesh) {
    SetIndices(std::move(indices), MeshTopology::Triangles, submesh);
}

// Set the vertices first, as indices are checked against them. On an error the submesh keeps its
// old indices; an empty list is accepted and empties it.
void Mesh::SetIndices(std::vector<std::uint32_t> indices, MeshTopology topology, int submesh) {
    if (submesh < 0 || submesh >= subMeshCount()) {
        log::error("Mesh.SetIndices: submesh " + std::to_string(submesh) + " out of range on '" + name + "'");
        return;
    }
    const auto n = static_cast<std::uint32_t>(vertices_.size());
    // With 4 vertices index 3 passes and 4 is refused. The calculations below use the indices
    // without checking again.
    if (std::any_of(indices.begin(), indices.end(), [n](std::uint32_t i) { return i >= n; })) {
        log::error("Mesh.SetIndices: an index is past the " + std::to_string(n) + " vertices of '" + name +
                   "'");
        return;
    }
    submeshes_[static_cast<std::size_t>(submesh)] = Sub{std::move(indices), topology};
    markChanged();
}

const std::vector<std::uint32_t>& Mesh::GetIndices(int submesh) const {
    // A static empty list gives the out-of-range case something that outlives the call to refer
    // to.
    static const std::vector<std::uint32_t> none;
    if (submesh < 0 || submesh >= subMeshCount()) return none;
    return submeshes_[static_cast<std::size_t>(submesh)].indices;
}

MeshTopology Mesh::GetTopology(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) return MeshTopology::Triangles;
    return submeshes_[static_cast<std::size_t>(submesh)].topology;
}

// Joins the triangle submeshes in order into a new list; those of other topologies are left out.
std::vector<std::uint32_t> Mesh::triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& s : submeshes_)
        if (s.topology == MeshTopology::Triangles) all.insert(all.end(), s.indices.begin(), s.indices.end());
    return all;
}

// Goes back to a single submesh before filling it, so if the indices are refused the mesh is left
// with one empty submesh.
void Mesh::setTriangles(std::vector<std::uint32_t> indices) {
    submeshes_.assign(1, Sub{});
    setSubmeshTriangles(std::move(indices), 0);
}

// Sums the face normals at each vertex, then normalizes. Only triangles that share an index are
// smoothed together; vertices repeated at one position keep a hard edge.
void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0.0f));
    for (const auto& s : submeshes_) {
        if (s.topology != MeshTopology::Triangles) continue;
        // Leftover indices are ignored: 7 indices make 2 triangles.
        for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            const auto a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
            // Clockwise front faces in a left-handed space: (b - a) x (c - a) points out of the front.
            const glm::vec3 f = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // The cross product is as long as twice the triangle's area, so larger faces weigh
            // more in the sum.
            n[a] += f, n[b] += f, n[c] += f;
        }
    }
    // Vertices in no triangle, or whose faces cancel out, have a sum near zero that cannot be
    // normalized; they get straight up.
    for (auto& v : n)
        v = glm::length(v) > 1e-12f ? glm::normalize(v) : glm::vec3(0.0f, 1.0f, 0.0f);
    normals_ = std::move(n);
    markChanged();
}

// Starts from the first vertex rather than zero, so the origin is not pulled into a mesh that lies
// away from it.
void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    glm::vec3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_)
        lo = glm::min(lo, v), hi = glm::max(hi, v);
    bounds_.SetMinMax(lo, hi);
}

// Needs one uv per vertex, otherwise the tangents stay as they are. Set the normals first: missing
// ones count as (0, 0, -1).
void Mesh::RecalculateTangents() {
    const std::size_t n = vertices_.size();
    if (uv_.size() != n) return;
    std::vector<glm::vec3> tan(n, glm::vec3(0.0f)), bit(n, glm::vec3(0.0f));
    for (const auto& s : submeshes_) {
        if (s.topology != MeshTopology::Triangles) continue;
        for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            const auto a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
            const glm::vec3 e1 = vertices_[b] - vertices_[a], e2 = vertices_[c] - vertices_[a];
            const glm::vec2 d1 = uv_[b] - uv_[a], d2 = uv_[c] - uv_[a];
            const float det = d1.x * d2.y - d2.x * d1.y;
            // The determinant is zero when the three uvs lie on one line; such a triangle has no
            // texture direction, and 1 / det would blow up.
            if (std::fabs(det) < 1e-12f) continue;
            const float r = 1.0f / det;
            // Solves e1 = t * d1.x + bt * d1.y and the same for e2. For the quad's first triangle
            // d1 = (0, 1), d2 = (1, 1) and det = -1, giving t = (1, 0, 0) and bt = (0, 1, 0).
            const glm::vec3 t = (e1 * d2.y - e2 * d1.y) * r, bt = (e2 * d1.x - e1 * d2.x) * r;
            for (auto k : {a, b, c})
                tan[k] += t, bit[k] += bt;
        }
    }
    // Vertices skipped below keep this tangent.
    std::vector<glm::vec4> out(n, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3 nn = i < normals_.size() ? normals_[i] : glm::vec3(0.0f, 0.0f, -1.0f);
        // Removes the part along the normal, leaving the tangent at a right angle to it; this
        // needs normals of unit length.
        glm::vec3 t = tan[i] - nn * glm::dot(nn, tan[i]);
        if (glm::length(t) < 1e-12f) continue;
        t = glm::normalize(t);
        // w tells which way the bitangent points. On the quad, normal (0, 0, -1) x tangent (1, 0,
        // 0) is (0, -1, 0), against bt, so w is -1.
        out[i] = glm::vec4(t, glm::dot(glm::cross(nn, t), bit[i]) < 0.0f ? -1.0f : 1.0f);
    }
    tangents_ = std::move(out);
    markChanged();
}

// Leaves one empty submesh, and keeps name and id. With no vertices left, the next setVertices
// computes the bounds again.
void Mesh::Clear() {
    vertices_.clear(), normals_.clear(), tangents_.clear(), colors_.clear(), colors32_.clear();
    uv_.clear(), uv2_.clear();
    submeshes_.assign(1, Sub{});
    bounds_ = {};
    markChanged();
}

std::shared_ptr<Mesh> makeQuadMesh() {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    // The corners run clockwise seen from -z, the side the normals point to.
    m->setVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    m->setUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->setNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
    m->setTriangles({0, 1, 2, 0, 2, 3});
    // Comes last, since it reads vertices, uvs, normals and triangles.
    m->RecalculateTangents();
    return m;
}

std::shared_ptr<Mesh> makeCubeMesh() {
    auto m = std::make_shared<Mesh>();
    m->name = "Cube";
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> idx;
    const glm::vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& f : axes) {
        // Two axes across the face, ordered so the corners run clockwise seen from outside.
        const glm::vec3 up = std::fabs(f.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        // Up is z for the top and bottom faces, because a cross product with a parallel axis would
        // be zero. For f = (0, 0, -1) right is (1, 0, 0), the same layout as the quad.
        const glm::vec3 right = glm::cross(f, up);
        const auto b = static_cast<std::uint32_t>(v.size());
        const glm::vec2 c[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const auto& k : c) {
            // Each face has its own four vertices, 24 in all, so normals and uvs are not shared
            // across edges. Halving makes the cube 1 wide.
            v.push_back((f + right * k.x + up * k.y) * 0.5f);
            n.push_back(f);
            uv.push_back((k + 1.0f) * 0.5f);
        }
        // b is the face's first vertex: the second face gives 4 5 6, 4 6 7.
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    m->setVertices(std::move(v));
    m->setNormals(std::move(n));
    m->setUV(std::move(uv));
    m->setTriangles(std::move(idx));
    m->RecalculateTangents();
    return m;
}

// Raises the arguments to at least 3 segments and 2 rings, the least that encloses a volume. It
// makes (rings + 1) * (segments + 1) vertices, so 12 at that minimum.
std::shared_ptr<Mesh> makeSphereMesh(int segments, int rings) {
    segments = std::max(3, segments), rings = std::max(2, rings);
    auto m = std::make_shared<Mesh>();
    m->name = "Sphere";
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    for (int r = 0; r <= rings; ++r) {
        const float phi = 3.14159265f * static_cast<float>(r) / rings; // from the top
        // The last column repeats the first position with u = 1; sharing vertices there would run
        // the texture backwards across the final segment.
        for (int s = 0; s <= segments; ++s) {
            const float th = 6.2831853f * static_cast<float>(s) / segments;
            const glm::vec3 p(std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th));
            v.push_back(p * 0.5f);
            // p has length 1, so it serves as the normal as well; the sphere's radius is 0.5.
            n.push_back(p);
            uv.push_back({static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
        }
    }
    std::vector<std::uint32_t> idx;
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and b are neighbours in one row, c and d lie below them. With 4 segments a row is
            // 5 long, so r = 1, s = 2 gives 7, 8, 12, 13. At the poles one of the two triangles
            // collapses.
            const std::uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            idx.insert(idx.end(), {a, b, d, a, d, c});
        }
    m->setVertices(std::move(v));
    m->setNormals(std::move(n));
    m->setUV(std::move(uv));
    m->setTriangles(std::move(idx));
    m->RecalculateTangents();
    return m;
}

} // namespace eng::render
