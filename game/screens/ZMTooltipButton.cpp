/*
 * Shows and hides a tooltip through two messages, OnActive and OnInactive. Both go through
 * SetShown, which switches the label and the optional image, and then drive the slide and the
 * fade.
 */
#include "game/screens/ZMTooltipButton.hpp"

void ZMTooltipButton::SetShown(bool shown) {
    if (eng::ui::Text* label = tooltipLabel.get()) label->setEnabled(shown);
    if (eng::ui::Image* image = tooltip.get()) image->setEnabled(shown);
}

void ZMTooltipButton::Awake() { SetShown(false); }

void ZMTooltipButton::OnActive() {
    SetShown(true);
    BRV::UI::BRVUIAnimation* slide = tooltipAnimation.get();
    UIColorAnimation* fade = tooltipColorAnimation.get();
    // If either animation is missing the tooltip still appears, just without movement or fade.
    if (!slide || !fade) return;
    fade->Animate(kFadeDuration, 1.0f, 0.0f, kFadeDelay, true);
    slide->SetProgress(0.0f);
    slide->Play();
}

// The fade is stopped before its alpha is set to 0, so a running fade cannot write over it. The
// slide is rewound too, ready for the next showing.
void ZMTooltipButton::OnInactive() {
    SetShown(false);
    if (UIColorAnimation* fade = tooltipColorAnimation.get()) fade->Invalidate();
    if (BRV::UI::BRVUIAnimation* slide = tooltipAnimation.get()) slide->SetProgress(0.0f);
    if (UIColorAnimation* fade = tooltipColorAnimation.get()) fade->SetAlpha(0.0f);
}

// The table is built once, on the first call, and extends the base class's table with the two
// names the scene can send.
const eng::MessageTable& ZMTooltipButton::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnActive", &ZMTooltipButton::OnActive},
                                             {"OnInactive", &ZMTooltipButton::OnInactive},
                                         });
    return table;
}

void ZMTooltipButton::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, static_cast<bool>(tooltipLabel), "ZMTooltipButton::tooltipLabel");
    Require(out, static_cast<bool>(tooltipAnimation), "ZMTooltipButton::tooltipAnimation");
    Require(out, static_cast<bool>(tooltipColorAnimation), "ZMTooltipButton::tooltipColorAnimation");
}
