// One grid point of a flat grid mesh as a scene object: it carries the vertices that sit on that point,
// writing its world position into them on request (VertUpdate) or every frame while liveUpdate is set.
// Depends on: eng core/render.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"

class VertAnchor : public eng::Behaviour {
  public:
    // A new object named "VertAnchor <vertexIndex>" with an anchor for that grid point writing into
    // vertexArray; indices copied when given.
    static VertAnchor* Create(int vertexIndex, std::shared_ptr<std::vector<glm::vec3>> vertexArray,
                              const std::vector<int>* indices = nullptr);

    int Count() const { return static_cast<int>(indices.size()); }
    int Index() const { return vertIndex; }
    glm::vec3 Position() const;
    void Position(const glm::vec3& p);
    void SetPosition(const glm::vec3& p) { Position(p); }
    float Y() const { return y; }
    // Stores the height and moves the object to it, keeping its x and z.
    void Y(float value);
    // Replaces the owned vertices by the list's entries (none: unchanged).
    void SetIndices(const std::vector<int>* list);
    void AddIndex(int i) { indices.push_back(i); }
    // Writes the world position into each owned entry of the array (entries outside it are skipped).
    void VertUpdate(std::vector<glm::vec3>& vertexArray) const;
    // The same into the anchor's own array.
    void UpdateVertices();
    void Update() override;

    // The marker the developer tools draw at the anchor: its edge and colour.
    float MarkerEdge(bool selected) const;
    eng::Color MarkerColor(bool selected) const;

    std::vector<int> indices;
    int vertIndex = -1;
    bool liveUpdate = false;
    float y = 0.0f;
    std::shared_ptr<std::vector<glm::vec3>> vertices;
};
