// Frame animation by sprites: a progress 0..1 picks one of the frames for the sprite renderer on the
// same object (the moon's mouth). Depends on: eng render.
#pragma once

#include <memory>
#include <vector>

#include "eng/render.hpp"

class SpriteFrameAnimation : public eng::Behaviour {
  public:
    std::vector<std::shared_ptr<eng::render::Sprite>> frames; // scene

    int Count() const { return static_cast<int>(frames.size()); }
    // Shows frame floor((Count - 1) x progress01): 0 the first frame, 1 the last.
    void SetProgress(float progress01);
    // Sets that frame's sprite; a frame outside the list logs and changes nothing.
    void SetFrame(int frame);
    const eng::MessageTable& messageTable() const override;

  private:
    eng::render::SpriteRenderer* renderer();
    eng::render::SpriteRenderer* renderer_ = nullptr;
};
