// Renderer materials and sorting, mesh and sprite renderers, and the per-camera collector.
#include <algorithm>

#include "eng/time.hpp"
#include "render/render_internal.hpp"

namespace eng::render {

// ----- sorting layers ------------------------------------------------------------------------
namespace {
// Renderers store an index into this list as their sortingLayerID, so replacing the list can
// change which layer a stored index means.
std::vector<std::string>& layerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}
std::int64_t& lastDrawn() {
    // -1 stands until setLastFrameDrawn is first called.
    static std::int64_t f = -1;
    return f;
}
} // namespace

// A new run starts with the default sorting layer only.
void resetSortingLayers() { layerNames() = {"Default"}; }

// Makes sure "Default" is in the list, which the lookups below rely on. {"Back", "Front"} becomes
// {"Default", "Back", "Front"}; a "Default" already listed keeps its place.
void setSortingLayers(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    layerNames() = std::move(names);
}

int sortingLayerIndex(std::string_view name) {
    const auto& n = layerNames();
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    // An unknown name falls back to "Default". The call goes only one level deeper because that
    // name is always in the list.
    return sortingLayerIndex("Default");
}

// An index outside the list, such as one kept from a longer list, gives "Default".
const std::string& sortingLayerName(int index) {
    const auto& n = layerNames();
    if (index < 0 || index >= static_cast<int>(n.size()))
        return n[static_cast<std::size_t>(sortingLayerIndex("Default"))];
    return n[static_cast<std::size_t>(index)];
}

// ----- Renderer --------------------------------------------------------------------------------
void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    // owned_ runs parallel to materials_ and must have the same size; it marks the slots that hold
    // this renderer's own copy.
    if (materials_.empty()) materials_.resize(1), owned_.resize(1);
    materials_[0] = std::move(m);
    // Cleared so that the next material() copies the new one instead of handing out the shared
    // object for editing.
    owned_[0] = false;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    materials_ = std::move(m);
    owned_.assign(materials_.size(), false);
}

namespace {
// Null is treated as the default material, so the result is always a real copy: "Rock" gives "Rock
// (Instance)".
std::shared_ptr<Material> instanceOf(const std::shared_ptr<Material>& m) {
    auto copy = std::make_shared<Material>(m ? *m : *defaultMaterial());
    copy->name = (m ? m->name : std::string("Default-Material")) + " (Instance)";
    return copy;
}
} // namespace

// The first call swaps slot 0 for a private copy and later calls return that copy, so edits do not
// reach other renderers. Use materialFor to read without copying.
std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) materials_.resize(1), owned_.assign(1, false);
    if (!owned_[0]) {
        materials_[0] = instanceOf(materials_[0]);
        owned_[0] = true;
    }
    return materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    // Creates the first slot, so the result has at least one material.
    if (materials_.empty()) material();
    // Slots already owned are kept, so pointers handed out earlier still refer to the materials in
    // use.
    for (std::size_t i = 0; i < materials_.size(); ++i)
        if (!owned_[i]) materials_[i] = instanceOf(materials_[i]), owned_[i] = true;
    return materials_;
}

// Submeshes beyond the list use the last material: with 2 materials submesh 5 uses index 1. The
// empty check must come first, since size() - 1 would wrap around. The result is not null.
std::shared_ptr<Material> Renderer::materialFor(int submesh) const {
    if (materials_.empty()) return defaultMaterial();
    const auto i = std::min(static_cast<std::size_t>(std::max(0, submesh)), materials_.size() - 1);
    return materials_[i] ? materials_[i] : defaultMaterial();
}

// The render:: is needed, as the member of the same name hides the free function here.
std::string Renderer::sortingLayerName() const { return render::sortingLayerName(sortingLayerID); }
void Renderer::setSortingLayerName(std::string_view n) { sortingLayerID = sortingLayerIndex(n); }

// A box of zero size at the position; mesh and sprite renderers fall back to it when they have
// nothing to show.
Bounds Renderer::bounds() const { return Bounds{transform().position(), glm::vec3(0.0f)}; }

void Renderer::markVisible() { visibleFrame_ = time::frameCount(); }
std::int64_t Renderer::lastFrameDrawn() { return lastDrawn(); }
void setLastFrameDrawn(std::int64_t f) { lastDrawn() = f; }

namespace {
// Gives the axis-aligned box around the transformed one. It starts as a point at the moved centre,
// so the origin does not get in by accident. A unit square turned by 45 degrees about z becomes
// about 1.41 wide.
Bounds transformBounds(const Bounds& b, const glm::mat4& m) {
    Bounds out{glm::vec3(m * glm::vec4(b.center, 1.0f)), glm::vec3(0.0f)};
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the signs: 5 is +x, -y, +z.
        const glm::vec3 c = b.center + b.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        out.Encapsulate(glm::vec3(m * glm::vec4(c, 1.0f)));
    }
    return out;
}
} // namespace

// ----- MeshFilter / MeshRenderer -------------------------------------------------------------
std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!owned_) {
        auto copy = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        if (mesh_) copy->name = mesh_->name + " Instance";
        mesh_ = std::move(copy);
        owned_ = true;
    }
    return mesh_;
}

MeshRenderer::MeshRenderer() = default;

Bounds MeshRenderer::bounds() const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh()) return Renderer::bounds();
    return transformBounds(f->sharedMesh()->bounds(), transform().localToWorldMatrix());
}

// Adds one item per submesh that has indices. The sink keeps plain pointers to mesh and materials,
// so both must live until the items are drawn.
void MeshRenderer::collect(DrawSink& sink) {
    const MeshFilter* f = GetComponent<MeshFilter>();
    const Mesh* mesh = f ? f->sharedMesh().get() : nullptr;
    if (!mesh || mesh->vertexCount() == 0) return;
    const glm::mat4 model = transform().localToWorldMatrix();
    for (int s = 0; s < mesh->subMeshCount(); ++s)
        if (!mesh->GetIndices(s).empty()) sink.addMesh(*mesh, s, *materialFor(s), model, this);
}

// ----- SpriteRenderer ----------------------------------------------------------------------------
SpriteRenderer::SpriteRenderer() { setSharedMaterial(spriteMaterial()); }

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    const glm::vec2 size = sprite->size();
    // The pivot is a fraction of the size: (0.5, 0.5) on a 2 by 1 sprite puts lo at (-1, -0.5) and
    // the far corner at (1, 0.5).
    const glm::vec2 lo = -sprite->pivot * size;
    Bounds local;
    local.SetMinMax(glm::vec3(lo, 0.0f), glm::vec3(lo + size, 0.0f));
    return transformBounds(local, transform().localToWorldMatrix());
}

void SpriteRenderer::collect(DrawSink& sink) {
    if (!sprite || !sprite->texture) return;
    const Texture& tex = *sprite->texture;
    const glm::vec2 size = sprite->size(), lo = -sprite->pivot * size, hi = lo + size;
    // At least 1, so a texture without a size does not divide by zero.
    const float tw = static_cast<float>(std::max(1, tex.width())),
                th = static_cast<float>(std::max(1, tex.height()));
    // Turns the pixel rect into 0 .. 1: x 32 and width 32 on a texture 128 wide give u from 0.25
    // to 0.5.
    glm::vec2 uv0{sprite->rect.x / tw, sprite->rect.y / th};
    glm::vec2 uv1{(sprite->rect.x + sprite->rect.width) / tw, (sprite->rect.y + sprite->rect.height) / th};
    // Flipping swaps only the uvs, so the corners, their winding and bounds() stay the same.
    if (flipX) std::swap(uv0.x, uv1.x);
    if (flipY) std::swap(uv0.y, uv1.y);
    const glm::mat4 m = transform().localToWorldMatrix();
    const Color32 c = toColor32(color);
    // With w = 0 the translation has no effect on the direction.
    const glm::vec3 n = glm::normalize(glm::vec3(m * glm::vec4(0, 0, -1, 0)));
    // Both marks must be taken before anything is pushed; endGeometry counts from them.
    const int first = sink.beginGeometry(), firstIndex = static_cast<int>(sink.indices.size());
    // Same corner order as the quad mesh, which suits the 0 1 2, 0 2 3 of pushQuad.
    const glm::vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    const glm::vec2 uvs[4] = {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}};
    for (int i = 0; i < 4; ++i) {
        GpuVertex v;
        v.pos = glm::vec3(m * glm::vec4(corners[i], 0.0f, 1.0f));
        v.normal = n;
        v.color = c;
        v.uv = uvs[i];
        sink.vertices.push_back(v);
    }
    // 0 because indices are relative to this item's first vertex, not to the whole arena.
    sink.pushQuad(0);
    // m[3] is the transform's position, so the sorting distance is taken at the pivot, not the
    // sprite's middle.
    sink.endGeometry(first, firstIndex, *materialFor(0), this, glm::vec3(m[3]), &tex);
}

// ----- DrawSink ------------------------------------------------------------------------------------
void DrawSink::reset(const Camera* cam) {
    camera = cam;
    // clear keeps the capacity, so a reused sink need not allocate again for a similar frame. With
    // a null camera the old position and axes remain.
    vertices.clear(), indices.clear(), items.clear();
    if (!cam) return;
    const Transform& t = cam->transform();
    cameraPos = t.position();
    cameraForward = t.forward(), cameraUp = t.up(), cameraRight = t.right();
    orthographic = cam->orthographic;
}

// An orthographic view has one direction for all points. In perspective a point at the camera
// itself has no direction, so it uses the same one.
glm::vec3 DrawSink::facing(glm::vec3 worldPos) const {
    if (orthographic) return -cameraForward;
    const glm::vec3 d = cameraPos - worldPos;
    const float l = glm::length(d);
    return l > 1e-9f ? d / l : -cameraForward;
}

namespace {
// Without a renderer the item goes to layer 0, order 0. seq is the number of items before it and
// records the order of adding.
DrawItem baseItem(const Material& mat, const Renderer* r, std::uint32_t seq) {
    DrawItem it;
    it.material = &mat;
    it.queue = mat.renderQueue();
    it.sortLayer = r ? r->sortingLayerID : 0;
    it.sortOrder = r ? r->sortingOrder : 0;
    it.seq = seq;
    return it;
}
} // namespace

void DrawSink::addMesh(const Mesh& mesh, int submesh, const Material& mat, const glm::mat4& model,
                       const Renderer* r, const Texture* texture) {
    DrawItem it = baseItem(mat, r, static_cast<std::uint32_t>(items.size()));
    it.mesh = &mesh;
    it.submesh = submesh;
    it.model = model;
    it.texture = texture;
    it.topology = mesh.GetTopology(submesh);
    it.vertexCount = mesh.vertexCount();
    it.indexCount = static_cast<int>(mesh.GetIndices(submesh).size());
    const glm::vec3 center = glm::vec3(model * glm::vec4(mesh.bounds().center, 1.0f));
    // Depth along the view direction, not the straight distance: from the origin looking along +z,
    // a centre at (3, 0, 10) gives 10. It is negative behind the camera.
    it.distance = glm::dot(center - cameraPos, cameraForward);
    items.push_back(it);
}

void DrawSink::endGeometry(int firstVertex, int firstIndex, const Material& mat, const Renderer* r,
                           glm::vec3 center, const Texture* texture, MeshTopology topology) {
    // Everything pushed since the marks belongs to this item, so finish one geometry before
    // beginning the next.
    const int vc = static_cast<int>(vertices.size()) - firstVertex,
              ic = static_cast<int>(indices.size()) - firstIndex;
    // Without both vertices and indices there is nothing to draw; the arrays are cut back to the
    // marks so that no stray data stays in the arena.
    if (vc <= 0 || ic <= 0) {
        vertices.resize(static_cast<std::size_t>(firstVertex));
        indices.resize(static_cast<std::size_t>(firstIndex));
        return;
    }
    DrawItem it = baseItem(mat, r, static_cast<std::uint32_t>(items.size()));
    it.texture = texture;
    it.firstVertex = firstVertex, it.vertexCount = vc;
    it.firstIndex = firstIndex, it.indexCount = ic;
    it.topology = topology;
    it.distance = glm::dot(center - cameraPos, cameraForward);
    items.push_back(it);
}

} // namespace eng::render
