// Cameras (projection and the screen/viewport/world conversions), lights and the component registries.
#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "render/render_internal.hpp"

namespace eng::render {

namespace {
// Set by remove() and cleared by compact(), so the list is walked for gaps only after a renderer
// has gone.
bool& renderersHaveGaps() {
    static bool b = false;
    return b;
}
} // namespace

std::vector<Renderer*>& RendererList::raw() {
    static auto* list = new std::vector<Renderer*>(); // outlives every component, even at exit
    return *list;
}
// The renderer remembers its slot, which lets remove() find it without a search.
void RendererList::add(Renderer* r) {
    r->listIndex_ = static_cast<std::uint32_t>(raw().size());
    raw().push_back(r);
}
// Nulls the slot instead of erasing it: the indices held by the other renderers stay right, and a
// loop over the raw list is not shifted under its feet. The gap stays until the next compact().
void RendererList::remove(Renderer* r) {
    auto& v = raw();
    if (r->listIndex_ < v.size() && v[r->listIndex_] == r) v[r->listIndex_] = nullptr;
    renderersHaveGaps() = true;
}
std::vector<Renderer*>& renderers() { return RendererList::compact(); }
// Slides the live entries down in order and renumbers them: [A, null, C] becomes [A, C] and C's
// index goes from 2 to 1. The result is the list itself, not a copy, so creating a renderer while
// looping over it can invalidate iterators.
std::vector<Renderer*>& RendererList::compact() {
    auto& v = raw();
    if (!renderersHaveGaps()) return v;
    renderersHaveGaps() = false;
    std::size_t n = 0;
    for (Renderer* r : v)
        if (r) r->listIndex_ = static_cast<std::uint32_t>(n), v[n++] = r;
    v.resize(n);
    return v;
}
std::vector<TrailRenderer*>& trails() {
    static auto* list = new std::vector<TrailRenderer*>();
    return *list;
}
std::vector<Camera*>& cameras() {
    static auto* list = new std::vector<Camera*>();
    return *list;
}
std::vector<Light*>& lights() {
    static auto* list = new std::vector<Light*>();
    return *list;
}

namespace {
// Erasing keeps the order of the rest, which Camera::main() and equal depths in allCameras()
// depend on. An item that is not listed is ignored.
template <class T> void leave(std::vector<T*>& list, T* item) {
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}
} // namespace

Camera::Camera() {
    setWantsUpdate(false);
    ensureInstalled();
    cameras().push_back(this);
}

Camera::~Camera() { leave(cameras(), this); }

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : screenWidth(); }
int Camera::targetHeight() const { return targetTexture ? targetTexture->height() : screenHeight(); }

// Clamps the edges, not the size, so a rect that hangs off the target loses the part outside. With
// x = -0.25 and width = 0.5 on a target 800 wide, x0 is 0 and x1 is 200, giving a width of 200
// rather than 400.
Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f) * w, y0 = std::clamp(rect.y, 0.0f, 1.0f) * h;
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f) * w,
                y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f) * h;
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A viewport without height gives 1, which avoids dividing by zero.
float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// The inverse of the camera's pose: move by the negated position, then turn by the conjugate,
// which inverts a unit quaternion. The transform's scale takes no part.
glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::projectionMatrix() const {
    // Far is raised to near plus a small step because equal planes would make the depth term
    // divide by zero.
    const float n = nearClipPlane, f = std::max(farClipPlane, nearClipPlane + 1e-4f);
    if (orthographic) {
        // orthographicSize is half the visible height: size 5 at aspect 2 shows 10 units by 20.
        const float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), aspect(),
                                 std::max(n, 1e-4f), f);
}

// x and y run from 0 to 1 across the viewport, but z is the distance along the camera's forward
// axis, not the clip depth. ViewportToWorldPoint needs that distance to undo the projection.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& p) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(p, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

// Rebuilds the camera-space point from the lens values instead of inverting the matrix. With a 90
// degree field of view, aspect 1 and z = 10, p.x = 1 gives nx = 1 and a local x of 10. In
// perspective z = 0 gives the camera position for any x and y.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& p) const {
    const float nx = p.x * 2.0f - 1.0f, ny = p.y * 2.0f - 1.0f;
    glm::vec3 local;
    if (orthographic) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, p.z};
    } else {
        const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        local = {nx * p.z * t * aspect(), ny * p.z * t, p.z};
    }
    const Transform& tr = transform();
    return tr.position() + tr.rotation() * local;
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& p) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (p.x - r.x) / r.width : 0.0f, r.height > 0 ? (p.y - r.y) / r.height : 0.0f, p.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& p) const {
    const Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& p) const {
    return ViewportToScreenPoint(WorldToViewportPoint(p));
}
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& p) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(p));
}

// The ray starts on the near plane, not at the camera. In perspective it runs from the camera
// through that point; a near distance of 0 makes the two coincide, and forward is used so that
// normalize never gets a zero vector.
Ray Camera::ViewportPointToRay(const glm::vec3& p) const {
    const glm::vec3 origin = ViewportToWorldPoint({p.x, p.y, nearClipPlane});
    glm::vec3 dir = orthographic ? transform().forward() : origin - transform().position();
    if (glm::length(dir) < 1e-12f) dir = transform().forward();
    return Ray{origin, glm::normalize(dir)};
}

Ray Camera::ScreenPointToRay(const glm::vec3& p) const {
    return ViewportPointToRay(ScreenToViewportPoint(p));
}

void Camera::Render() { renderCameraNow(*this); }

// With several active cameras tagged this way, the one constructed first wins; with none the
// result is null, so callers must check.
Camera* Camera::main() {
    for (Camera* c : cameras())
        if (c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Lower depth comes first, and the stable sort leaves cameras of equal depth in construction
    // order, so their order does not flip between calls.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Light::Light() {
    setWantsUpdate(false);
    ensureInstalled();
    lights().push_back(this);
}

Light::~Light() { leave(lights(), this); }

Renderer::Renderer() {
    setWantsUpdate(false);
    ensureInstalled();
    RendererList::add(this);
}

Renderer::~Renderer() { RendererList::remove(this); }

} // namespace eng::render
