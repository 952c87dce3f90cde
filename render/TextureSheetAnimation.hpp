// Frame animation over a vertical texture strip: the main texture shows one of frameCount frames,
// the first at the top. Depends on: eng render.
#pragma once

#include "eng/render.hpp"

class TextureSheetAnimation : public eng::Behaviour {
  public:
    int frameCount = 10;

    // Scales the main texture to one frame and shows the first (topmost) frame.
    void Start() override;
    // p = 0 the topmost frame, p = 1 the bottom one (the nearest frame, a half going to the even one).
    void SetProgress(float progress);
    // Offsets the main texture to frame f, counted from the bottom of the texture.
    void SetFrame(int frame);
    float FrameToFloat(int frame) const { return static_cast<float>(frame) / static_cast<float>(frameCount); }
    const eng::MessageTable& messageTable() const override;

  private:
    eng::render::Renderer* renderer();
    eng::render::Renderer* renderer_ = nullptr;
};
