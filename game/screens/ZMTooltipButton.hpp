// A tooltip beside a button: hidden when created; OnActive shows it, fading its colour in after a short
// real-time delay while it slides into place; OnInactive puts it away. Depends on: UIColorAnimation,
// BRVUIAnimation, eng ui.
#pragma once

#include "framework/ReferenceCensus.hpp"
#include "framework/ui/BRVUIAnimation.hpp"
#include "framework/ui/UIColorAnimation.hpp"

class ZMTooltipButton : public eng::Behaviour, public ReferenceCensus {
  public:
    static constexpr float kFadeDuration = 0.2f; // real seconds
    static constexpr float kFadeDelay = 0.2f;    // real seconds

    eng::Ref<eng::ui::Image> tooltip; // optional
    eng::Ref<eng::ui::Text> tooltipLabel;
    eng::Ref<BRV::UI::BRVUIAnimation> tooltipAnimation;
    eng::Ref<UIColorAnimation> tooltipColorAnimation;

    // Bound in the scene.
    void OnActive();
    void OnInactive();

    ZMTooltipButton() { setWantsUpdate(false); }
    void Awake() override;
    const eng::MessageTable& messageTable() const override;
    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    void SetShown(bool shown);
};
