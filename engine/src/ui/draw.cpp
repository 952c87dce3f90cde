// Drawing of the canvases through the render module: each canvas's graphics (shadows first) in
// hierarchy order, batched while they share a texture, in screen pixels after the cameras.
#include <algorithm>
#include <map>

#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui {

namespace {
// The meshes one canvas drew with last frame, one per batch; they are kept and rewritten in place only
// where their geometry changed, so an unchanged screen uploads nothing.
struct BatchSlot {
    std::shared_ptr<render::Texture> texture;
    std::shared_ptr<render::Material> material;
    std::shared_ptr<render::Mesh> mesh;
};
struct CanvasMeshes {
    Ref<Canvas> canvas;
    std::vector<BatchSlot> slots;
    std::int64_t drawnFrame = -1;
};

struct DrawState {
    int lastCount = 0;
    bool installed = false;
    std::shared_ptr<render::Texture> atlas;
    std::uint64_t atlasVersion = 0;
    std::map<std::uint32_t, std::shared_ptr<render::Material>> materials; // by texture id
    std::vector<CanvasMeshes> canvases;
    std::int64_t frame = 0;
    UIMesh scratch;
};
DrawState& D() {
    static DrawState d;
    return d;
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
    d.canvases.push_back({Ref<Canvas>(&c), {}, -1});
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

// Plain graphics (no texture, no material of their own) draw from the glyph atlas's white corner, so
// they batch with the text around them instead of breaking the batch at every change of texture.
void appendGraphic(Batch& batch, Graphic& g, const UIMesh& m, const render::Camera* cam, bool white) {
    const glm::vec4 mult = g.renderMultiplier();
    const glm::mat4 model = g.transform().localToWorldMatrix();
    const glm::vec2 whiteUv = detail::atlasWhiteUv();
    const auto base = static_cast<std::uint32_t>(batch.positions.size());
    for (const UIVertex& v : m.vertices) {
        const glm::vec3 world = glm::vec3(model * glm::vec4(v.position, 1.0f));
        const glm::vec2 screen = detail::worldToScreen(cam, world);
        batch.positions.emplace_back(screen, 0.0f);
        batch.colors.push_back(v.color * mult);
        batch.uvs.push_back(white ? whiteUv : v.uv);
    }
    for (std::uint32_t i : m.indices)
        batch.indices.push_back(base + i);
}

void drawCanvas(Canvas& c, bool submit, int& count) {
    render::Camera* cam = c.eventCamera();
    if (c.renderMode == RenderMode::ScreenSpaceCamera && cam && !cam->isActiveAndEnabled()) return;
    const std::vector<Graphic*> graphics = c.graphicsInOrder(true);
    if (!submit) {
        count += static_cast<int>(graphics.size());
        return;
    }
    static Batch batch; // its arrays keep their capacity from frame to frame
    CanvasMeshes& cm = meshesOf(c);
    cm.drawnFrame = D().frame;
    batch.target = &cm;
    batch.used = 0;
    UIMesh& m = D().scratch;
    std::shared_ptr<render::Texture> atlas;
    for (Graphic* g : graphics) {
        buildGraphicMesh(*g, m);
        if (m.indices.empty()) continue;
        ++count;
        std::shared_ptr<render::Texture> tex = g->mainTexture();
        const bool white = !tex && !g->material;
        if (white) {
            if (!atlas) atlas = detail::atlasTexture();
            tex = atlas;
        }
        if (!tex) tex = render::whiteTexture();
        if (tex != batch.texture || g->material != batch.material) {
            batch.flush();
            batch.texture = tex;
            batch.material = g->material;
        }
        appendGraphic(batch, *g, m, cam, white);
    }
    batch.flush();
    batch.texture.reset();
    batch.material.reset();
    cm.slots.resize(batch.used); // batches no longer drawn let their meshes go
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
    for (Canvas* c : roots)
        drawCanvas(*c, submit, count);
    // Canvases gone or not drawn this frame let their meshes go.
    std::erase_if(d.canvases,
                  [&d](const CanvasMeshes& cm) { return !cm.canvas || cm.drawnFrame != d.frame; });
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
    D().materials.clear();
    D().canvases.clear();
    D().lastCount = 0;
}

} // namespace eng::ui
