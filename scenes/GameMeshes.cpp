/*
 * Builds meshes from flat polygons: a shape function fills a local Builder with faces, gives each
 * its outward normal, and lets mesh() turn the collected arrays into a render mesh. Faces never
 * share vertices, so every edge stays hard. The ball is the exception and comes from the engine's
 * sphere maker. The functions after the shapes derive a collision shape from a finished mesh and
 * make the materials.
 */
#include "scenes/GameMeshes.hpp"

#include <cmath>
#include <vector>

namespace game_meshes {
namespace {

// Radians per degree: 90 * kDeg is about 1.5708.
constexpr float kDeg = 0.017453292f;

// Collects flat-shaded faces; every triangle is turned so that its front faces along the face normal.
struct Builder {
    // These three grow in step, one entry per corner, and t indexes into them; a corner added to
    // one must be added to all.
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> t;
    // Callers may list corners in either direction round. With a = (0,0,0), b = (1,0,0), c =
    // (0,0,1) and an upward normal, the cross product is (0,-1,0), so b and c are swapped. Only
    // the sign of the dot product matters here.
    void tri(std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& normal) {
        const glm::vec3 f = glm::cross(v[b] - v[a], v[c] - v[a]);
        if (glm::dot(f, normal) < 0.0f) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    // A convex polygon as a fan.
    void face(const std::vector<glm::vec3>& pts, const glm::vec3& normal,
              const std::vector<glm::vec2>& uvs = {}) {
        // Taken before the corners are added, so the indices below point at this face's own
        // vertices: after one quad, the next face starts at 4.
        const auto base = static_cast<std::uint32_t>(v.size());
        for (std::size_t i = 0; i < pts.size(); ++i) {
            v.push_back(pts[i]);
            n.push_back(normal);
            // Corners without a given uv get (0, 0).
            uv.push_back(i < uvs.size() ? uvs[i] : glm::vec2(0.0f));
        }
        // Four corners give (0,1,2) and (0,2,3). Writing i + 1 < size avoids subtracting from an
        // unsigned size, so fewer than three points yield no triangle.
        for (std::uint32_t i = 1; i + 1 < pts.size(); ++i)
            tri(base, base + i, base + i + 1, normal);
    }
    std::shared_ptr<eng::render::Mesh> mesh() {
        auto m = std::make_shared<eng::render::Mesh>();
        m->setVertices(v);
        m->setNormals(n);
        m->setUV(uv);
        m->setColors(std::vector<eng::Color>(v.size(), eng::Color(1.0f)));
        m->setTriangles(t);
        m->RecalculateBounds();
        return m;
    }
};

// Yaw 0 gives (0, 0, 1) and yaw 90 gives (1, 0, 0).
glm::vec3 yawDir(float yawDeg) { return {std::sin(yawDeg * kDeg), 0.0f, std::cos(yawDeg * kDeg)}; }

} // namespace

std::shared_ptr<eng::render::Mesh> Wedge(float radius, float centerYaw, float halfSpan, float thickness,
                                         float gap, int segments) {
    Builder b;
    // A centre of 45 with a half span of 45 runs from yaw 0 to 90. With a gap of 0.2 the apex then
    // lies 0.1 / sin(45°) = 0.141 out, at (0.1, 0, 0.1). The half span must not be 0, because its
    // sine is a divisor, and segments must be at least 1.
    const float a0 = centerYaw - halfSpan, a1 = centerYaw + halfSpan;
    // The straight sides stand gap/2 off the true radii, so the point moves out along the centre line.
    const glm::vec3 apex = yawDir(centerYaw) * (gap * 0.5f / std::sin(halfSpan * kDeg));
    std::vector<glm::vec3> rim;
    // The loop includes both ends, so 12 segments give 13 points, and front() and back() are the
    // corners of the straight sides.
    for (int i = 0; i <= segments; ++i)
        rim.push_back(yawDir(a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments)) * radius);
    const glm::vec3 down(0.0f, -thickness, 0.0f);
    // Maps the whole disc, not just the slice, onto the unit square: x = 0 gives 0.5 and x =
    // radius gives 1. Slices of equal radius at different yaws therefore show matching parts of
    // one picture.
    auto rimUv = [&](const glm::vec3& p) {
        return glm::vec2(0.5f + p.x / (2.0f * radius), 0.5f + p.z / (2.0f * radius));
    };
    // Top and bottom fans.
    for (int i = 0; i < segments; ++i) {
        b.face({apex, rim[static_cast<std::size_t>(i)], rim[static_cast<std::size_t>(i) + 1]}, {0, 1, 0},
               {rimUv(apex), rimUv(rim[static_cast<std::size_t>(i)]),
                rimUv(rim[static_cast<std::size_t>(i) + 1])});
        b.face({apex + down, rim[static_cast<std::size_t>(i)] + down,
                rim[static_cast<std::size_t>(i) + 1] + down},
               {0, -1, 0});
    }
    // The round rim.
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 p = rim[static_cast<std::size_t>(i)], q = rim[static_cast<std::size_t>(i) + 1];
        // The direction to the chord's midpoint, so each segment is shaded flat.
        const glm::vec3 out = glm::normalize((p + q) * 0.5f);
        b.face({p, q, q + down, p + down}, out);
    }
    // The two straight sides.
    const glm::vec3 s0 = rim.front(), s1 = rim.back();
    // A quarter turn away from the slice: for a start yaw of 0 the normal points along -x while
    // the slice lies towards +x. The other side turns the opposite way.
    b.face({apex, s0, s0 + down, apex + down}, yawDir(a0 - 90.0f));
    b.face({apex, s1, s1 + down, apex + down}, yawDir(a1 + 90.0f));
    return b.mesh();
}

std::shared_ptr<eng::render::Mesh> Prism(int sides, float radius, float depth, float startAngle) {
    Builder b;
    std::vector<glm::vec3> front, back;
    for (int i = 0; i < sides; ++i) {
        // With three sides and a start angle of 90 the corners stand at 90, 210 and 330 degrees,
        // point upwards.
        const float a = (startAngle + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * kDeg;
        const glm::vec3 p(std::cos(a) * radius, std::sin(a) * radius, 0.0f);
        front.push_back(p + glm::vec3(0, 0, -depth * 0.5f));
        back.push_back(p + glm::vec3(0, 0, depth * 0.5f));
    }
    std::vector<glm::vec2> uvs;
    for (const auto& p : front)
        uvs.emplace_back(0.5f + p.x / (2.0f * radius), 0.5f + p.y / (2.0f * radius));
    // Only the front gets a picture; the back and the sides keep uv (0, 0).
    b.face(front, {0, 0, -1}, uvs);
    b.face(back, {0, 0, 1});
    for (int i = 0; i < sides; ++i) {
        // The modulo joins the last corner back to the first.
        const auto j = static_cast<std::size_t>((i + 1) % sides), k = static_cast<std::size_t>(i);
        // The front corners lie at z = -depth / 2, so z is dropped to keep the normal from leaning
        // forward. It takes at least three sides: with two, the midpoint falls on the axis and has
        // no direction.
        const glm::vec3 mid = (front[k] + front[j]) * 0.5f;
        b.face({front[k], front[j], back[j], back[k]}, glm::normalize(glm::vec3(mid.x, mid.y, 0.0f)));
    }
    return b.mesh();
}

std::shared_ptr<eng::render::Mesh> Disc(float radius, int segments) {
    Builder b;
    std::vector<glm::vec3> pts;
    for (int i = 0; i < segments; ++i)
        pts.push_back(yawDir(360.0f * static_cast<float>(i) / static_cast<float>(segments)) * radius);
    // The fan starts from a rim point, without a centre vertex: 32 segments make 30 triangles.
    b.face(pts, {0, 1, 0});
    return b.mesh();
}

std::shared_ptr<eng::render::Mesh> Ground(float size) {
    Builder b;
    const float h = size * 0.5f;
    b.face({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}}, {0, 1, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    return b.mesh();
}

std::shared_ptr<eng::render::Mesh> Ball() { return eng::render::makeSphereMesh(20, 14); }

std::shared_ptr<eng::render::Mesh> Box(glm::vec3 size) {
    Builder b;
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float s : {-1.0f, 1.0f}) {
            const glm::vec3 n = axes[a] * s;
            const glm::vec3 u = axes[(a + 1) % 3], w = axes[(a + 2) % 3];
            // The products are per component: for size (2, 4, 6) the +x face has its centre at (1,
            // 0, 0), du = (0, 2, 0) and dw = (0, 0, 3).
            const glm::vec3 c = n * h;
            const glm::vec3 du = u * h, dw = w * h;
            b.face({c - du - dw, c + du - dw, c + du + dw, c - du + dw}, n);
        }
    return b.mesh();
}

std::shared_ptr<eng::render::Mesh> Wall(float yaw, float length, float depth, float facingYaw) {
    Builder b;
    const glm::vec3 out = yawDir(yaw) * length, down(0.0f, -depth, 0.0f);
    // One single-sided face: the facing yaw decides the winding and is stored as the normal. The
    // picture's v runs from 1 at the top edge to 0 at the bottom.
    b.face({glm::vec3(0.0f), out, out + down, down}, yawDir(facingYaw), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    return b.mesh();
}

std::shared_ptr<eng::render::Mesh> Cone(float radius, float height, int segments) {
    Builder b;
    const glm::vec3 tip(0.0f, height, 0.0f);
    std::vector<glm::vec3> base;
    for (int i = 0; i < segments; ++i)
        base.push_back(yawDir(360.0f * static_cast<float>(i) / static_cast<float>(segments)) * radius);
    b.face(base, {0, -1, 0});
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 p = base[static_cast<std::size_t>(i)];
        const glm::vec3 q = base[static_cast<std::size_t>((i + 1) % segments)];
        // Perpendicular to the slope: radius 3 and height 4 give 4 parts outwards to 3 up, or
        // (0.8, 0.6) once normalized.
        const glm::vec3 mid = glm::normalize(p + q) * height + glm::vec3(0.0f, radius, 0.0f);
        b.face({p, q, tip}, glm::normalize(mid));
    }
    return b.mesh();
}

std::shared_ptr<eng::CollisionMesh> CollisionOf(const eng::render::Mesh& mesh) {
    auto c = std::make_shared<eng::CollisionMesh>();
    c->vertices = mesh.vertices();
    c->triangles = mesh.triangles();
    c->uv = mesh.uv();
    return c;
}

std::shared_ptr<eng::render::Material> Lit(const glm::vec4& color) {
    auto m = std::make_shared<eng::render::Material>("Lit/VertexColor");
    m->setMainColor(color);
    return m;
}

std::shared_ptr<eng::render::Material> Unlit(const glm::vec4& color) {
    auto m = std::make_shared<eng::render::Material>("Unlit/VertexColor");
    m->setMainColor(color);
    return m;
}

std::shared_ptr<eng::render::Material> Transparent(const glm::vec4& color) {
    auto m = std::make_shared<eng::render::Material>("Unlit/VertexColor");
    m->setMainColor(color);
    // The shader is the same as in Unlit; the queue and the alpha blend make the difference.
    m->setRenderQueue(eng::render::kQueueTransparent);
    m->setBlend(eng::render::BlendMode::Alpha);
    return m;
}

} // namespace game_meshes
