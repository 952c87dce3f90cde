/*
 * Ties a scene object to the mesh vertices that share its grid point and copies its world position
 * into their array, which it co-owns. Moving the anchor does not touch the array by itself: the
 * position arrives with the next VertUpdate or UpdateVertices call, which Update makes only while
 * liveUpdate is set.
 */
#include "render/VertAnchor.hpp"

#include <algorithm>
#include <string>

VertAnchor* VertAnchor::Create(int vertexIndex, std::shared_ptr<std::vector<glm::vec3>> vertexArray,
                               const std::vector<int>* indices) {
    auto* go = eng::GameObject::Create("VertAnchor " + std::to_string(vertexIndex));
    auto* a = go->AddComponent<VertAnchor>();
    a->vertIndex = vertexIndex;
    a->vertices = std::move(vertexArray);
    if (indices) a->indices = *indices;
    return a;
}

glm::vec3 VertAnchor::Position() const { return transform().position(); }

void VertAnchor::Position(const glm::vec3& p) { transform().setPosition(p); }

void VertAnchor::Y(float value) {
    // Position does not write y back, so Y() returns the last height stored here even if the
    // object has moved since.
    y = value;
    const glm::vec3 p = Position();
    Position({p.x, y, p.z});
}

void VertAnchor::SetIndices(const std::vector<int>* list) {
    // An empty list clears the anchor; only a null one leaves it unchanged.
    if (list) indices = *list;
}

void VertAnchor::VertUpdate(std::vector<glm::vec3>& vertexArray) const {
    if (indices.empty()) return;
    const glm::vec3 p = Position();
    const int n = static_cast<int>(vertexArray.size());
    for (int i : indices)
        if (i >= 0 && i < n) vertexArray[static_cast<std::size_t>(i)] = p;
}

void VertAnchor::UpdateVertices() {
    if (vertices) VertUpdate(*vertices);
}

void VertAnchor::Update() {
    if (liveUpdate && vertices) UpdateVertices();
}

float VertAnchor::MarkerEdge(bool selected) const {
    // Four vertices give 0.08; max keeps a selected anchor without vertices at 0.02 instead of 0.
    return selected ? 0.02f * static_cast<float>(std::max(1, Count())) : 0.02f;
}

eng::Color VertAnchor::MarkerColor(bool selected) const {
    if (selected) return {1.0f, 0.0f, 1.0f, 1.0f};
    return indices.empty() ? eng::Color{1.0f, 0.0f, 0.0f, 1.0f} : eng::Color{1.0f, 1.0f, 1.0f, 1.0f};
}
