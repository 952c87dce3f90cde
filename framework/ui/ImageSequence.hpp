// A flip-book of sprites on an image, one frame every `interval` seconds of scaled game time.
// Depends on: UIColorAnimation, eng routine and render.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/UIColorAnimation.hpp"

class ImageSequence : public UIColorAnimation {
  public:
    float interval = 0.033f;
    std::vector<std::shared_ptr<eng::render::Sprite>> sprites;
    bool hideWhenInactive = false;
    bool playOnAwake = false;
    int currentFrameIndex = -1;
    bool isPlaying = false;

    // Starts the flip-book (nothing when it already plays).
    void Play();
    // Stops it (and hides the image with hideWhenInactive).
    void Stop();
    // Stops it; the image stays on.
    void Reset() { isPlaying = false; }

    void Awake() override;
    void Start() override;

  private:
    eng::Routine AnimationLoop();
    void UpdateImage();
    void NextFrame() { MoveFrame(1); }
    void MoveFrame(int direction);
};
