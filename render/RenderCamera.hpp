// A camera that renders into a picture once, after its first frame, and hands the picture to a
// renderer's own material as a named texture (the score ribbons' banners). Depends on: eng render.
#pragma once

#include <memory>
#include <string>

#include "eng/render.hpp"

class RenderCamera : public eng::Behaviour, public eng::render::PostRenderListener {
  public:
    eng::Ref<eng::render::Renderer> renderTarget; // scene
    std::string textureName = "_MainTex";
    std::shared_ptr<eng::render::RenderTexture> renderTexture; // scene: only its size is used
    bool awaitingRender = false;

    // Marks a capture as pending when there is a target.
    void Start() override;
    // After the camera's frame: takes the pending capture and sets it on the target's material.
    void OnPostRender(eng::render::Camera& camera) override;
    // Renders the camera into a new width x height picture (sizes truncated) and returns it;
    // nullptr (with a log line) without a camera or for a size under one pixel.
    std::shared_ptr<eng::render::Texture> Capture(float width, float height);
    eng::render::Camera* camera();

  private:
    eng::render::Camera* camera_ = nullptr;
    bool capturing_ = false; // the capture's own render must not start a second one
};
