// The golden score of the end screen: two texts (colour and shadow) with one gradient, the impact that
// lands it (1.5 times its size shrinking to its size), its burst of particles, and its slide away.
// Depends on: eng ui and particles, BRVTimer, BRVNumber, ZMStats, BVUIDynamicGradientText,
// ZMGameUIScreen (its fonts and big score).
#pragma once

#include <functional>
#include <vector>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BVUIDynamicGradientText.hpp"
#include "game/screens/ZMGameUIScreen.hpp"

class ZMGameOverScoreText : public eng::Behaviour {
  public:
    using Callback = std::function<void()>;
    eng::Ref<eng::ui::Text> colorText, shadowText; // always the same text and font
    eng::Ref<BVUIDynamicGradientText> gradientText;
    eng::AnimationCurve impactCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float impactScale = 1.5f;
    float impactDuration = 0.5f; // seconds
    std::vector<eng::Ref<eng::ParticleSystem>> impactParticleSystems;
    glm::vec2 defaultAnchoredPosition{0.0f};   // its place when created
    glm::vec2 offscreenAnchoredPosition{0.0f}; // the same x, y times -1.4

    // Both texts show the last game's score with group separators, in the heads-up display's font for
    // its size (large from 1000 on).
    void UpdateScoreText();
    // Shows the texts at their place and shrinks them from impactScale to 1 along impactCurve; then the
    // heads-up display's big score hides, the particles burst and onComplete runs.
    void TriggerImpactAnimation(Callback onComplete = nullptr);
    // Slides from the resting place to the off-screen place along the curve over duration.
    void TriggerOffscreenAnimation(float duration, const eng::AnimationCurve& curve);
    void SetTextEnabled(bool isEnabled);
    void SetFont(const LabelFont& font);
    // Refreshes the gradient and emits 5 particles from each impact system, in order.
    void TriggerImpactEffect();
    // The loaded heads-up display screen, looked up on each use.
    static ZMGameUIScreen* GameUIScreen();

    void Awake() override;
    // The developer key: each press of G lands the score again (no callback).
    void Update() override;

  private:
    void OnImpactAnimationComplete(const Callback& onComplete);
    void RefreshGradient();
    eng::ui::RectTransform* rect() { return eng::ui::RectTransform::of(gameObject()); }
};
