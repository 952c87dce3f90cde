// Fades the colour or the alpha of a label or picture (the text on its object, else the image) over
// real time, optionally after a real-time delay, and switches it on and off; child animations may
// follow. Depends on: BVUIWidget, BRVTimer, RoutineUtil.
#pragma once

#include <optional>
#include <vector>

#include "eng/routine.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ui/BVUIWidget.hpp"

class UIColorAnimation : public BRV::UI::BVUIWidget {
  public:
    float alphaMultiplier = 1.0f;
    bool withChildren = false;
    std::vector<eng::Ref<UIColorAnimation>> children;
    bool alphaAnimation = false;
    eng::Color startColor{0.0f}, endColor{0.0f};
    float animationDuration = 1.0f;
    BRVTimerPtr animationTimer;

    // Shows the element and fades its alpha to endAlpha (times alphaMultiplier); nothing runs when the
    // component is off or its object inactive.
    void Animate(float duration, float endAlpha, std::optional<float> startAlpha = std::nullopt,
                 std::optional<float> startDelay = std::nullopt, bool startBeforeDelay = false);
    // Shows the element and fades its colour from startColor (the last one when not given) to endColor.
    void Animate(float duration, const eng::Color& endColor,
                 std::optional<eng::Color> startColor = std::nullopt,
                 std::optional<float> startDelay = std::nullopt, bool startBeforeDelay = false);
    // Switches the element on or off (hiding stops a fade; a button turns away and stops taking clicks).
    void SetVisible(bool isVisible);
    // Shows the element and sets its colour (and the children's).
    void SetColor(const eng::Color& color);
    // Stops the running fade without its completion.
    void Invalidate();
    bool IsVisible();
    float Alpha();
    eng::Color color();
    void color(const eng::Color& c) { SetElementColor(c, false); }

    void Awake() override;

  protected:
    bool isButton();
    bool isTextFade();
    eng::ui::Graphic* GetBehaviour();
    eng::Color GetElementColor();
    void SetElementColor(const eng::Color& c, bool skipChildren);
    void SetElementAlpha(float alpha, bool wasParent);
    void StartAnimation(std::optional<float> delay = std::nullopt);

  private:
    void AnimationLoop();
    eng::Routine DelayThenAnimate(float delay);
    void SetProgress(float progress01);
    std::optional<bool> _isButton, _isTextFade;
};
