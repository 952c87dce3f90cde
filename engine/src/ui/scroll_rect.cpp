// Scroll views: content dragged inside a viewport, held to its bounds, with inertia on real time.
#include <algorithm>
#include <cmath>

#include "eng/time.hpp"
#include "eng/ui.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui {

// Without a viewport the scroll view's own rectangle serves as the view.
RectTransform& ScrollRect::viewRect() {
    if (RectTransform* v = viewport.get()) return *v;
    return *RectTransform::of(gameObject());
}

Rect ScrollRect::contentBoundsInView() {
    RectTransform* c = content.get();
    if (!c) return {};
    RectTransform& view = viewRect();
    const auto corners = c->GetWorldCorners();
    // The corners above place just the content and its ancestors. The view need not be one of
    // them, so it is placed here before its matrix is read.
    view.syncTransform();
    const glm::mat4 inv = view.transform().worldToLocalMatrix();
    // The extremes of the four corners give a box along the view's axes, which encloses the
    // content even when it is rotated or scaled.
    glm::vec2 mn(1e30f), mx(-1e30f);
    for (const auto& w : corners) {
        const glm::vec3 p = glm::vec3(inv * glm::vec4(w, 1.0f));
        mn = glm::min(mn, glm::vec2(p));
        mx = glm::max(mx, glm::vec2(p));
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

// How far the content must move (view space) to be back inside the view after moving by `delta`.
glm::vec2 ScrollRect::offsetToBounds(glm::vec2 delta) {
    const Rect view = viewRect().rect();
    Rect b = contentBoundsInView();
    b.x += delta.x;
    b.y += delta.y;
    glm::vec2 off(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float bmin = b.min()[a], bmax = b.max()[a], vmin = view.min()[a], vmax = view.max()[a];
        if (bmax - bmin <= vmax - vmin) {
            // Smaller than the view: held at the view's top (vertical) or left (horizontal).
            off[a] = a == 1 ? vmax - bmax : vmin - bmin;
        } else if (bmin > vmin) {
            // The content's low edge has come inside the view: content from -80 to 320 in a view
            // from -100 to 100 has to move by -20.
            off[a] = vmin - bmin;
        } else if (bmax < vmax) {
            off[a] = vmax - bmax;
        }
    }
    return off;
}

glm::vec2 ScrollRect::normalizedPosition() {
    const Rect view = viewRect().rect();
    const Rect b = contentBoundsInView();
    glm::vec2 n(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float range = b.size()[a] - view.size()[a];
        // 0 means the low edges (left, bottom) meet, 1 the high edges. A view from 0 to 200 over
        // content from -100 to 400 has a range of 300 and gives 100 / 300, about 0.33. Content
        // that fits gives 0.
        n[a] = range > 0.0f ? (view.min()[a] - b.min()[a]) / range : 0.0f;
    }
    return n;
}

void ScrollRect::setNormalizedPosition(glm::vec2 target) {
    RectTransform* c = content.get();
    if (!c) return;
    const Rect view = viewRect().rect();
    const Rect b = contentBoundsInView();
    glm::vec2 pos = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
        const float range = b.size()[a] - view.size()[a];
        if (range <= 0.0f) continue;
        // The inverse of normalizedPosition: target 1 with a range of 300 and a view starting at 0
        // puts the content's low edge at -300. The target is not clamped. The shift is measured in
        // view space but added to the anchored position, so it is exact when the content's parent
        // shares the view's axes and scale.
        const float wantMin = view.min()[a] - target[a] * range;
        pos[a] += wantMin - b.min()[a];
    }
    c->setAnchoredPosition(pos);
    onValueChanged.raise(normalizedPosition());
}

// Stops a coasting content at once, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    glm::vec2 local;
    Canvas* cv = viewRect().canvas();
    if (!screenPointToLocalPoint(viewRect(), e.position, cv ? cv->eventCamera() : nullptr, local)) return;
    // OnDrag works from these two starting points and does not add up steps, so content held at an
    // edge comes back in line with the pointer when it returns.
    pointerStart_ = local;
    contentStart_ = c->anchoredPosition();
    prevPosition_ = contentStart_;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!dragging_ || !c || !isActiveAndEnabled()) return;
    glm::vec2 local;
    Canvas* cv = viewRect().canvas();
    if (!screenPointToLocalPoint(viewRect(), e.position, cv ? cv->eventCamera() : nullptr, local)) return;
    glm::vec2 pos = contentStart_ + (local - pointerStart_);
    // A locked axis keeps the content's present position, which also makes its delta below zero.
    if (!horizontal) pos.x = c->anchoredPosition().x;
    if (!vertical) pos.y = c->anchoredPosition().y;
    const glm::vec2 off = offsetToBounds(pos - c->anchoredPosition());
    if (movementType == MovementType::Clamped) {
        pos += off;
    } else if (movementType == MovementType::Elastic) {
        const Rect view = viewRect().rect();
        for (int a = 0; a < 2; ++a)
            if (off[a] != 0.0f) {
                // The content is first put back on its bound and then let past it by a damped
                // part. Dragged 100 too far in a view of 200, it goes 200 * (1 - 1 / 1.275), about
                // 43. The part grows ever more slowly and stays below the view size.
                const float overStretch = -off[a], viewSize = view.size()[a];
                const float rubber =
                    (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / std::max(viewSize, 1.0f) + 1.0f)) *
                    viewSize;
                pos[a] += off[a] + std::copysign(rubber, overStretch);
            }
    }
    c->setAnchoredPosition(pos);
    onValueChanged.raise(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = time::unscaledDeltaTime();
    glm::vec2 pos = c->anchoredPosition();
    if (dragging_) {
        // The velocity moves towards the latest speed by a share of dt * 10, so 20 percent at dt
        // 0.02, which evens out jerky pointer moves. The share is capped at 1 so that a long frame
        // cannot overshoot.
        if (inertia && dt > 0.0f)
            velocity = velocity + ((pos - prevPosition_) / dt - velocity) * std::min(1.0f, dt * 10.0f);
        prevPosition_ = pos;
        return;
    }
    if (dt <= 0.0f) return;
    const glm::vec2 off = offsetToBounds(glm::vec2(0.0f));
    bool moved = false;
    for (int a = 0; a < 2; ++a) {
        if (movementType == MovementType::Elastic && off[a] != 0.0f) {
            // Covers a share of the remaining way in each frame: dt 0.02 with elasticity 0.1
            // covers a fifth. An elasticity of zero or less snaps back at once.
            const float k = elasticity > 0.0f ? std::min(1.0f, dt / elasticity) : 1.0f;
            pos[a] += off[a] * k;
            velocity[a] = 0.0f;
            moved = true;
        } else if (inertia && velocity[a] != 0.0f) {
            // The rate is the part of the speed left after one second, whatever the frame rate: at
            // 0.25, half is left after 0.5 seconds.
            velocity[a] *= std::pow(decelerationRate, dt);
            // The decay alone would only creep towards zero, so slow speeds are cut off to let the
            // movement end.
            if (std::abs(velocity[a]) < 1.0f) velocity[a] = 0.0f;
            pos[a] += velocity[a] * dt;
            moved = true;
        } else {
            velocity[a] = 0.0f;
        }
    }
    if (!moved) return;
    // Coasting may have carried the content past an edge, so the bounds are checked for the
    // proposed position before it is applied.
    if (movementType == MovementType::Clamped) pos += offsetToBounds(pos - c->anchoredPosition());
    c->setAnchoredPosition(pos);
    prevPosition_ = pos;
    onValueChanged.raise(normalizedPosition());
}

} // namespace eng::ui
