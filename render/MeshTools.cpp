/*
 * Combine gathers the filters under an object, copies their geometry into one new mesh and hands
 * that to the object's own filter. MeshEditor reads the shared mesh in Start and writes its edited
 * lists to the object's own mesh in Save, which keeps the edits off the asset. The component
 * getters of both classes look a component up on first use and keep the reference.
 */
#include "render/MeshTools.hpp"

#include "eng/log.hpp"

namespace {
// Every mesh filter on go and its active children, in hierarchy order.
void collectFilters(eng::GameObject& go, std::vector<eng::render::MeshFilter*>& out) {
    // An inactive object cuts off its whole branch, so an inactive root yields no filters at all.
    if (!go.activeInHierarchy()) return;
    if (auto* mf = go.GetComponent<eng::render::MeshFilter>()) out.push_back(mf);
    for (eng::Transform* ch : go.transform().children())
        collectFilters(ch->gameObject(), out);
}
} // namespace

eng::render::MeshFilter* MeshCombiner::meshFilter() {
    if (!_meshFilter)
        _meshFilter = eng::Ref<eng::render::MeshFilter>(GetComponent<eng::render::MeshFilter>());
    return _meshFilter.get();
}

void MeshCombiner::Combine() {
    std::vector<eng::render::MeshFilter*> filters;
    collectFilters(gameObject(), filters);
    struct Entry {
        std::shared_ptr<eng::render::Mesh> mesh;
        glm::mat4 toWorld;
    };
    std::vector<Entry> entries;
    // Collecting had to finish before this loop: switching a parent off makes its children
    // inactive too, and collectFilters would then pass them over. The object's own filter is in
    // the list as well, so this object may be switched off here.
    for (auto* mf : filters) {
        entries.push_back({mf->sharedMesh(), mf->transform().localToWorldMatrix()});
        mf->gameObject().SetActive(false);
    }
    auto combined = std::make_shared<eng::render::Mesh>();
    std::vector<glm::vec3> verts;
    std::vector<glm::vec2> uv;
    std::vector<eng::Color32> cols;
    std::vector<std::uint32_t> tris;
    bool anyColours = false;
    for (const Entry& e : entries) {
        // A filter without a mesh adds no geometry, though its object is already switched off.
        if (!e.mesh) continue;
        // Indices of each mesh count from 0, so they are shifted by the vertices already merged:
        // after a first mesh of 4 vertices, index 2 of the second becomes 6.
        const auto base = static_cast<std::uint32_t>(verts.size());
        for (const glm::vec3& v : e.mesh->vertices())
            verts.push_back(glm::vec3(e.toWorld * glm::vec4(v, 1.0f)));
        // Missing texture coordinates are filled with zero and missing colours with white, which
        // keeps both lists as long as the vertex list.
        const bool hasUv = e.mesh->uv().size() == e.mesh->vertices().size();
        const bool hasCol = !e.mesh->colors().empty() || !e.mesh->colors32().empty();
        anyColours = anyColours || hasCol;
        for (int i = 0; i < e.mesh->vertexCount(); ++i) {
            uv.push_back(hasUv ? e.mesh->uv()[static_cast<std::size_t>(i)] : glm::vec2(0.0f));
            cols.push_back(hasCol ? e.mesh->colorAt(static_cast<std::size_t>(i))
                                  : eng::Color32(255, 255, 255, 255));
        }
        // Submeshes of other topologies lose their indices, but their vertices stay in the merged
        // mesh.
        for (int s = 0; s < e.mesh->subMeshCount(); ++s)
            if (e.mesh->GetTopology(s) == eng::render::MeshTopology::Triangles)
                for (std::uint32_t idx : e.mesh->GetIndices(s))
                    tris.push_back(base + idx);
    }
    combined->setVertices(std::move(verts));
    combined->setUV(std::move(uv));
    if (anyColours) combined->setColors32(std::move(cols));
    combined->setTriangles(std::move(tris));
    combined->RecalculateNormals();
    combined->RecalculateBounds();
    combined->name = gameObject().name + "[CombinedMesh]";
    if (eng::render::MeshFilter* own = meshFilter())
        own->setSharedMesh(combined);
    else
        eng::log::warning("MeshCombiner - no mesh filter of its own on " + gameObject().name);
    // Undoes the switching off of this object in the loop above; the merged children stay off.
    gameObject().SetActive(true);
}

eng::render::MeshFilter* MeshEditor::meshFilter() {
    if (!_meshFilter)
        _meshFilter = eng::Ref<eng::render::MeshFilter>(GetComponent<eng::render::MeshFilter>());
    return _meshFilter.get();
}
// A failed lookup is not remembered, so the next call tries again.
std::shared_ptr<eng::render::Mesh> MeshEditor::mesh() {
    if (!_mesh && meshFilter()) _mesh = meshFilter()->mesh();
    return _mesh;
}
std::shared_ptr<eng::render::Mesh> MeshEditor::sharedMesh() {
    if (!_sharedMesh && meshFilter()) _sharedMesh = meshFilter()->sharedMesh();
    return _sharedMesh;
}
eng::render::MeshRenderer* MeshEditor::meshRenderer() {
    if (!_meshRenderer)
        _meshRenderer = eng::Ref<eng::render::MeshRenderer>(GetComponent<eng::render::MeshRenderer>());
    return _meshRenderer.get();
}

void MeshEditor::Start() {
    std::shared_ptr<eng::render::Mesh> m = sharedMesh();
    if (!m) {
        eng::log::warning("MeshEditor - no mesh to edit on " + gameObject().name);
        return;
    }
    meshName = m->name;
    vertices = m->vertices();
    uvs = m->uv();
}

// The triangles are left as they are, so an edit must keep the number and order of the vertices or
// the indices will point at the wrong ones.
void MeshEditor::Save() {
    std::shared_ptr<eng::render::Mesh> m = mesh();
    if (!m) return;
    m->setVertices(vertices);
    m->setUV(uvs);
}
