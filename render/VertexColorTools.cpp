/*
 * Reads colours from a material or a mesh into an editable list and writes them back as vertex
 * colours. Both the picker and the setter find their mesh through the components of their own
 * object, build the list on first use and change the mesh only when asked to. The picker's list is
 * spread over submesh indices, while the setter's list is assigned vertex by vertex. The converter
 * drives a temporary picker on each renderer and replaces the material afterwards.
 */
#include "render/VertexColorTools.hpp"

#include <string>

#include <fmt/format.h>

#include "eng/log.hpp"

namespace {

namespace render = eng::render;

std::string colorText(const eng::Color& c) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

bool hasVertexColors(const render::Mesh& m) { return !m.colors().empty() || !m.colors32().empty(); }

eng::Color vertexColor(const render::Mesh& m, std::size_t i) {
    // The float colours win when they reach this vertex; otherwise colorAt supplies the value,
    // converted to eng::Color.
    if (i < m.colors().size()) return m.colors()[i];
    return render::toColor(m.colorAt(i));
}

} // namespace

render::MeshFilter* VertexMeshTool::meshFilter() {
    // The component is looked up again whenever the cached reference is empty, so one added later
    // is still found.
    if (!_meshFilter) _meshFilter = eng::Ref<render::MeshFilter>(GetComponent<render::MeshFilter>());
    return _meshFilter.get();
}

std::shared_ptr<render::Mesh> VertexMeshTool::mesh() {
    if (!_mesh) {
        render::MeshFilter* mf = meshFilter();
        if (!mf) {
            eng::log::warning("VertexColor - no mesh filter on " + gameObject().name);
            return nullptr;
        }
        // Cached from here on: if the filter is given another mesh later, this tool keeps working
        // on the first. A null result is not kept and is asked for again on the next call.
        _mesh = mf->mesh();
    }
    return _mesh;
}

render::MeshRenderer* VertexMeshTool::meshRenderer() {
    if (!_meshRenderer) _meshRenderer = eng::Ref<render::MeshRenderer>(GetComponent<render::MeshRenderer>());
    return _meshRenderer.get();
}

// ---- VertexColorPicker ----

std::vector<eng::Color>& VertexColorPicker::meshColors() {
    // A flag rather than an empty list marks the build as done. Callers may edit the returned
    // list, and the edits last until UpdateMeshColorArray rebuilds it.
    if (!meshColorsBuilt_) UpdateMeshColorArray();
    return _meshColors;
}

void VertexColorPicker::UpdateMeshColorArray() {
    _meshColors.clear();
    // Set before the mesh check, so without a mesh the list counts as built and stays empty until
    // UpdateMeshColorArray is called again.
    meshColorsBuilt_ = true;
    auto m = mesh();
    if (!m) return;
    render::MeshRenderer* r = meshRenderer();
    auto shared = r ? r->sharedMaterial() : nullptr;
    if (shared && shared->HasProperty("_Color")) {
        _meshColors.push_back(r->material()->GetColor("_Color"));
    } else {
        for (int k = 0; k < m->subMeshCount(); ++k)
            _meshColors.push_back(GetSubmeshColor(k));
    }
    eng::log::info("UpdateMeshColorArray: " + std::to_string(m->subMeshCount()) + ", " +
                   std::to_string(_meshColors.size()));
}

eng::Color VertexColorPicker::GetSubmeshColor(int submeshIndex) {
    const eng::Color magenta{1.0f, 0.0f, 1.0f, 1.0f};
    auto m = mesh();
    if (!m || !hasVertexColors(*m) || m->vertexCount() == 0) return magenta;
    const auto& indices = m->GetIndices(submeshIndex);
    // The submesh's first index stands for the whole submesh: indices 4, 5, 6 give the colour of
    // vertex 4. An empty submesh or an index past the vertices falls back to vertex 0, which
    // exists because a count of 0 has already returned.
    if (!indices.empty() && indices[0] < static_cast<std::uint32_t>(m->vertexCount()))
        return vertexColor(*m, indices[0]);
    return vertexColor(*m, 0);
}

void VertexColorPicker::UpdateMeshColors() {
    auto m = mesh();
    if (!m) return;
    // Vertices that no painted submesh refers to keep this Color(0.0f).
    std::vector<eng::Color> colors(static_cast<std::size_t>(m->vertexCount()), eng::Color(0.0f));
    std::vector<eng::Color>& list = meshColors();
    // Entry k paints submesh k, in ascending order, so a vertex shared by two submeshes ends with
    // the later one's colour. The mesh is assigned once, after all of them.
    for (int k = 0; k < static_cast<int>(list.size()); ++k)
        SetMeshColor(colors, list[static_cast<std::size_t>(k)], k);
    m->setColors(std::move(colors));
}

// Writes into the caller's array only; the mesh changes when that array is passed to setColors.
void VertexColorPicker::SetMeshColor(std::vector<eng::Color>& colors, const eng::Color& color,
                                     int submeshIndex) {
    auto m = mesh();
    if (!m) return;
    const auto& indices = m->GetIndices(submeshIndex);
    eng::log::info("SetColor[" + std::to_string(submeshIndex) + "]: " + colorText(color));
    eng::log::info("submeshIndices: " + std::to_string(submeshIndex) + ", triCount: " +
                   std::to_string(indices.size()) + ",   ColorCount: " + std::to_string(colors.size()));
    // Counted in the loop and reported once, so a bad submesh gives one warning instead of one per
    // index.
    int outside = 0;
    for (std::uint32_t v : indices) {
        if (v < colors.size())
            colors[v] = color;
        else
            ++outside;
    }
    if (outside > 0)
        eng::log::warning("SetColor[" + std::to_string(submeshIndex) + "]: " + std::to_string(outside) +
                          " indices outside the colour array, skipped");
}

void VertexColorPicker::SetMeshColor(const eng::Color& color, int submeshIndex) {
    (void)submeshIndex; // every vertex, whatever the submesh
    auto m = mesh();
    if (!m) return;
    m->setColors(std::vector<eng::Color>(static_cast<std::size_t>(m->vertexCount()), color));
}

void VertexColorPicker::UpdateMesh() {
    auto m = mesh();
    render::MeshRenderer* r = meshRenderer();
    eng::log::info("MeshRenderer:" + std::to_string(r ? r->sharedMaterials().size() : 0));
    eng::log::info("SubMeshCount:" + std::to_string(m ? m->subMeshCount() : 0));
    // Rebuilds the colour list from the mesh and material, dropping edits to it; no colours are
    // written to the mesh.
    UpdateMeshColorArray();
}

// ---- VertexColorConverter ----

void VertexColorConverter::Convert() {
    for (render::MeshRenderer* r : gameObject().GetComponentsInChildren<render::MeshRenderer>(true))
        UpdateVertexColors(r);
}

void VertexColorConverter::UpdateVertexColors(render::MeshRenderer* renderer) {
    if (!renderer) return;
    // The picker has to sit on the renderer's own object, because it finds its mesh filter and
    // renderer through GetComponent.
    auto* picker = renderer->gameObject().AddComponent<VertexColorPicker>();
    // Must run before the material is swapped: the picker may take its colour from "_Color" of the
    // material still in place.
    picker->UpdateMeshColors();
    renderer->setSharedMaterial(newMaterial);
    eng::Destroy(picker);
}

// ---- VertexColorSetter ----

std::vector<eng::Color>& VertexColorSetter::meshColors() {
    if (!meshColorsBuilt_) UpdateMeshColorArray();
    return _meshColors;
}

void VertexColorSetter::UpdateMeshColorArray() {
    meshColorsBuilt_ = true;
    _meshColors.clear();
    auto m = mesh();
    if (!m) return;
    if (hasVertexColors(*m)) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(m->vertexCount()); ++i)
            _meshColors.push_back(vertexColor(*m, i));
    } else {
        // A mesh without colours still gets one entry per vertex, so the list passes the size
        // check in UpdateMeshColors.
        _meshColors.assign(static_cast<std::size_t>(m->vertexCount()), eng::Color(1.0f));
    }
}

void VertexColorSetter::UpdateMeshColors() {
    auto m = mesh();
    if (!m) return;
    std::vector<eng::Color>& list = meshColors();
    // The list is handed out by reference and can be resized by its user. With 24 colours for 30
    // vertices the mesh keeps the colours it had.
    if (list.size() != static_cast<std::size_t>(m->vertexCount())) {
        eng::log::warning("VertexColorSetter - " + std::to_string(list.size()) + " colours for " +
                          std::to_string(m->vertexCount()) + " vertices on " + gameObject().name +
                          "; not assigned");
        return;
    }
    // Passed without a move, unlike the picker's local array, so the list stays available for
    // further edits.
    m->setColors(list);
}

void VertexColorSetter::Start() {
    // This also fills the mesh cache, so the setter is tied to the mesh its filter holds at this
    // point unless an earlier call fetched one.
    auto m = mesh();
    eng::log::info("Mesh  Vertices:" + std::to_string(m ? m->vertexCount() : 0) + " ");
}
