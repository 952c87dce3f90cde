// Graphics: the base (colour, hit testing through filters and groups), images and raw images.
#include <algorithm>
#include <cmath>

#include "eng/ui.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui {

void UIMesh::addQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(bl);
    vertices.push_back(tl);
    vertices.push_back(tr);
    vertices.push_back(br);
    // Two triangles sharing the diagonal from bottom left to top right. With 4 vertices already in
    // the mesh, the indices added are 4 5 6 and 6 7 4.
    for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u})
        indices.push_back(base + i);
}

// ----- screen points and rectangles -----------------------------------------------------------

bool screenPointToLocalPoint(const RectTransform& rt, glm::vec2 screenPoint, const render::Camera* cam,
                             glm::vec2& local) {
    // The ray is taken into the rectangle's own space, where the rectangle lies in the plane z =
    // 0, and cut with that plane. This way rotation and scale need no special care. On false,
    // local is left as it was.
    const detail::Ray ray = detail::screenRay(cam, screenPoint);
    const glm::mat4 inv = glm::inverse(rt.worldMatrix());
    // With w = 1 the origin takes the matrix's translation; with w = 0 the direction does not.
    const glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 d = glm::vec3(inv * glm::vec4(ray.direction, 0.0f));
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (std::abs(d.z) < 1e-12f) return false;
    // Solves o.z + t * d.z = 0: from o.z = -10 with d.z = 2, t is 5.
    const float t = -o.z / d.z;
    const glm::vec3 p = o + d * t;
    local = {p.x, p.y};
    return true;
}

bool rectangleContainsScreenPoint(const RectTransform& rt, glm::vec2 screenPoint, const render::Camera* cam) {
    glm::vec2 local;
    if (!screenPointToLocalPoint(rt, screenPoint, cam, local)) return false;
    return rt.rect().contains(local);
}

glm::vec2 worldToScreenPoint(const render::Camera* cam, const glm::vec3& world) {
    return detail::worldToScreen(cam, world);
}

// ----- Graphic ----------------------------------------------------------------------------------

Graphic::Graphic() { setWantsUpdate(false); }

RectTransform& Graphic::rectTransform() {
    // The lookup is done once and kept; it is repeated only when the reference has become empty.
    if (RectTransform* r = rect_.get()) return *r;
    RectTransform* r = RectTransform::of(gameObject());
    rect_ = Ref<RectTransform>(r);
    return *r;
}

Canvas* Graphic::canvas() { return gameObject().GetComponentInParent<Canvas>(); }

// The vertices already carry color, so it is not part of this. Cross fade and groups touch alpha
// only: tint alpha 0.5, fade 0.5 and groups 0.8 give 0.2. multiplierOf in draw.cpp works out the
// same product from its per-frame memo, so the two have to change together.
glm::vec4 Graphic::renderMultiplier() {
    glm::vec4 m = tint;
    m.a *= crossFadeAlpha * detail::groupStateOf(gameObject()).alpha;
    return m;
}

bool Graphic::Raycast(glm::vec2 screenPoint, const render::Camera* cam) {
    if (!isActiveAndEnabled()) return false;
    if (!rectangleContainsScreenPoint(rectTransform(), screenPoint, cam)) return false;
    // Set by a group that ignores its parents. From then on groups are no longer asked, but
    // filters further up still are.
    bool groupsDone = false;
    for (Transform* t = &transform(); t; t = t->parent()) {
        GameObject& go = t->gameObject();
        bool isCanvas = false;
        // Indexed, with the size read anew each turn, so no iterator is held while a filter's own
        // code runs.
        for (std::size_t i = 0; i < go.components().size(); ++i) {
            Component* c = go.components()[i].get();
            if (c->isDestroying()) continue;
            if (dynamic_cast<Canvas*>(c)) isCanvas = true;
            if (auto* g = dynamic_cast<CanvasGroup*>(c); g && !groupsDone && g->enabled()) {
                if (!g->blocksRaycasts) return false;
                if (g->ignoreParentGroups) groupsDone = true;
            }
            if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c)) {
                // A filter that is not a Behaviour has no enabled flag and is always asked.
                auto* b = dynamic_cast<Behaviour*>(c);
                if (b && !b->enabled()) continue;
                if (!f->IsRaycastLocationValid(screenPoint, cam)) return false;
            }
        }
        // Tested after the whole component list, so groups and filters on the canvas's own object
        // still count; those above it do not.
        if (isCanvas) break;
    }
    return true;
}

namespace {
UIVertex vert(float x, float y, glm::vec4 c, float u, float v) { return UIVertex{{x, y, 0.0f}, c, {u, v}}; }

void quad(UIMesh& m, const Rect& r, const Rect& uv, glm::vec4 c) {
    m.addQuad(vert(r.x, r.y, c, uv.x, uv.y), vert(r.x, r.y + r.height, c, uv.x, uv.y + uv.height),
              vert(r.x + r.width, r.y + r.height, c, uv.x + uv.width, uv.y + uv.height),
              vert(r.x + r.width, r.y, c, uv.x + uv.width, uv.y));
}
} // namespace

void Graphic::populateMesh(UIMesh& mesh) { quad(mesh, rectTransform().rect(), Rect{0, 0, 1, 1}, color); }

// ----- Image ------------------------------------------------------------------------------------

void Image::SetNativeSize() {
    const auto& sp = activeSprite();
    if (!sp) return;
    rectTransform().SetSizeWithCurrentAnchors(Axis::Horizontal, detail::spritePixelSize(*sp).x);
    rectTransform().SetSizeWithCurrentAnchors(Axis::Vertical, detail::spritePixelSize(*sp).y);
}

float Image::preferredWidth() { return activeSprite() ? detail::spritePixelSize(*activeSprite()).x : 0.0f; }
float Image::preferredHeight() { return activeSprite() ? detail::spritePixelSize(*activeSprite()).y : 0.0f; }

std::shared_ptr<render::Texture> Image::mainTexture() const {
    // With no sprite, geometryOf in draw.cpp puts in the atlas's white corner, or the white
    // texture when the graphic has its own material.
    return activeSprite() ? detail::spriteTexture(*activeSprite()) : nullptr;
}

namespace {
// Shrinks r to the sprite's aspect, centred on the pivot's side as the element's own rectangle is.
Rect preserveAspectRect(Rect r, glm::vec2 spriteSize, glm::vec2 pivot) {
    // Guards the divisions below; an empty rectangle or sprite leaves r unchanged.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    const float spriteRatio = spriteSize.x / spriteSize.y, rectRatio = r.width / r.height;
    // A sprite wider in proportion keeps the full width and gives up height. A 200 x 100 sprite in
    // a 100 x 100 rectangle gets a height of 50, and the spare 50 is shared out by the pivot: y
    // moves by 25 at 0.5 and stays put at 0.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

// A pie of the rectangle from the fill origin, fillAmount of a full turn.
void radialFill(UIMesh& m, const Rect& r, const Rect& uv, glm::vec4 c, float amount, int origin,
                bool clockwise) {
    constexpr float kTau = 6.28318530718f;
    // A full turn has 64 segments and a quarter 16; the max keeps at least one.
    const int segments = std::max(1, static_cast<int>(std::ceil(64.0f * amount)));
    const glm::vec2 ctr = r.center();
    // The double remainder brings negative origins into 0 to 3, so -1 acts as 3. Origin 0 starts
    // at minus a quarter turn, straight down, and each step adds a quarter turn counterclockwise.
    const float startAngle =
        (-0.25f + 0.25f * static_cast<float>(((origin % 4) + 4) % 4)) * kTau; // 0 bottom, 1 right...
    // Follows the direction from the centre to whichever edge comes first, so the rim is the
    // rectangle and not a circle. In a 200 x 100 rectangle at 45 degrees the limits are about 141
    // and 71; the smaller gives the point (50, 50) from the centre, on the top edge. The 1e30
    // means no limit along an axis the direction hardly moves on.
    auto pointAt = [&](float a) {
        const glm::vec2 dir(std::cos(a), std::sin(a));
        const float sx = std::abs(dir.x) > 1e-6f ? (r.width * 0.5f) / std::abs(dir.x) : 1e30f;
        const float sy = std::abs(dir.y) > 1e-6f ? (r.height * 0.5f) / std::abs(dir.y) : 1e30f;
        return ctr + dir * std::min(sx, sy);
    };
    auto uvOf = [&](glm::vec2 p) {
        const float u = r.width > 0 ? (p.x - r.x) / r.width : 0.0f,
                    v = r.height > 0 ? (p.y - r.y) / r.height : 0.0f;
        return glm::vec2(uv.x + u * uv.width, uv.y + v * uv.height);
    };
    const auto centerIndex = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back(UIVertex{{ctr, 0.0f}, c, uvOf(ctr)});
    const float sweep = amount * kTau * (clockwise ? -1.0f : 1.0f);
    // One rim point more than there are segments: the first only sets the start, and each later
    // one closes a triangle with the centre and the point before it.
    for (int i = 0; i <= segments; ++i) {
        const glm::vec2 p =
            pointAt(startAngle + sweep * static_cast<float>(i) / static_cast<float>(segments));
        m.vertices.push_back(UIVertex{{p, 0.0f}, c, uvOf(p)});
        if (i > 0) {
            const auto cur = static_cast<std::uint32_t>(m.vertices.size() - 1);
            m.indices.insert(m.indices.end(), {centerIndex, cur - 1, cur});
        }
    }
}
} // namespace

// Whatever this reads must also go into graphicKey in draw.cpp; otherwise a change to that field
// leaves the old geometry on screen.
void Image::populateMesh(UIMesh& mesh) {
    Rect r = rectTransform().rect();
    Rect uv{0, 0, 1, 1};
    if (const auto& sp = activeSprite()) {
        uv = detail::spriteUv(*sp);
        // Done before the fill, so fillAmount measures the fitted picture and not the whole
        // element.
        if (preserveAspect) r = preserveAspectRect(r, detail::spritePixelSize(*sp), rectTransform().pivot());
    }
    if (type != ImageType::Filled) {
        quad(mesh, r, uv, color);
        return;
    }
    const float a = std::clamp(fillAmount, 0.0f, 1.0f);
    // The mesh stays empty, and drawCanvas then leaves the graphic out of its batches and its
    // count.
    if (a <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
        radialFill(mesh, r, uv, color, a, fillOrigin, fillClockwise);
        return;
    }
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // Only an origin of exactly 1 fills from the right or top; other values fill from the left or
    // bottom.
    const bool fromEnd = fillOrigin == 1;
    // The pointers pick the axis, so the rectangle and its texture part are cut by the same share
    // and the picture is uncovered, not squeezed.
    float* pos = axis == 0 ? &r.x : &r.y;
    float* len = axis == 0 ? &r.width : &r.height;
    float* upos = axis == 0 ? &uv.x : &uv.y;
    float* ulen = axis == 0 ? &uv.width : &uv.height;
    // The shift uses the full lengths and so must come before they are scaled. For x = 0, width
    // 200 and a = 0.25 the piece starts at 150 and is 50 wide, with u running from 0.75 to 1.
    if (fromEnd) {
        *pos += *len * (1.0f - a);
        *upos += *ulen * (1.0f - a);
    }
    *len *= a;
    *ulen *= a;
    quad(mesh, r, uv, color);
}

// ----- RawImage ---------------------------------------------------------------------------------

void RawImage::SetNativeSize() {
    if (!texture) return;
    // The size of the part shown, not of the whole texture: a uvRect 0.5 wide on a 512 pixel
    // texture gives 256.
    const glm::vec2 s = detail::texturePixelSize(*texture) * glm::vec2(uvRect.width, uvRect.height);
    rectTransform().SetSizeWithCurrentAnchors(Axis::Horizontal, s.x);
    rectTransform().SetSizeWithCurrentAnchors(Axis::Vertical, s.y);
}

void RawImage::populateMesh(UIMesh& mesh) { quad(mesh, rectTransform().rect(), uvRect, color); }

std::shared_ptr<render::Texture> RawImage::mainTexture() const { return texture; }

} // namespace eng::ui
