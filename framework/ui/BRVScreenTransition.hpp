// The slide of a screen's panel: from one panel height below its resting place in, or back out, eased
// over a fixed duration of scaled time. Depends on: eng core and ui, BRVEase, BRVScreen.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/BRVEasing.hpp"
#include "framework/ui/BRVScreen.hpp"

class BRVScreenTransition : public eng::Behaviour {
  public:
    eng::Ref<BRVScreen> screen;
    eng::Ref<eng::ui::Graphic> container; // required
    BRVTransitionStyle style = BRVTransitionStyle::SlideBottomToTop;
    BRVEasing easing = BRVEasing::QuadInOut;
    float duration = 0.8f;
    float tickDuration = 1.0f;
    float tickTimer = 1.0f;
    bool animationEnabled = false;
    bool isCurrentShow = true;
    glm::vec2 startPosition{0.0f}, endPosition{0.0f};
    glm::vec2 originalPosition{0.0f};
    glm::vec2 offScreenPosition{0.0f};

    // Slides in from off screen to the resting place.
    void Show();
    // Slides out from the resting place to off screen.
    void Hide();
    // Begins a slide from startPosition to endPosition (a running slide is replaced; its end never comes).
    void Begin(bool isShow);
    // The screen on this object (looked up on first use; "SCREEN IS MISSING!" when there is none).
    BRVScreen* Screen();

    void Start() override;
    void Update() override;

  private:
    void Place(glm::vec2 p);
};
