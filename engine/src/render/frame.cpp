// The frame's drawing: devices and hooks, camera passes (collect, sort, batch, submit), the overlay
// queue of the UI, read-back and screenshots.
#include <algorithm>
#include <functional>
#include <numeric>

#include "eng/engine.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"
#include "render/render_internal.hpp"

namespace eng::render {

namespace {

// Gathers what is to be drawn, turns it into few device calls and publishes the frame's
// statistics. Renderers and queued meshes fill one shared DrawSink per camera; submit sorts its
// items, joins neighbours that look alike, and submitRun hands each run to the device and records
// it. ensureFrame opens a frame on first use, the cameras draw, the overlay follows, and
// finishFrame takes screenshots and swaps the results out. All of it shares the State behind S(),
// including buffers that the next pass overwrites, so a pass must be submitted before another one
// starts.
struct WorldItem {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    glm::mat4 model;
    int layer, submesh;
};
struct OverlayItem {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    glm::mat4 model;
    Rect clip;
};

// `building` and `buildingDraws` belong to the frame in progress; `stats` and `draws` hold the
// last finished one, so callers do not see a half-drawn frame. The batch buffers and `order` are
// kept here to reuse their memory.
struct State {
    std::unique_ptr<Device> device;
    bool installed = false, frameBegun = false, screenCleared = false;
    int passIndex = 0;
    FrameStats stats, building;
    std::vector<DrawRecord> draws, buildingDraws;
    std::vector<WorldItem> world;
    std::vector<OverlayItem> overlay;
    struct ScreenshotRequest {
        std::string path;
        std::function<void(bool)> done;
        int scale = 1;
    };
    std::vector<ScreenshotRequest> screenshots;
    Color ambient{0.25f, 0.25f, 0.25f, 1.0f};
    int batchLimit = 64;
    DrawSink sink;
    std::vector<GpuVertex> batchVerts;
    std::vector<std::uint32_t> batchIdx;
    std::vector<int> order;
};

State& S() {
    static auto* s = new State(); // lives until exit so late-destroyed meshes can still report
    return *s;
}

// Opens the frame once, whichever of cameras, overlay or a direct renderCameraNow comes first. It
// uses the device without a check, so ensureInstalled must have run.
void ensureFrame() {
    State& s = S();
    if (s.frameBegun) return;
    s.frameBegun = true;
    s.passIndex = 0;
    s.building = FrameStats{};
    s.building.frame = time::frameCount();
    s.buildingDraws.clear();
    s.screenCleared = false;
    s.device->beginFrame(screenWidth(), screenHeight());
}

// The screen starts black each frame (so a frame without cameras reads back as black), unless the
// first pass that reaches it clears all of it anyway.
void clearScreenOnce(const Camera* first) {
    State& s = S();
    if (s.screenCleared) return;
    // Set even when the black clear is skipped below, because then the camera's own pass does the
    // clearing. A camera with rect width 0.5 does not cover the screen, so the black pass is still
    // made and the other half does not keep old pixels.
    s.screenCleared = true;
    if (first &&
        (first->clearFlags == CameraClearFlags::SolidColor ||
         first->clearFlags == CameraClearFlags::Skybox) &&
        first->rect.x <= 0 && first->rect.y <= 0 && first->rect.x + first->rect.width >= 1 &&
        first->rect.y + first->rect.height >= 1)
        return;
    PassInfo clear;
    clear.targetWidth = screenWidth(), clear.targetHeight = screenHeight();
    clear.viewport =
        Rect{0, 0, static_cast<float>(clear.targetWidth), static_cast<float>(clear.targetHeight)};
    clear.clear = CameraClearFlags::SolidColor;
    clear.clearColor = Color(0, 0, 0, 1);
    s.device->beginPass(clear);
}

LightSet gatherLights() {
    LightSet set;
    set.ambient = S().ambient;
    // Pass 0 takes directional lights and pass 1 the others. As the set holds four, two
    // directional and three point lights give both directional ones and the first two point
    // lights.
    for (int pass = 0; pass < 2; ++pass) // directional lights first
        for (Light* l : lights()) {
            if (set.count == 4) return set;
            if (!l->isActiveAndEnabled() || (l->type == LightType::Directional) != (pass == 0)) continue;
            const Transform& t = l->transform();
            // The w value tells the shader which kind it has: 0 means xyz is the direction towards
            // the light (hence the minus), 1 means it is a position. The range travels in the
            // colour's alpha.
            set.position[set.count] = l->type == LightType::Directional ? glm::vec4(-t.forward(), 0.0f)
                                                                        : glm::vec4(t.position(), 1.0f);
            set.color[set.count] = glm::vec4(glm::vec3(l->color) * l->intensity, l->range);
            ++set.count;
        }
    return set;
}

bool transparentQueue(int q) { return q >= 2500; }

// Fills `order` with item indices and leaves the items in place. Opaque items are grouped by
// material and texture so that submit finds mergeable neighbours; transparent ones must blend from
// far to near.
void sortItems(DrawSink& sink, std::vector<int>& order) {
    order.resize(sink.items.size());
    std::iota(order.begin(), order.end(), 0);
    const auto& it = sink.items;
    std::sort(order.begin(), order.end(), [&it](int ia, int ib) {
        const DrawItem &a = it[static_cast<std::size_t>(ia)], &b = it[static_cast<std::size_t>(ib)];
        const bool ta = transparentQueue(a.queue), tb = transparentQueue(b.queue);
        if (ta != tb) return !ta;
        if (!ta) {
            if (a.queue != b.queue) return a.queue < b.queue;
            if (a.material != b.material) return a.material->id() < b.material->id();
            if (a.texture != b.texture)
                return (a.texture ? a.texture->id() : 0) < (b.texture ? b.texture->id() : 0);
            // std::sort is not stable, so the sequence number decides ties and keeps equal items
            // in the same order from frame to frame.
            return a.seq < b.seq;
        }
        // For transparent items layer and order outrank the queue: queue 3000 in layer 0 is drawn
        // before queue 2500 in layer 1.
        if (a.sortLayer != b.sortLayer) return a.sortLayer < b.sortLayer;
        if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.seq < b.seq;
    });
}

// The limit is per mesh, not for the whole batch, since every merged mesh is transformed on the
// CPU. Geometry written straight into the sink is already there and merges at any size, even with
// a limit of 0.
bool mergeable(const DrawItem& d, int limit) {
    if (d.topology != MeshTopology::Triangles) return false;
    return !d.mesh || d.vertexCount <= limit;
}

const Texture* textureOf(const DrawItem& d) {
    return d.texture ? d.texture : d.material->mainTexture().get();
}

void appendMeshItem(const DrawItem& d, std::vector<GpuVertex>& verts) {
    const Mesh& m = *d.mesh;
    // The inverse transpose keeps normals perpendicular under uneven scale. With scale (2, 1, 1) a
    // normal's x is multiplied by 0.5 and then normalized, whereas tangents follow the surface and
    // use the model matrix itself.
    const glm::mat3 nm = glm::mat3(glm::transpose(glm::inverse(d.model)));
    const auto& pos = m.vertices();
    const auto& nor = m.normals();
    const auto& tan = m.tangents();
    const auto& uv = m.uv();
    for (std::size_t i = 0; i < pos.size(); ++i) {
        GpuVertex v;
        v.pos = glm::vec3(d.model * glm::vec4(pos[i], 1.0f));
        if (i < nor.size()) v.normal = glm::normalize(nm * nor[i]);
        if (i < tan.size()) v.tangent = glm::vec4(glm::mat3(d.model) * glm::vec3(tan[i]), tan[i].w);
        v.color = m.colorAt(i);
        if (i < uv.size()) v.uv = uv[i];
        verts.push_back(v);
    }
}

// What the material gave the shader: a registered shader's properties first, then the rest it carries.
void recordProperties(const Material& m, std::vector<std::pair<std::string, glm::vec4>>& out) {
    const Shader& sh = m.shader();
    for (const auto& p : sh.properties)
        if (p.kind != ShaderProperty::Kind::Texture)
            out.emplace_back(p.name, p.kind == ShaderProperty::Kind::Float
                                         ? glm::vec4(m.GetFloat(p.name), 0, 0, 0)
                                         : m.GetVector(p.name));
    for (const auto& p : m.properties()) {
        if (p.kind == Material::Property::Kind::Texture) continue;
        const std::string& n = propertyName(p.id);
        // The first loop has already written the names the shader declares, so skipping them here
        // keeps each from being listed twice.
        if (!findShaderProperty(sh, n)) out.emplace_back(n, p.value);
    }
}

void record(const PassInfo& pass, const DrawCall& call, int items) {
    State& s = S();
    DrawRecord r;
    r.target = pass.target ? (pass.target->name.empty() ? std::string("RenderTexture") : pass.target->name)
                           : std::string("screen");
    r.shader = call.material->shader().name;
    r.material = call.material->name;
    // A mesh counts all its vertices even when one submesh is drawn; the indices are those of the
    // submesh.
    r.vertices = call.mesh ? call.mesh->vertexCount() : call.vertexCount;
    r.indices = call.indexCount;
    r.items = items;
    // Passes without depth test, which is how the overlay draws, get -1. Otherwise this is the
    // number of the camera pass in the frame, so a camera rendered twice appears under two
    // indices.
    r.cameraIndex = pass.depthTest ? s.passIndex : -1;
    recordProperties(*call.material, r.properties);
    s.buildingDraws.push_back(std::move(r));
    s.building.drawCalls++;
    s.building.vertices += r.vertices;
    if (call.topology == MeshTopology::Triangles) s.building.triangles += call.indexCount / 3;
    // Counts items, not calls: one run of 3 and one of 2 add 5, and a run of a single item adds
    // nothing.
    if (items > 1) s.building.batchedItems += items;
}

// Draws the items order[from] up to but not including order[to] as one call, with the material,
// texture and topology of the first. A lone mesh keeps its own buffers and model matrix, lone sink
// geometry is pointed at in place, and longer runs are copied together. The pointers in the call
// last only for this draw, as the next run refills the batch buffers.
void submitRun(DrawSink& sink, const PassInfo& pass, const std::vector<int>& order, std::size_t from,
               std::size_t to, Rect clip) {
    State& s = S();
    const DrawItem& head = sink.items[static_cast<std::size_t>(order[from])];
    DrawCall call;
    call.material = head.material;
    call.texture = head.texture;
    call.topology = head.topology;
    call.clip = clip;
    if (to - from == 1 && head.mesh) {
        call.mesh = head.mesh, call.submesh = head.submesh, call.model = head.model;
        call.indexCount = head.indexCount;
    } else if (to - from == 1) {
        call.vertices = sink.vertices.data() + head.firstVertex, call.vertexCount = head.vertexCount;
        call.indices = sink.indices.data() + head.firstIndex, call.indexCount = head.indexCount;
    } else {
        s.batchVerts.clear(), s.batchIdx.clear();
        for (std::size_t k = from; k < to; ++k) {
            const DrawItem& d = sink.items[static_cast<std::size_t>(order[k])];
            // Each item's indices count from its own first vertex, so they are shifted by what is
            // already in the batch: for a second quad after 4 vertices, index 2 becomes 6.
            const auto base = static_cast<std::uint32_t>(s.batchVerts.size());
            if (d.mesh) {
                // The vertices come out in world space, which is why the merged call sets no model
                // matrix.
                appendMeshItem(d, s.batchVerts);
                for (std::uint32_t i : d.mesh->GetIndices(d.submesh))
                    s.batchIdx.push_back(base + i);
            } else {
                s.batchVerts.insert(s.batchVerts.end(), sink.vertices.begin() + d.firstVertex,
                                    sink.vertices.begin() + d.firstVertex + d.vertexCount);
                for (int i = 0; i < d.indexCount; ++i)
                    s.batchIdx.push_back(base + sink.indices[static_cast<std::size_t>(d.firstIndex + i)]);
            }
        }
        call.vertices = s.batchVerts.data(), call.vertexCount = static_cast<int>(s.batchVerts.size());
        call.indices = s.batchIdx.data(), call.indexCount = static_cast<int>(s.batchIdx.size());
    }
    s.device->draw(call);
    record(pass, call, static_cast<int>(to - from));
}

// `clips`, when given, holds one rectangle per sink item at the same index and marks the overlay
// pass.
void submit(DrawSink& sink, const PassInfo& pass, const std::vector<Rect>* clips = nullptr) {
    State& s = S();
    sortItems(sink, s.order);
    // sortItems has sized the list; refilling it with 0, 1, 2... puts later overlay items on top
    // of earlier ones.
    if (clips) std::iota(s.order.begin(), s.order.end(), 0); // the overlay keeps call order
    const auto& order = s.order;
    std::size_t i = 0;
    while (i < order.size()) {
        const DrawItem& a = sink.items[static_cast<std::size_t>(order[i])];
        const Rect clip = clips ? (*clips)[static_cast<std::size_t>(order[i])] : Rect{};
        std::size_t j = i + 1;
        // Only direct neighbours join. Materials A, A, B, A make three draws in the overlay, where
        // order matters, while the sort of an opaque camera pass brings the three A items
        // together.
        if (mergeable(a, s.batchLimit))
            while (j < order.size()) {
                const DrawItem& b = sink.items[static_cast<std::size_t>(order[j])];
                // textureOf compares what will really be sampled, so an item naming its material's
                // main texture explicitly still matches one that names none.
                if (b.material != a.material || textureOf(b) != textureOf(a) || !mergeable(b, s.batchLimit))
                    break;
                if (clips) {
                    const Rect& c = (*clips)[static_cast<std::size_t>(order[j])];
                    if (c.x != clip.x || c.y != clip.y || c.width != clip.width || c.height != clip.height)
                        break;
                }
                ++j;
            }
        submitRun(sink, pass, order, i, j, clip);
        i = j;
    }
}

PassInfo cameraPass(const Camera& cam) {
    PassInfo p;
    p.target = cam.targetTexture.get();
    p.targetWidth = cam.targetWidth(), p.targetHeight = cam.targetHeight();
    p.viewport = cam.pixelRect();
    p.clear = cam.clearFlags;
    p.clearColor = cam.backgroundColor;
    p.viewProj = cam.viewProjection();
    p.cameraPos = cam.transform().position();
    p.lights = gatherLights();
    return p;
}

void drawCameras() {
    ensureFrame();
    auto cams = Camera::allCameras();
    // Cameras that draw into textures go first, so that those drawing to the screen can show the
    // result in the same frame. The stable partition keeps the given order within both groups.
    std::stable_partition(cams.begin(), cams.end(),
                          [](const Camera* c) { return c->targetTexture != nullptr; });
    for (Camera* c : cams)
        renderCameraNow(*c);
    setLastFrameDrawn(time::frameCount());
}

void drawOverlayQueue() {
    State& s = S();
    ensureFrame();
    // Queued world meshes are drawn by every matching camera of the frame, so they can be dropped
    // only now that the cameras are done.
    s.world.clear();
    clearScreenOnce(nullptr);
    if (s.overlay.empty()) return;
    PassInfo p;
    p.targetWidth = screenWidth(), p.targetHeight = screenHeight();
    p.viewport = Rect{0, 0, static_cast<float>(p.targetWidth), static_cast<float>(p.targetHeight)};
    p.viewProj = glm::mat4(1.0f);
    // Maps pixels to clip space with the origin at the bottom left: on a screen 800 wide, x = 400
    // gives 400 * 2 / 800 - 1 = 0 and x = 800 gives 1. The small z factor squeezes depth so that
    // moderate z values stay inside the clip range.
    p.viewProj[0][0] = 2.0f / std::max(1, p.targetWidth),
    p.viewProj[1][1] = 2.0f / std::max(1, p.targetHeight);
    p.viewProj[2][2] = 0.001f;
    p.viewProj[3] = glm::vec4(-1.0f, -1.0f, 0.0f, 1.0f);
    p.depthTest = false;
    s.device->beginPass(p);
    DrawSink& sink = s.sink;
    sink.reset(nullptr);
    std::vector<Rect> clips;
    for (const auto& o : s.overlay)
        for (int sub = 0; sub < o.mesh->subMeshCount(); ++sub) {
            // Skipped before both addMesh and push_back, since submit looks up items and clips by
            // the same index.
            if (o.mesh->GetIndices(sub).empty()) continue;
            sink.addMesh(*o.mesh, sub, *o.material, o.model, nullptr);
            clips.push_back(o.clip);
        }
    submit(sink, p, &clips);
    // Emptied after submit, because the sink was given plain references and the queue's shared
    // pointers keep those meshes and materials alive.
    s.overlay.clear();
}

// Fills `out` (scale times the size of src) with src, each pixel a scale x scale square.
void enlarge(const Texture& src, int scale, Texture& out) {
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.SetPixel32(x, y, src.GetPixel32(x / scale, y / scale));
}

void finishFrame() {
    State& s = S();
    // Without a frame nothing is written, and screenshot requests wait for the next frame that is
    // drawn.
    if (!s.frameBegun) return;
    // Has to precede the read-back, so that a frame in which nothing reached the screen is saved
    // as black.
    clearScreenOnce(nullptr);
    for (const auto& [path, done, scale] : s.screenshots) {
        Texture shot(screenWidth(), screenHeight());
        bool ok = readPixels(
            nullptr, Rect{0, 0, static_cast<float>(shot.width()), static_cast<float>(shot.height())}, shot);
        if (ok && scale > 1) {
            Texture big(shot.width() * scale, shot.height() * scale);
            enlarge(shot, scale, big);
            ok = writePng(big, path);
        } else if (ok) {
            ok = writePng(shot, path);
        }
        if (ok) log::info("Screenshot written to " + path);
        if (done) done(ok);
    }
    s.screenshots.clear();
    s.device->endFrame();
    s.frameBegun = false;
    s.stats = s.building;
    // The older list goes back to `buildingDraws`, where ensureFrame clears it and its memory is
    // reused.
    s.draws.swap(s.buildingDraws);
}

void advanceTrails() {
    const float dt = time::deltaTime();
    auto& list = trails();
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->advance(dt);
}

// The camera's post-render listeners, each while it is enabled (a listener may render the camera again).
void notifyPostRender(Camera& cam) {
    // Collected before any call, so that a listener which adds components does not upset the walk
    // over the component list.
    std::vector<Component*> list;
    for (const auto& c : cam.gameObject().components())
        if (dynamic_cast<PostRenderListener*>(c.get())) list.push_back(c.get());
    for (Component* c : list) {
        auto* b = dynamic_cast<Behaviour*>(c);
        // Checked just before each call, so a listener switched off by an earlier one is passed
        // over. Listeners that are not Behaviours have no enabled state and are called regardless.
        if (b && !b->isActiveAndEnabled()) continue;
        dynamic_cast<PostRenderListener*>(c)->OnPostRender(cam);
    }
}

} // namespace

void renderCameraNow(Camera& cam) {
    State& s = S();
    ensureInstalled();
    ensureFrame();
    // Must come before this camera's beginPass, or the black clear would wipe out its picture.
    if (!cam.targetTexture) clearScreenOnce(&cam);
    // A post-render listener may render the same camera again; restoring the old value instead of
    // false keeps the flag set for the outer call.
    const bool wasRendering = cam.rendering_;
    cam.rendering_ = true;
    PassInfo pass = cameraPass(cam);
    s.device->beginPass(pass);
    DrawSink& sink = s.sink;
    sink.reset(&cam);
    auto& list = renderers();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Renderer* r = list[i];
        // The & 31 keeps the shift within the 32 mask bits, so layer 33 is tested as bit 1.
        if (!r || !r->isActiveAndEnabled() || !((cam.cullingMask >> (r->gameObject().layer & 31)) & 1u))
            continue;
        // A renderer counts as visible only if it really added items, not merely for being enabled
        // and in the mask.
        const std::size_t before = sink.items.size();
        r->collect(sink);
        if (sink.items.size() > before) r->markVisible();
    }
    for (const auto& w : s.world)
        if ((cam.cullingMask >> (w.layer & 31)) & 1u)
            sink.addMesh(*w.mesh, w.submesh, *w.material, w.model, nullptr);
    submit(sink, pass);
    s.building.cameras++;
    s.passIndex++;
    // Comes after submit and the pass count, because a listener that renders again resets the
    // shared sink and needs the next pass index.
    notifyPostRender(cam);
    cam.rendering_ = wasRendering;
}

// The pointer leads into this record, so it ends with it; null means the name was not recorded.
const glm::vec4* DrawRecord::property(std::string_view name) const {
    for (const auto& [n, v] : properties)
        if (n == name) return &v;
    return nullptr;
}

void ensureInstalled() {
    State& s = S();
    if (s.installed) return;
    // Set before the rest so that the hooks are added once, even if something below calls back in
    // here.
    s.installed = true;
    if (!s.device) s.device = makeNullDevice();
    addHook(Hook::Animate, advanceTrails, 40);
    addHook(Hook::Render, drawCameras, -100);
    // The overlay has to run after the cameras: it draws over them and empties the world queue
    // they read.
    addHook(Hook::Render, drawOverlayQueue, 1000);
    addHook(Hook::EndOfFrame, finishFrame, 0);
    registerAnimatedProperties();
}

Device& device() {
    ensureInstalled();
    return *S().device;
}

void released(ResourceKind kind, std::uint32_t id) {
    State& s = S();
    // Does not go through device(), so destroying a mesh before anything was drawn does not
    // install the renderer.
    if (s.device) s.device->release(kind, id);
}

// At least 1, which keeps divisions by the size and screen-sized textures valid when the input
// side reports 0.
int screenWidth() { return std::max(1, input::screenWidth()); }
int screenHeight() { return std::max(1, input::screenHeight()); }

bool init(DeviceKind kind) {
    State& s = S();
    ensureInstalled();
    if (s.device && s.device->kind() == kind) return true; // already drawing there
    // The frame was opened on the old device; clearing the flag makes ensureFrame call beginFrame
    // on the new one.
    s.frameBegun = false;
    if (kind == DeviceKind::GL) {
        if (auto gl = makeGLDevice()) {
            s.device = std::move(gl);
            return true;
        }
        log::error("render: no GL context is current; drawing with the null device");
    }
    s.device = makeNullDevice();
    // False means GL was asked for and the null device took over; drawing calls still work after
    // that.
    return kind == DeviceKind::Null;
}

void shutdown() {
    State& s = S();
    s.overlay.clear(), s.world.clear(), s.screenshots.clear();
    s.frameBegun = false;
    // Replaced and not emptied, since `installed` stays true and the hooks go on calling through
    // the pointer.
    if (s.device) s.device = makeNullDevice();
}

DeviceKind deviceKind() { return device().kind(); }
void setAmbientLight(const Color& c) { S().ambient = c; }
Color ambientLight() { return S().ambient; }
void setBatchVertexLimit(int v) { S().batchLimit = std::max(0, v); }
const FrameStats& stats() { return S().stats; }
const std::vector<DrawRecord>& lastFrameDraws() { return S().draws; }

void drawMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, const glm::mat4& model, int layer,
              int submesh) {
    if (!mesh) return;
    ensureInstalled();
    // A null material becomes the default one here, so the drawing code can use it unchecked.
    S().world.push_back({std::move(mesh), mat ? std::move(mat) : defaultMaterial(), model, layer, submesh});
}

void drawOverlay(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, const glm::mat4& model,
                 Rect clip) {
    if (!mesh) return;
    ensureInstalled();
    S().overlay.push_back({std::move(mesh), mat ? std::move(mat) : spriteMaterial(), model, clip});
}

bool readPixels(const RenderTexture* source, Rect r, Texture& dest, int destX, int destY) {
    // Fractions are cut off, so a width of 10.7 reads 10 pixels.
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y), w = static_cast<int>(r.width),
              h = static_cast<int>(r.height);
    std::vector<Color32> px;
    // Empty sizes are turned away before the device is asked, and the count is checked because the
    // copy below indexes w * h pixels, row by row.
    if (w <= 0 || h <= 0 || !device().readPixels(source, x, y, w, h, px) ||
        px.size() != static_cast<std::size_t>(w) * h) {
        log::error("render: could not read " + std::to_string(w) + " x " + std::to_string(h) +
                   " pixels back");
        return false;
    }
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            dest.SetPixel32(destX + col, destY + row, px[static_cast<std::size_t>(row) * w + col]);
    dest.Apply();
    return true;
}

void requestScreenshot(std::string path, std::function<void(bool written)> done, int scale) {
    ensureInstalled();
    // Only queued here; finishFrame writes the file and calls `done` with false as well when
    // reading or writing fails.
    S().screenshots.push_back({std::move(path), std::move(done), std::max(1, scale)});
}

} // namespace eng::render
