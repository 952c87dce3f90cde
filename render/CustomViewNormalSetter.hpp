// Aims a rim-light material: gives it the unit direction between a view transform and the object as
// "_CustomViewNormal" (and, when asked, the rim power and colour), once or every frame.
// Depends on: eng render.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "eng/render.hpp"

class CustomViewNormalSetter : public eng::Behaviour {
  public:
    eng::Ref<eng::Transform> customViewTransform; // scene
    bool reverse = false;
    bool update = false;
    bool adjustShader = false;
    float power = 3.0f;
    eng::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::optional<glm::vec3> _cachedViewNormal;

    // The view normal: recomputed (and cached) when ShouldUpdateNormal holds, else the cached one.
    glm::vec3 CustomViewNormal();
    bool ShouldUpdateNormal() const { return update || !_cachedViewNormal.has_value(); }
    // The normal from the view transform to the object (reversed when asked), not cached.
    glm::vec3 GetCustomViewNormal() const;

    void Update() override;

  private:
    eng::render::Renderer* renderer();
    eng::render::Renderer* renderer_ = nullptr;
    bool warned_ = false;
};
