// What the UI takes from the render module: camera rays and projections, sprite and texture sizes.
#include <cmath>

#include "eng/render.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui::detail {

// With no camera, screen pixels serve as world units: the ray starts at the pixel, far behind z =
// 0, and runs along +z. It meets a canvas that Canvas::place laid at z = 0 after 10000 units, at
// the same x and y.
Ray screenRay(const render::Camera* cam, glm::vec2 screen) {
    if (!cam) return Ray{{screen.x, screen.y, -10000.0f}, {0.0f, 0.0f, 1.0f}};
    const render::Ray r = cam->ScreenPointToRay(glm::vec3(screen, 0.0f));
    return Ray{r.origin, r.direction};
}

glm::vec2 worldToScreen(const render::Camera* cam, const glm::vec3& p) {
    if (!cam) return {p.x, p.y};
    return glm::vec2(cam->WorldToScreenPoint(p));
}

glm::vec3 cameraForward(const render::Camera* cam) {
    return cam ? cam->transform().forward() : glm::vec3(0.0f, 0.0f, 1.0f);
}

float cameraDepth(const render::Camera* cam) { return cam ? cam->depth : 0.0f; }

bool cameraUsable(const render::Camera* cam) { return cam != nullptr && !cam->isDestroying(); }

// The plane faces the way the camera does. An orthographic view has the same height at every
// distance; a perspective one grows with it: 60 degrees at distance 10 gives 2 * 10 * tan(30°),
// about 11.55.
void canvasPlane(const render::Camera& cam, float distance, glm::vec3& center, glm::quat& rotation,
                 float& worldHeight) {
    const Transform& t = cam.transform();
    center = t.position() + t.forward() * distance;
    rotation = t.rotation();
    if (cam.orthographic)
        worldHeight = 2.0f * cam.orthographicSize;
    else
        worldHeight = 2.0f * distance * std::tan(glm::radians(cam.fieldOfView) * 0.5f);
}

glm::vec2 spritePixelSize(const render::Sprite& s) { return {s.rect.width, s.rect.height}; }

// Turns the pixel rectangle into fractions of the texture: x 64 in a texture 256 wide becomes
// 0.25. Without a texture, or with an empty one, the full 0..1 square avoids dividing by zero.
Rect spriteUv(const render::Sprite& s) {
    if (!s.texture || s.texture->width() <= 0 || s.texture->height() <= 0) return Rect{0, 0, 1, 1};
    const float w = static_cast<float>(s.texture->width()), h = static_cast<float>(s.texture->height());
    return Rect{s.rect.x / w, s.rect.y / h, s.rect.width / w, s.rect.height / h};
}

std::shared_ptr<render::Texture> spriteTexture(const render::Sprite& s) { return s.texture; }

glm::vec2 texturePixelSize(const render::Texture& t) {
    return {static_cast<float>(t.width()), static_cast<float>(t.height())};
}

} // namespace eng::ui::detail
