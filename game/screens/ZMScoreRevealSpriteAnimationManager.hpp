// The reveal behind the game-over overlay's score: each frame of the flip-book shown on a left and a right
// image at once (as their override picture), the images placed and turned by the scene. Depends on:
// ScoreRevealFrames, ReferenceCensus, eng ui.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/ui.hpp"
#include "framework/ReferenceCensus.hpp"
#include "game/screens/ScoreRevealFrames.hpp"

class ZMScoreRevealSpriteAnimationManager : public eng::Behaviour,
                                            public ScoreRevealFrames,
                                            public ReferenceCensus {
  public:
    static constexpr const char* kDefaultFrames = "GameOverAnimation/Score Reveal Half_{0}";

    eng::Ref<eng::ui::Image> leftImage, rightImage;

    ZMScoreRevealSpriteAnimationManager() : ScoreRevealFrames(kDefaultFrames) { setWantsUpdate(false); }

    // Shows the picture on both images (none: their own pictures again).
    void SetSprite(const std::shared_ptr<eng::render::Sprite>& sprite);

    void Start() override { Reset(); }
    void UnsetReferences(std::vector<std::string>& out) const override;

  protected:
    eng::Behaviour& Owner() override { return *this; }
    void ShowFrame(const std::shared_ptr<eng::render::Sprite>& sprite) override { SetSprite(sprite); }
};
