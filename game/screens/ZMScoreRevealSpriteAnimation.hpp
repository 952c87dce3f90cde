// The single-image twin of the score reveal: a UI widget that shows the flip-book's frames on its own
// image, with a frame set of its own. Depends on: ScoreRevealFrames, BVUIWidget.
#pragma once

#include <memory>

#include "framework/ui/BVUIWidget.hpp"
#include "game/screens/ScoreRevealFrames.hpp"

class ZMScoreRevealSpriteAnimation : public BRV::UI::BVUIWidget, public ScoreRevealFrames {
  public:
    static constexpr const char* kDefaultFrames = "GameOverAnimation/Score Reveal Animation_{0}";

    ZMScoreRevealSpriteAnimation() : ScoreRevealFrames(kDefaultFrames) { setWantsUpdate(false); }

    void Start() override { Reset(); }

  protected:
    eng::Behaviour& Owner() override { return *this; }
    // On the widget's image (nothing without one).
    void ShowFrame(const std::shared_ptr<eng::render::Sprite>& sprite) override {
        if (eng::ui::Image* i = Image()) i->overrideSprite = sprite;
    }
};
