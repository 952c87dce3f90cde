// Canvases: scaling to the screen, placing the canvas plane, the layout pass and the drawing order.
#include <algorithm>
#include <cmath>

#include "eng/input.hpp"
#include "eng/ui.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui {

namespace detail {
// Enabled canvases in the order they were enabled. An entry can turn empty when its canvas goes
// away, so prune the list before using the pointers, as enabledCanvases does.
std::vector<Ref<Canvas>>& canvasList() {
    static std::vector<Ref<Canvas>> list;
    return list;
}

// Climbs from the object to the top of the hierarchy, multiplying alphas and and-ing the flags: a
// group of alpha 0.5 under another of 0.5 gives 0.25, and one non-interactable ancestor is enough
// to switch interaction off.
GroupState groupStateOf(const GameObject& go) {
    GroupState s;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (auto& c : t->gameObject().components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->enabled() || g->isDestroying()) continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            // Only noted here and acted on after the component loop, so other groups on this same
            // object still count; just the ancestors are left out.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return s;
}
} // namespace detail

namespace {
template <class T> void pruneList(std::vector<Ref<T>>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<T>& r) { return !r; }), v.end());
}
template <class T> void removeFrom(std::vector<Ref<T>>& v, T* p) {
    v.erase(std::remove_if(v.begin(), v.end(), [p](const Ref<T>& r) { return !r || r.get() == p; }), v.end());
}
} // namespace

void detail::prune() {
    pruneList(canvasList());
    pruneList(raycasterList());
}

Canvas::Canvas() { setWantsUpdate(false); }

void Canvas::OnEnable() {
    install();
    // Removing first keeps a single entry per canvas and moves one that is enabled again to the
    // end.
    removeFrom(detail::canvasList(), this);
    detail::canvasList().push_back(Ref<Canvas>(this));
}
void Canvas::OnDisable() { removeFrom(detail::canvasList(), this); }

std::vector<Canvas*> Canvas::enabledCanvases() {
    pruneList(detail::canvasList());
    std::vector<Canvas*> out;
    for (auto& r : detail::canvasList())
        out.push_back(r.get());
    return out;
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

// Doesn't stop at the first canvas found: each one higher up replaces the last, so the outermost
// wins. Returns this canvas when there is none above.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

// A nested canvas takes its root's factor; its own scale settings are ignored. The result is
// positive, since size() divides by it.
float Canvas::scaleFactor() const {
    const Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    if (root != this) return root->scaleFactor();
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    const float w = static_cast<float>(input::screenWidth()), h = static_cast<float>(input::screenHeight());
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || w <= 0.0f || h <= 0.0f) return 1.0f;
    // Blending logarithms treats doubling and halving as equal and opposite. With a 1000x1000
    // reference on a 2000x500 screen, lw is 1 and lh is -1; a match of 0.5 gives 0, so the factor
    // is 1, where a plain average of 2 and 0.5 would give 1.25.
    const float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(lw + (lh - lw) * m);
}

glm::vec2 Canvas::size() const {
    const float s = scaleFactor();
    return glm::vec2(static_cast<float>(input::screenWidth()), static_cast<float>(input::screenHeight())) / s;
}

// Null means that canvas units are placed in screen pixels, which is also the fallback when the
// root's camera is unset or being destroyed.
render::Camera* Canvas::eventCamera() const {
    const Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    if (root->renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    render::Camera* cam = root->worldCamera.get();
    return detail::cameraUsable(cam) ? cam : nullptr;
}

void Canvas::place() {
    RectTransform* rt = RectTransform::of(gameObject());
    // Both branches below position the canvas by its centre, so any other pivot would shift it.
    if (rt->pivot_ != glm::vec2(0.5f)) {
        rt->pivot_ = glm::vec2(0.5f);
        rt->invalidate();
    }
    Transform& t = transform();
    if (render::Camera* cam = eventCamera()) {
        glm::vec3 center;
        glm::quat rot;
        float worldHeight = 1.0f;
        detail::canvasPlane(*cam, planeDistance, center, rot, worldHeight);
        // World units per canvas unit: a view 10 units high over a canvas 1000 high gives 0.01.
        // The lower bound keeps a zero-height screen from dividing by zero.
        const float s = worldHeight / std::max(size().y, 1e-6f);
        t.setPosition(center);
        t.setRotation(rot);
        t.localScale = glm::vec3(s);
        return;
    }
    const float s = scaleFactor();
    t.setPosition(glm::vec3(input::screenWidth() * 0.5f, input::screenHeight() * 0.5f, 0.0f));
    t.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.localScale = glm::vec3(s);
}

void Canvas::walk(Transform& t, std::vector<Graphic*>* out, bool nested, bool layout) {
    GameObject& go = t.gameObject();
    // An inactive object drops its entire subtree from both layout and drawing.
    if (!go.activeSelf()) return;
    RectTransform* rt = go.GetComponent<RectTransform>();
    if (!rt) { // a plain object inside a UI: its children still belong to the canvas
        for (Transform* ch : std::vector<Transform*>(t.children()))
            walk(*ch, out, nested, layout);
        return;
    }
    const RectTransform::NodeParts& parts = rt->nodeParts();
    // A nested canvas whose graphics aren't wanted still has to be laid out with its parents, so
    // the walk goes on with no output list. With no layout to do either, the branch ends. The
    // canvas the walk started from is exempt.
    if (parts.canvas && &t != &transform() && !nested) {
        if (!layout) return;
        out = nullptr;
    }
    // Parents come before children: this rectangle is written first, then its groups arrange the
    // children, and only then does the recursion visit them.
    if (layout) {
        rt->writeLocal();
        for (LayoutGroup* lg : parts.groups)
            if (lg->enabled() && !lg->isDestroying()) lg->setLayout();
    }
    if (out)
        for (Graphic* g : parts.graphics)
            if (g->enabled() && !g->isDestroying()) {
                // The size before the push is the graphic's index in the list, so parents get
                // lower depths than their children and earlier siblings lower ones than later
                // siblings.
                g->depth_ = static_cast<int>(out->size());
                out->push_back(g);
            }
    const auto& kids = t.children();
    for (std::size_t i = 0; i < kids.size(); ++i)
        walk(*kids[i], out, nested, layout);
}

void Canvas::updateLayout() {
    RectTransform::CacheScope scope;
    Canvas* root = rootCanvas();
    root->walk(root->transform(), nullptr, true, true); // the root's own rectangle places it first
}

std::vector<Graphic*> Canvas::graphicsInOrder(bool nested) {
    std::vector<Graphic*> out;
    if (!gameObject().activeInHierarchy()) return out;
    RectTransform::CacheScope scope;
    Canvas* root = rootCanvas();
    if (root == this) {
        walk(transform(), &out, nested, true);
    } else {
        // Layout has to start at the root because this canvas's rectangle depends on its
        // ancestors. The second walk then only collects, with depths counted from 0 within this
        // canvas.
        root->updateLayout();
        walk(transform(), &out, nested, false);
    }
    return out;
}

void rebuildLayout(RectTransform& rt) {
    if (Canvas* c = rt.canvas())
        c->updateLayout();
    else
        rt.syncTransform();
}

} // namespace eng::ui
