// Rect transforms: the anchored rectangle of a UI element and its link to the object's Transform, with
// the per-pass caches that keep a layout pass and a raycast linear in the number of elements.
#include "eng/ui.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "ui/ui_internal.hpp"

namespace eng::ui {

namespace {
std::uint64_t g_epoch = 0; // the running scope's number (0: no scope, nothing is kept)
// Never reset, so a new scope gets a fresh number and values cached under an earlier scope do not
// match it. Numbers start at 1, which leaves 0 free to mark a cached value as stale.
std::uint64_t g_counter = 0;
} // namespace

RectTransform::CacheScope::CacheScope() {
    // A scope opened inside another joins it: it does not become the owner, so its end leaves the
    // outer scope's caches in force.
    if (g_epoch != 0) return;
    g_epoch = ++g_counter;
    owner_ = true;
}

RectTransform::CacheScope::~CacheScope() {
    if (owner_) g_epoch = 0;
}

RectTransform* RectTransform::of(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return rt;
    return go.AddComponent<RectTransform>();
}

const RectTransform::NodeParts& RectTransform::nodeParts() const {
    const auto& comps = gameObject().components();
    const Component* last = comps.empty() ? nullptr : comps.back().get();
    // The number of components and the last one serve as a cheap fingerprint: the dynamic casts
    // below run again only when one of them differs from the last time.
    if (comps.size() == partsCount_ && last == partsLast_) return parts_;
    parts_ = NodeParts{};
    for (auto& c : comps) {
        Component* comp = c.get();
        // Only the first canvas counts, while the other kinds are collected in component order.
        if (auto* cv = dynamic_cast<Canvas*>(comp); cv && !parts_.canvas) parts_.canvas = cv;
        if (auto* lg = dynamic_cast<LayoutGroup*>(comp)) parts_.groups.push_back(lg);
        if (auto* g = dynamic_cast<Graphic*>(comp)) parts_.graphics.push_back(g);
        if (auto* cg = dynamic_cast<CanvasGroup*>(comp)) parts_.canvasGroups.push_back(cg);
        if (auto* sh = dynamic_cast<Shadow*>(comp)) parts_.shadows.push_back(sh);
    }
    partsCount_ = comps.size();
    partsLast_ = last;
    return parts_;
}

RectTransform* RectTransform::parentRect() const {
    // Outside a scope the epoch is 0 and the parent is looked up on every call; inside one, the
    // result is kept, including a null for no parent rect.
    if (g_epoch != 0 && parentEpoch_ == g_epoch) return parentRect_;
    Transform* p = transform().parent();
    RectTransform* r = p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
    if (g_epoch != 0) {
        parentRect_ = r;
        parentEpoch_ = g_epoch;
    }
    return r;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

// The canvas whose own rectangle this element is, when it is a root canvas.
Canvas* RectTransform::drivingCanvas() const {
    Canvas* c = nodeParts().canvas;
    return (c && !c->isDestroying() && c->isRootCanvas()) ? c : nullptr;
}

// Without a parent rect the size is zero, so the anchors contribute nothing and the size delta
// alone gives the element's size.
glm::vec2 RectTransform::parentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : glm::vec2(0.0f);
}

Rect RectTransform::rect() const {
    if (g_epoch != 0 && rectEpoch_ == g_epoch) return rect_;
    // The anchors take a share of the parent and the size delta is added: a parent 800 wide with
    // anchors 0.25 and 0.75 and a delta of -20 gives 400 - 20 = 380. A root canvas takes its size
    // from the canvas and ignores both.
    glm::vec2 size;
    if (Canvas* c = drivingCanvas())
        size = c->size();
    else
        size = parentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // The pivot is the origin of local space: a width of 100 with pivot 0.5 runs from -50 to 50.
    const glm::vec2 mn = -pivot_ * size;
    const Rect r{mn.x, mn.y, size.x, size.y};
    if (g_epoch != 0) {
        rect_ = r;
        rectEpoch_ = g_epoch;
    }
    return r;
}

glm::vec2 RectTransform::anchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return glm::vec2(0.0f);
    const Rect pr = p->rect();
    // The reference lies between the anchors at the pivot's fraction: anchors 0.2 and 0.6 with
    // pivot 0.5 give 0.4, which in a parent running from -400 to 400 is -80.
    const glm::vec2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min() + pr.size() * a;
}

void RectTransform::absorbExternalMove() const {
    if (!hasWritten_) return;
    const glm::vec3& lp = transform().localPosition;
    // A local position differing from the one last written was set directly on the Transform. The
    // difference goes into the anchored position, so a move from x 100 to 130 adds 30 and survives
    // the next write.
    if (lp.x != written_.x || lp.y != written_.y) {
        anchoredPosition_ += glm::vec2(lp.x, lp.y) - written_;
        written_ = {lp.x, lp.y};
        worldEpoch_ = 0;
    }
}

void RectTransform::writeLocal() const {
    syncEpoch_ = g_epoch;
    if (Canvas* c = drivingCanvas()) { // a root canvas is placed over the screen
        c->place();
        worldEpoch_ = 0;
        return;
    }
    // Has to run before the local position is overwritten, or a move made directly on the
    // Transform would be lost.
    absorbExternalMove();
    const glm::vec2 local = anchorReference() + anchoredPosition_;
    glm::vec3& lp = transform().localPosition;
    if (lp.x != local.x || lp.y != local.y) worldEpoch_ = 0;
    // Only x and y follow from the anchors; z stays as set on the Transform.
    lp.x = local.x;
    lp.y = local.y;
    written_ = local;
    hasWritten_ = true;
}

glm::vec2 RectTransform::anchoredPosition() const {
    absorbExternalMove();
    return anchoredPosition_;
}

void RectTransform::setAnchorMin(glm::vec2 v) { setAnchors(v, anchorMax_); }
void RectTransform::setAnchorMax(glm::vec2 v) { setAnchors(anchorMin_, v); }
void RectTransform::setAnchors(glm::vec2 mn, glm::vec2 mx) {
    absorbExternalMove();
    anchorMin_ = mn;
    anchorMax_ = mx;
    invalidate();
    writeLocal();
}
void RectTransform::setPivot(glm::vec2 v) {
    absorbExternalMove();
    pivot_ = v;
    invalidate();
    writeLocal();
}
void RectTransform::setSizeDelta(glm::vec2 v) {
    absorbExternalMove();
    sizeDelta_ = v;
    invalidate();
    writeLocal();
}
void RectTransform::setAnchoredPosition(glm::vec2 v) {
    // An outside move must be taken in before the new value is stored. Otherwise writeLocal would
    // still find the difference and add it to v.
    absorbExternalMove();
    anchoredPosition_ = v;
    invalidate();
    writeLocal();
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    // The corners run from bottom left to top left, top right and bottom right.
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.y + r.height, 0.0f),
            glm::vec3(r.x + r.width, r.y + r.height, 0.0f), glm::vec3(r.x + r.width, r.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    const glm::mat4 m = worldMatrix();
    for (auto& p : c)
        p = glm::vec3(m * glm::vec4(p, 1.0f));
    return c;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    glm::vec2 sd = sizeDelta_;
    // Solves the size formula of rect() for the delta: a size of 300 in a parent of 400 with
    // anchors 0 and 1 needs -100.
    sd[i] = size - parentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    setSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchorValue = end ? 1.0f : 0.0f;
    absorbExternalMove();
    // Both anchors go to the chosen edge, so the size delta on this axis is the size itself. The
    // other axis is left alone.
    anchorMin_[axis] = anchorValue;
    anchorMax_[axis] = anchorValue;
    sizeDelta_[axis] = size;
    // Insets count inwards, so they are negative from the top or right. With inset 10, size 100
    // and pivot 0.5 the position is -60 from the right and 60 from the left.
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    invalidate();
    writeLocal();
}

void RectTransform::syncTransform() const {
    // Ancestors first, so that every parent rectangle is placed before its children.
    const RectTransform* chain[64];
    int n = 0;
    for (const RectTransform* r = this; r && n < 64; r = r->parentRect())
        chain[n++] = r;
    for (int i = n - 1; i >= 0; --i)
        if (g_epoch == 0 || chain[i]->syncEpoch_ != g_epoch) chain[i]->writeLocal();
}

glm::mat4 RectTransform::worldMatrix() const {
    // The kept matrix needs both marks: it was computed in this scope, and the position under it
    // was written in this scope. Writes that move the element reset worldEpoch_.
    if (g_epoch != 0 && worldEpoch_ == g_epoch && syncEpoch_ == g_epoch) return world_;
    syncTransform();
    const Transform& t = transform();
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition) *
                            glm::mat4_cast(t.localRotation) * glm::scale(glm::mat4(1.0f), t.localScale);
    glm::mat4 parent(1.0f);
    // Going through the parent's rect transform reuses its kept matrix; a parent with a plain
    // Transform supplies its own.
    if (RectTransform* p = parentRect())
        parent = p->worldMatrix();
    else if (t.parent())
        parent = t.parent()->localToWorldMatrix();
    const glm::mat4 m = parent * local;
    if (g_epoch != 0) {
        world_ = m;
        worldEpoch_ = g_epoch;
    }
    return m;
}

} // namespace eng::ui
