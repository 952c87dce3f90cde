// Line and trail renderers: camera-facing strips through points.
#include <algorithm>
#include <functional>

#include "eng/log.hpp"
#include "render/render_internal.hpp"

namespace eng::render {
namespace {

// Turns a list of points into a flat ribbon of triangles in the draw sink. Lines take their stored
// points and trails take points that advance records and ages each frame; both compute a place
// from 0 to 1 for each point and pass it to buildStrip with a StripStyle, whose functions give
// width and colour at that place. Points must be in world space by then.
struct StripStyle {
    std::function<float(float)> width; // over 0..1 along the strip
    std::function<Color(float)> color;
    const glm::vec3* normal = nullptr; // fixed facing (TransformZ); else towards the viewer
};

// Two vertices per point, a quad between neighbours. `along` gives each point's place 0..1.
void buildStrip(DrawSink& sink, const std::vector<glm::vec3>& pts, const std::vector<float>& along,
                const StripStyle& st, const Material& mat, const Renderer* r) {
    const std::size_t n = pts.size();
    if (n < 2) return;
    const int first = sink.beginGeometry(), firstIndex = static_cast<int>(sink.indices.size());
    glm::vec3 center(0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        // Inner points use the direction from the neighbour before to the one after, which smooths
        // corners; the two ends use their single segment.
        const glm::vec3 prev = pts[i == 0 ? 0 : i - 1], next = pts[i + 1 < n ? i + 1 : n - 1];
        glm::vec3 tangent = next - prev;
        if (glm::length(tangent) < 1e-9f) tangent = glm::vec3(1, 0, 0);
        const glm::vec3 face = st.normal ? *st.normal : sink.facing(pts[i]);
        glm::vec3 side = glm::cross(tangent, face);
        // The cross product vanishes where the strip runs straight towards the viewer, and
        // normalizing it would give NaN, so a fixed side is used.
        side = glm::length(side) < 1e-9f ? glm::vec3(0, 1, 0) : glm::normalize(side);
        const float f = along[i];
        const glm::vec3 half = side * (st.width(f) * 0.5f);
        const Color32 c = toColor32(st.color(f));
        GpuVertex a, b;
        a.pos = pts[i] - half, b.pos = pts[i] + half;
        a.normal = b.normal = face;
        a.color = b.color = c;
        a.uv = {f, 0.0f}, b.uv = {f, 1.0f};
        sink.vertices.push_back(a);
        sink.vertices.push_back(b);
        center += pts[i];
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        // Indices count from the strip's first vertex. For i = 1 the quad has vertices 2, 3, 4 and
        // 5, drawn as triangles 2 3 5 and 2 5 4.
        const std::uint32_t a0 = 2 * i, a1 = a0 + 1, b0 = a0 + 2, b1 = a0 + 3;
        sink.indices.insert(sink.indices.end(), {a0, a1, b1, a0, b1, b0});
    }
    sink.endGeometry(first, firstIndex, mat, r, center / static_cast<float>(n), mat.mainTexture().get());
}

std::vector<float> placesByLength(const std::vector<glm::vec3>& pts) {
    std::vector<float> along(pts.size(), 0.0f);
    float total = 0.0f;
    for (std::size_t i = 1; i < pts.size(); ++i)
        along[i] = total += glm::length(pts[i] - pts[i - 1]);
    // Segments of length 1 and 3 give the places 0, 0.25 and 1. If all points coincide the total
    // is 0 and every place stays 0 instead of dividing by it.
    for (auto& a : along)
        a = total > 0 ? a / total : 0.0f;
    return along;
}

Bounds boundsOf(const std::vector<glm::vec3>& pts, float pad) {
    // Starts at the first point so that the world origin is not drawn into the box; without points
    // it is a padded box at the origin.
    Bounds b{pts.empty() ? glm::vec3(0.0f) : pts[0], glm::vec3(0.0f)};
    for (const auto& p : pts)
        b.Encapsulate(p);
    b.extents += glm::vec3(pad);
    return b;
}

} // namespace

// ----- LineRenderer ---------------------------------------------------------------------------
LineRenderer::LineRenderer() { setSharedMaterial(spriteMaterial()); }

void LineRenderer::setPositionCount(int n) {
    // Points that remain keep their values, new ones start at zero, and a negative count empties
    // the line.
    points_.resize(static_cast<std::size_t>(std::max(0, n)), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int i, const glm::vec3& p) {
    if (i < 0 || i >= positionCount()) {
        log::error("LineRenderer.SetPosition: index " + std::to_string(i) + " out of " +
                   std::to_string(positionCount()));
        return;
    }
    points_[static_cast<std::size_t>(i)] = p;
}

glm::vec3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || i >= positionCount()) return glm::vec3(0.0f);
    return points_[static_cast<std::size_t>(i)];
}

Bounds LineRenderer::bounds() const {
    std::vector<glm::vec3> w = points_;
    if (!useWorldSpace)
        for (auto& p : w)
            p = transform().TransformPoint(p);
    return boundsOf(w, std::max(startWidth, endWidth) * widthMultiplier * 0.5f);
}

void LineRenderer::collect(DrawSink& sink) {
    if (points_.size() < 2) return;
    std::vector<glm::vec3> pts = points_;
    if (!useWorldSpace)
        for (auto& p : pts)
            p = transform().TransformPoint(p);
    // Added after the transform, so the closing point is in world space like the others and the
    // closing segment counts towards the places.
    if (loop) pts.push_back(pts.front());
    StripStyle st;
    st.width = [this](float f) {
        if (!widthCurve.empty()) return widthCurve.Evaluate(f) * widthMultiplier;
        return (startWidth + (endWidth - startWidth) * f) * widthMultiplier;
    };
    st.color = [this](float f) {
        return colorGradient.empty() ? glm::mix(startColor, endColor, f) : colorGradient.Evaluate(f);
    };
    // `st` keeps only a pointer to this, so it has to live until buildStrip returns.
    const glm::vec3 fixed = -transform().forward();
    if (alignment == LineAlignment::TransformZ) st.normal = &fixed;
    buildStrip(sink, pts, placesByLength(pts), st, *materialFor(0), this);
}

// ----- TrailRenderer --------------------------------------------------------------------------
TrailRenderer::TrailRenderer() {
    setSharedMaterial(spriteMaterial());
    trails().push_back(this);
}

TrailRenderer::~TrailRenderer() {
    auto& l = trails();
    // The search runs from the back. The base() of a reverse iterator lies one past its element,
    // so it is moved on by one first to erase the right entry.
    if (auto it = std::find(l.rbegin(), l.rend(), this); it != l.rend()) l.erase(std::next(it).base());
}

void TrailRenderer::Clear() { points_.clear(); }

glm::vec3 TrailRenderer::GetPosition(int i) const {
    if (i < 0 || i >= positionCount()) return glm::vec3(0.0f);
    return points_[static_cast<std::size_t>(i)].p;
}

void TrailRenderer::advance(float dt) {
    for (auto& p : points_)
        p.age += dt;
    // The floor keeps the division by lifetime in collect valid when `time` is 0.
    const float life = std::max(time, 1e-4f);
    points_.erase(
        std::remove_if(points_.begin(), points_.end(), [life](const Point& p) { return p.age >= life; }),
        points_.end());
    // Old points go first, then a new one may be added with age 0. With minVertexDistance 0.1 and
    // 0.04 of movement per frame, the third frame adds a point, at 0.12.
    if (emitting && isActiveAndEnabled()) {
        const glm::vec3 here = transform().position();
        if (points_.empty() || glm::length(here - points_.back().p) >= minVertexDistance)
            points_.push_back({here, 0.0f});
    }
    // Tested after adding, so a trail that is active and emitting always has a point here and is
    // not destroyed.
    if (autodestruct && points_.empty() && !isDestroying() && time > 0) eng::Destroy(&gameObject());
}

Bounds TrailRenderer::bounds() const {
    std::vector<glm::vec3> w;
    for (const auto& p : points_)
        w.push_back(p.p);
    // collect can draw up to the object itself, which may be ahead of the last stored point.
    w.push_back(transform().position());
    return boundsOf(w, std::max(startWidth, endWidth) * widthMultiplier * 0.5f);
}

void TrailRenderer::collect(DrawSink& sink) {
    std::vector<glm::vec3> pts;
    std::vector<float> along;
    const float life = std::max(time, 1e-4f);
    // Oldest first, the object's current position as the head.
    for (const auto& p : points_)
        pts.push_back(p.p), along.push_back(1.0f - std::clamp(p.age / life, 0.0f, 1.0f));
    const glm::vec3 head = transform().position();
    // Joins the ribbon to the object between stored points; the small distance avoids a segment of
    // no length when the point was stored just now.
    if (emitting && (pts.empty() || glm::length(head - pts.back()) > 1e-6f))
        pts.push_back(head), along.push_back(1.0f);
    if (pts.size() < 2) return;
    // With a lifetime of 2, a point aged 0.5 goes from 0.75 to 0.25, so startWidth and startColor
    // apply at the object. The points themselves stay oldest first.
    for (auto& a : along)
        a = 1.0f - a; // 0 = newest, 1 = oldest
    StripStyle st;
    st.width = [this](float f) { return (startWidth + (endWidth - startWidth) * f) * widthMultiplier; };
    st.color = [this](float f) {
        return colorGradient.empty() ? glm::mix(startColor, endColor, f) : colorGradient.Evaluate(f);
    };
    buildStrip(sink, pts, along, st, *materialFor(0), this);
}

} // namespace eng::render
