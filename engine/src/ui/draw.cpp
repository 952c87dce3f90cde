// Drawing of the canvases through the render module: each canvas's graphics (shadows first) in
// hierarchy order, batched while they share a texture, in screen pixels after the cameras.
#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui {

namespace {
// What one graphic added to its batch last time it was drawn (screen pixels, colours multiplied,
// indices from 0), with the key of everything that geometry came from: while the key is the same the
// geometry is reused as it is.
struct GraphicCache {
    std::string key;
    std::shared_ptr<render::Texture> texture; // the batch's texture (the atlas for plain graphics)
    std::vector<glm::vec3> positions;
    std::vector<Color> colors;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    std::int64_t seenFrame = -1;
};

// The meshes one canvas drew with last frame, one per batch; they are kept and rewritten in place only
// where their geometry changed, so an unchanged screen uploads nothing. When every graphic of the
// canvas is unchanged and in the same order, the kept meshes are submitted again untouched.
struct BatchSlot {
    std::shared_ptr<render::Texture> texture;
    std::shared_ptr<render::Material> material;
    std::shared_ptr<render::Mesh> mesh;
};
struct CanvasMeshes {
    Ref<Canvas> canvas;
    std::vector<BatchSlot> slots;
    std::int64_t drawnFrame = -1;
    std::vector<const Graphic*> order; // the graphics drawn last frame, in order
    int drawnCount = 0;                // of which had geometry
};

struct DrawState {
    int lastCount = 0;
    bool installed = false;
    std::shared_ptr<render::Texture> atlas;
    std::uint64_t atlasVersion = 0;
    std::map<std::uint32_t, std::shared_ptr<render::Material>> materials; // by texture id
    std::vector<CanvasMeshes> canvases;
    std::unordered_map<const Graphic*, GraphicCache> graphics;
    // Per object, this frame: the canvas groups' alpha product and the nearest canvas (see upFrom).
    std::unordered_map<const Transform*, std::pair<float, Canvas*>> up;
    std::int64_t frame = 0;
    UIMesh scratch;
    std::string key; // the key being built, kept for its capacity
};
DrawState& D() {
    static DrawState d;
    return d;
}

// Appends the bytes of plain values (and strings with their length) to a key.
struct KeyWriter {
    std::string& out;
    template <class T> KeyWriter& operator<<(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        out.append(reinterpret_cast<const char*>(&v), sizeof v);
        return *this;
    }
    KeyWriter& operator<<(const std::string& str) {
        *this << str.size();
        out.append(str);
        return *this;
    }
};

// What an object inherits from above, worked out once per object a frame: the alpha product of the
// enabled canvas groups from it up (as detail::groupStateOf, stopping above a group that ignores its
// parents) and the nearest canvas (as GetComponentInParent<Canvas>). `rt` is the object's rectangle
// (none: the object has none, or it is not known), whose kept component lists spare a search.
std::pair<float, Canvas*> upFrom(const Transform& t, const RectTransform* rt) {
    auto& memo = D().up;
    if (auto it = memo.find(&t); it != memo.end()) return it->second;
    float alpha = 1.0f;
    bool stop = false;
    auto addGroup = [&](const CanvasGroup* g) {
        if (!g || !g->enabled() || g->isDestroying()) return;
        alpha *= g->alpha;
        if (g->ignoreParentGroups) stop = true;
    };
    Canvas* canvas = nullptr;
    if (rt) {
        const RectTransform::NodeParts& parts = rt->nodeParts();
        canvas = parts.canvas;
        if (canvas && canvas->isDestroying()) canvas = t.gameObject().GetComponent<Canvas>();
        for (const CanvasGroup* g : parts.canvasGroups)
            addGroup(g);
    } else {
        canvas = t.gameObject().GetComponent<Canvas>();
        for (auto& c : t.gameObject().components())
            addGroup(dynamic_cast<const CanvasGroup*>(c.get()));
    }
    if (const Transform* parent = t.parent(); parent && (!stop || !canvas)) {
        const auto [parentAlpha, parentCanvas] = upFrom(*parent, rt ? rt->parentRect() : nullptr);
        if (!stop) alpha *= parentAlpha;
        if (!canvas) canvas = parentCanvas;
    }
    return memo[&t] = {alpha, canvas};
}

// Graphic::renderMultiplier, from the alpha above worked out once per object.
glm::vec4 multiplierOf(Graphic& g) {
    glm::vec4 m = g.tint;
    m.a *= g.crossFadeAlpha * upFrom(g.transform(), &g.rectTransform()).first;
    return m;
}

// The key of everything a graphic's drawn geometry depends on; false for a kind of graphic whose
// geometry it cannot know (drawn anew every frame). The kind is told by its exact type: a class derived
// from one of these may draw from fields of its own.
bool graphicKey(Graphic& g, const render::Camera* cam, const std::shared_ptr<render::Texture>& tex,
                bool white, std::string& key) {
    key.clear();
    KeyWriter w{key};
    const std::type_info* type = &typeid(g);
    w << type;
    if (type == &typeid(Image)) {
        auto& img = static_cast<Image&>(g);
        const auto& sp = img.activeSprite();
        w << sp.get() << img.type << img.fillMethod << img.fillAmount << img.fillOrigin << img.fillClockwise
          << img.preserveAspect << img.rectTransform().pivot();
        if (sp) w << detail::spriteUv(*sp) << detail::spritePixelSize(*sp);
    } else if (type == &typeid(RawImage)) {
        w << static_cast<RawImage&>(g).uvRect;
    } else if (type == &typeid(Text)) {
        auto& t = static_cast<Text&>(g);
        Canvas* cv = upFrom(t.transform(), &t.rectTransform()).second;
        w << t.text << t.fontSize << t.bold << t.alignment << t.supportRichText << t.horizontalOverflow
          << t.verticalOverflow << t.lineSpacing << (cv ? cv->scaleFactor() : 1.0f);
    } else if (type != &typeid(Graphic)) {
        return false;
    }
    w << g.rectTransform().rect() << g.color << multiplierOf(g) << g.transform().localToWorldMatrix()
      << tex.get() << g.material.get() << white << detail::atlasGeneration() << cam;
    if (cam) w << cam->viewProjection() << cam->pixelRect();
    for (const Shadow* s : g.rectTransform().nodeParts().shadows)
        w << s->enabled() << s->isDestroying() << s->effectColor << s->effectDistance << s->useGraphicAlpha;
    return true;
}

std::shared_ptr<render::Material> materialFor(const std::shared_ptr<render::Texture>& tex) {
    auto& m = D().materials;
    if (auto it = m.find(tex->id()); it != m.end() && it->second->mainTexture() == tex) return it->second;
    if (m.size() > 256) m.clear();
    auto mat = std::make_shared<render::Material>("Sprites/Default");
    mat->name = "UI " + tex->name;
    mat->setMainTexture(tex);
    m[tex->id()] = mat;
    return mat;
}

CanvasMeshes& meshesOf(Canvas& c) {
    DrawState& d = D();
    for (auto& cm : d.canvases)
        if (cm.canvas.get() == &c) return cm;
    d.canvases.push_back({Ref<Canvas>(&c), {}, -1, {}, 0});
    return d.canvases.back();
}

// Geometry of consecutive graphics that share a texture, in screen pixels.
struct Batch {
    std::shared_ptr<render::Texture> texture;
    std::shared_ptr<render::Material> material; // a graphic's own, else the texture's default
    std::vector<glm::vec3> positions;
    std::vector<Color> colors;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    CanvasMeshes* target = nullptr;
    std::size_t used = 0; // slots of the target filled this frame

    void flush() {
        if (!texture || indices.empty()) {
            clear();
            return;
        }
        if (used == target->slots.size()) target->slots.emplace_back();
        BatchSlot& slot = target->slots[used++];
        if (!slot.mesh) {
            slot.mesh = std::make_shared<render::Mesh>();
            slot.mesh->name = "UI";
        }
        render::Mesh& mesh = *slot.mesh;
        // Rewritten in place only where something changed (the device re-uploads a changed mesh).
        if (mesh.vertices() != positions) mesh.setVertices(positions);
        if (mesh.colors() != colors) mesh.setColors(colors);
        if (mesh.uv() != uvs) mesh.setUV(uvs);
        if (mesh.GetIndices(0) != indices) mesh.setTriangles(indices);
        slot.texture = texture;
        slot.material = material;
        if (material && !material->mainTexture()) material->setMainTexture(texture);
        render::drawOverlay(slot.mesh, material ? material : materialFor(texture));
        clear();
    }
    void clear() {
        positions.clear();
        colors.clear();
        uvs.clear();
        indices.clear();
    }
};

bool drawsBefore(Canvas* a, Canvas* b) {
    const bool ca = a->eventCamera() != nullptr, cb = b->eventCamera() != nullptr;
    if (ca != cb) return ca; // camera canvases first, overlays on top
    if (ca && a->eventCamera()->depth != b->eventCamera()->depth)
        return a->eventCamera()->depth < b->eventCamera()->depth;
    return a->sortingOrder < b->sortingOrder;
}

// A graphic's geometry as its batch takes it, kept from the last frame while its key is the same;
// `changed` tells whether it was built anew. Plain graphics (no texture, no material of their own) draw
// from the glyph atlas's white corner, so they batch with the text around them instead of breaking the
// batch at every change of texture.
GraphicCache& geometryOf(Graphic& g, const render::Camera* cam, bool& changed) {
    DrawState& d = D();
    std::shared_ptr<render::Texture> tex = g.mainTexture();
    const bool white = !tex && !g.material;
    if (white) tex = detail::atlasTexture();
    if (!tex) tex = render::whiteTexture();
    GraphicCache& gc = d.graphics[&g];
    gc.seenFrame = d.frame;
    const bool keyed = graphicKey(g, cam, tex, white, d.key);
    changed = !keyed || gc.texture != tex || d.key != gc.key;
    if (!changed) return gc;
    gc.key = keyed ? d.key : std::string();
    gc.texture = tex;
    gc.positions.clear();
    gc.colors.clear();
    gc.uvs.clear();
    UIMesh& m = d.scratch;
    buildGraphicMesh(g, m);
    gc.indices.assign(m.indices.begin(), m.indices.end());
    if (m.indices.empty()) return gc;
    const glm::vec4 mult = multiplierOf(g);
    const glm::mat4 model = g.transform().localToWorldMatrix();
    const glm::vec2 whiteUv = detail::atlasWhiteUv();
    for (const UIVertex& v : m.vertices) {
        const glm::vec3 world = glm::vec3(model * glm::vec4(v.position, 1.0f));
        gc.positions.emplace_back(detail::worldToScreen(cam, world), 0.0f);
        gc.colors.push_back(v.color * mult);
        gc.uvs.push_back(white ? whiteUv : v.uv);
    }
    return gc;
}

void appendGraphic(Batch& batch, const GraphicCache& gc) {
    const auto base = static_cast<std::uint32_t>(batch.positions.size());
    batch.positions.insert(batch.positions.end(), gc.positions.begin(), gc.positions.end());
    batch.colors.insert(batch.colors.end(), gc.colors.begin(), gc.colors.end());
    batch.uvs.insert(batch.uvs.end(), gc.uvs.begin(), gc.uvs.end());
    for (std::uint32_t i : gc.indices)
        batch.indices.push_back(base + i);
}

// Submits the meshes a canvas drew with last frame again, as they are.
void resubmit(const CanvasMeshes& cm) {
    for (const BatchSlot& slot : cm.slots) {
        if (slot.material && !slot.material->mainTexture()) slot.material->setMainTexture(slot.texture);
        render::drawOverlay(slot.mesh, slot.material ? slot.material : materialFor(slot.texture));
    }
}

void drawCanvas(Canvas& c, bool submit, int& count) {
    render::Camera* cam = c.eventCamera();
    if (c.renderMode == RenderMode::ScreenSpaceCamera && cam && !cam->isActiveAndEnabled()) return;
    const std::vector<Graphic*> graphics = c.graphicsInOrder(true);
    if (!submit) {
        count += static_cast<int>(graphics.size());
        return;
    }
    CanvasMeshes& cm = meshesOf(c);
    cm.drawnFrame = D().frame;
    RectTransform::CacheScope scope;            // no game code runs while the graphics are looked at
    static std::vector<GraphicCache*> geometry; // kept for its capacity
    geometry.clear();
    bool same =
        graphics.size() == cm.order.size() && std::equal(graphics.begin(), graphics.end(), cm.order.begin());
    for (Graphic* g : graphics) {
        bool changed = false;
        geometry.push_back(&geometryOf(*g, cam, changed));
        same = same && !changed;
    }
    if (same) {
        resubmit(cm);
        count += cm.drawnCount;
        return;
    }
    static Batch batch; // its arrays keep their capacity from frame to frame
    batch.target = &cm;
    batch.used = 0;
    int drawn = 0;
    for (std::size_t k = 0; k < graphics.size(); ++k) {
        const GraphicCache& gc = *geometry[k];
        if (gc.indices.empty()) continue;
        ++drawn;
        if (gc.texture != batch.texture || graphics[k]->material != batch.material) {
            batch.flush();
            batch.texture = gc.texture;
            batch.material = graphics[k]->material;
        }
        appendGraphic(batch, gc);
    }
    batch.flush();
    batch.texture.reset();
    batch.material.reset();
    cm.slots.resize(batch.used); // batches no longer drawn let their meshes go
    cm.order.assign(graphics.begin(), graphics.end());
    cm.drawnCount = drawn;
    count += drawn;
}
} // namespace

void buildGraphicMesh(Graphic& g, UIMesh& mesh) {
    mesh.clear();
    static UIMesh base; // kept for its capacity
    base.clear();
    g.populateMesh(base);
    if (base.vertices.empty()) return;
    std::vector<Shadow*> shadows;
    for (Shadow* s : g.gameObject().GetComponents<Shadow>())
        if (s->enabled()) shadows.push_back(s);
    for (std::size_t k = shadows.size(); k-- > 0;) {
        const Shadow& s = *shadows[k];
        const auto offset = static_cast<std::uint32_t>(mesh.vertices.size());
        for (UIVertex v : base.vertices) {
            v.position += glm::vec3(s.effectDistance, 0.0f);
            const float a = s.useGraphicAlpha ? s.effectColor.a * v.color.a : s.effectColor.a;
            v.color = glm::vec4(glm::vec3(s.effectColor), a);
            mesh.vertices.push_back(v);
        }
        for (std::uint32_t i : base.indices)
            mesh.indices.push_back(offset + i);
    }
    const auto offset = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), base.vertices.begin(), base.vertices.end());
    for (std::uint32_t i : base.indices)
        mesh.indices.push_back(offset + i);
}

void drawCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::enabledCanvases())
        if (c->isRootCanvas() && c->isActiveAndEnabled()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), drawsBefore);
    const bool submit = render::deviceKind() == render::DeviceKind::GL;
    int count = 0;
    DrawState& d = D();
    ++d.frame;
    d.up.clear();
    for (Canvas* c : roots)
        drawCanvas(*c, submit, count);
    // Glyphs rasterised while building this frame's text reach the atlas texture before it is drawn.
    if (submit && d.atlas) detail::atlasTexture();
    // Canvases gone or not drawn this frame, and graphics not drawn, let their meshes go.
    std::erase_if(d.canvases,
                  [&d](const CanvasMeshes& cm) { return !cm.canvas || cm.drawnFrame != d.frame; });
    std::erase_if(d.graphics, [&d](const auto& entry) { return entry.second.seenFrame != d.frame; });
    d.lastCount = count;
}

int lastDrawnGraphicCount() { return D().lastCount; }

std::shared_ptr<render::Texture> detail::atlasTexture() {
    DrawState& d = D();
    const int size = atlasSize();
    if (!d.atlas) {
        d.atlas = std::make_shared<render::Texture>(size, size, Color32{255, 255, 255, 0});
        d.atlas->name = "UI glyph atlas";
        d.atlasVersion = 0;
    }
    if (d.atlasVersion != atlasVersion()) {
        const auto& a = atlasAlpha();
        auto& px = d.atlas->pixels();
        for (int y = 0; y < size; ++y) // the texture's rows go bottom first
            for (int x = 0; x < size; ++x)
                px[static_cast<std::size_t>(y) * size + x] =
                    Color32{255, 255, 255, a[static_cast<std::size_t>(size - 1 - y) * size + x]};
        d.atlas->Apply();
        d.atlasVersion = atlasVersion();
    }
    return d.atlas;
}

void install() {
    if (D().installed) return;
    D().installed = true;
    // After the cameras (-100) and before the render module draws its overlay queue (1000); the
    // developer GUI draws straight to the screen after that, on top of everything.
    addHook(
        Hook::Render, [] { drawCanvases(); }, 900);
    addHook(
        Hook::Render, [] { devgui::frame(); }, 1100);
}

void reset() {
    detail::canvasList().clear();
    detail::raycasterList().clear();
    detail::physicsRaycasterList().clear();
    D().materials.clear();
    D().canvases.clear();
    D().graphics.clear();
    D().lastCount = 0;
}

} // namespace eng::ui
