// A shimmer sweeping over a raw image: its uv window slides across once, rests for an interval and
// sweeps again, on the scaled frame time. Depends on: eng ui and time.
#pragma once

#include <memory>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"

class ZMShimmerMask : public eng::Behaviour {
  public:
    float speed = 0.5f;
    float width = 0.3f;
    float interval = 2.0f; // seconds of rest between sweeps
    float timer = 0.0f, waitTimer = 0.0f;
    eng::ui::Rect uvRect;

    // A soft light band across a clear strip: what the sweep shows.
    static std::shared_ptr<eng::render::Texture> SweepTexture();
    // A shimmer over `parent`'s rectangle: a raw image of the band that takes no touches, with its mask.
    static ZMShimmerMask* AddTo(eng::Transform& parent, glm::vec2 size);

    void Start() override;
    void Update() override;

  private:
    eng::ui::RawImage* rawImage();
    eng::Ref<eng::ui::RawImage> rawImage_;
};
