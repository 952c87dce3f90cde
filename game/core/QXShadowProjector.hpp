// The ball's shadow: takes the current shape's shadow material and stands higher the lower the ball is.
// The projector is the renderer on the same object. Depends on: QXBehaviour, eng render.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "framework/QXBehaviour.hpp"

class QXShape;

class QXShadowProjector : public QXBehaviour {
  public:
    float heightOffset = 5.0f;
    glm::vec3 startPosition{0.0f}, currentPosition{0.0f};

    QXShadowProjector() { setWantsUpdate(false); }
    void Start() override;
    void SetShape(QXShape* shape);
    void SetMaterial(const std::shared_ptr<eng::render::Material>& m);
    // Local height = start + heightOffset x progress01.
    void SetHeight(float progress01);
    void SetProjectEnabled(bool on);
    void SetShadowTexture(const std::shared_ptr<eng::render::Texture>& texture) {
        SetProjectEnabled(texture != nullptr);
    }
    eng::render::Renderer* projector();

  private:
    void EnsureStarted();
    bool started_ = false;
    eng::Ref<eng::render::Renderer> _projector;
};
