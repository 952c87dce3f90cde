/*
 * Keeps one height per grid point in plain values and copies it into the y of the vertices filed
 * there. The constructor makes all anchors first, then sends each vertex through AnchorIndexOf to
 * the anchor that collects its index. Nothing here hands vertices back to the mesh: a caller sets
 * heights and runs UpdateVertices on an array it chooses.
 */
#include "render/VertAnchorMapNGO.hpp"

#include <string>

#include "eng/log.hpp"

VertAnchorNGO VertAnchorNGO::Create(int vertexIndex, std::shared_ptr<std::vector<glm::vec3>> vertexArray,
                                    const std::vector<int>* indices) {
    VertAnchorNGO a(vertexIndex);
    // Shared with the map, not copied; the update methods write to the array they are passed, not
    // to this one.
    a.vertices = std::move(vertexArray);
    if (indices) a.indices = *indices;
    return a;
}

void VertAnchorNGO::SetIndices(const std::vector<int>* list) {
    if (list) indices = *list;
}

// The height starts at 0 and is not read from the vertices, so a call before Y(value) flattens the
// point to y = 0.
void VertAnchorNGO::UpdateVertices(std::vector<glm::vec3>& vertexArray) const {
    const int n = static_cast<int>(vertexArray.size());
    for (int i : indices)
        if (i >= 0 && i < n) vertexArray[static_cast<std::size_t>(i)].y = y;
}

// Vertex numbers index the floats directly, one float per vertex: vertex 4 sets buffer[4].
void VertAnchorNGO::UpdateBufferArray(std::vector<float>& buffer) const {
    const int n = static_cast<int>(buffer.size());
    for (int i : indices)
        if (i >= 0 && i < n) buffer[static_cast<std::size_t>(i)] = y;
}

void VertAnchorNGO::VertUpdate(std::vector<glm::vec3>& vertexArray) const { (void)vertexArray; }

VertAnchorMapNGO::VertAnchorMapNGO(std::shared_ptr<eng::render::Mesh> mesh, int width, int height,
                                   VertMapAxis axis)
    : VertAnchorGrid(std::move(mesh), width, height, axis) {
    // Unchecked: sides below -1 still give (width + 1) x (height + 1) anchors when that is positive.
    const int points = (_width + 1) * (_height + 1);
    // A negative count cast to size_t would ask for an enormous reserve; sides of -3 and 2 give -2
    // x 3 = -6.
    vertAnchors.reserve(static_cast<std::size_t>(points > 0 ? points : 0));
    for (int k = 0; k < points; ++k)
        vertAnchors.push_back(VertAnchorNGO::Create(k, _vertices));
    ForEachVertex([this](const glm::vec3& v, int i) { UpdateVertAnchor(v, i); });
}

int VertAnchorMapNGO::AnchorIndexOf(const glm::vec3& position) const {
    const VertGridSpot spot = AnchorSpot(position);
    return OnGrid(spot, Length()) ? spot.number : -1;
}

void VertAnchorMapNGO::UpdateVertAnchor(const glm::vec3& vertex, int i) {
    const int k = AnchorIndexOf(vertex);
    if (k < 0) {
        eng::log::error("VertAnchorMapNGO - vertex " + std::to_string(i) + " lies outside the grid");
        return;
    }
    vertAnchors[static_cast<std::size_t>(k)].AddIndex(i);
}

void VertAnchorMapNGO::UpdateBufferArray(std::vector<float>& buffer) { (void)buffer; }

VertAnchorNGO* VertAnchorMapNGO::GetAnchorWithIndex(int index) {
    if (!CheckAnchorIndex(index, Length(), "VertAnchorMapNGO")) return nullptr;
    // Points into the vector, so it holds only until vertAnchors is resized or reassigned.
    return &vertAnchors[static_cast<std::size_t>(index)];
}
