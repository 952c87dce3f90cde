/*
 * Lands the final score on the end screen and later slides it away, both driven by timers that
 * evaluate a curve on each tick. Awake records the resting place and derives the off-screen one,
 * and both animations start from that record rather than from wherever the text happens to be.
 * UpdateScoreText should run before the impact, which shows the texts but does not refill them.
 * Changes of text or place are followed by a gradient refresh.
 */
#include "game/screens/ZMGameOverScoreText.hpp"

#include "eng/input.hpp"
#include "framework/BRVNumber.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/BRVUI.hpp"

void ZMGameOverScoreText::Awake() {
    defaultAnchoredPosition = rect()->anchoredPosition();
    // Mirrors the height about the anchor and goes 40 percent further: a resting y of 100 gives
    // -140.
    offscreenAnchoredPosition = glm::vec2(defaultAnchoredPosition.x, defaultAnchoredPosition.y * -1.4f);
}

void ZMGameOverScoreText::Update() {
    if (eng::input::getKeyDown(eng::input::Key::G)) TriggerImpactAnimation();
}

ZMGameUIScreen* ZMGameOverScoreText::GameUIScreen() { return BRVUI::GetScreen<ZMGameUIScreen>(); }

void ZMGameOverScoreText::RefreshGradient() {
    if (BVUIDynamicGradientText* g = gradientText.get()) g->UpdateGradientBounds();
}

void ZMGameOverScoreText::UpdateScoreText() {
    const int score = ZMStats::CurrentScore();
    const std::string s = BRVNumber::FormattedNumberString(score);
    if (eng::ui::Text* t = colorText.get()) t->text = s;
    if (eng::ui::Text* t = shadowText.get()) t->text = s;
    if (ZMGameUIScreen* hud = GameUIScreen())
        SetFont(score < 1000 ? hud->scoreLabelFont : hud->scoreLabel1000Font);
    RefreshGradient();
}

void ZMGameOverScoreText::SetFont(const LabelFont& font) {
    for (eng::ui::Text* t : {colorText.get(), shadowText.get()}) {
        if (!t) continue;
        // A size of zero or less means the font sets none, so the text keeps its own.
        if (font.fontSize > 0) t->fontSize = font.fontSize;
        t->bold = font.bold;
    }
}

void ZMGameOverScoreText::SetTextEnabled(bool isEnabled) {
    if (eng::ui::Text* t = colorText.get()) t->setEnabled(isEnabled);
    if (eng::ui::Text* t = shadowText.get()) t->setEnabled(isEnabled);
}

void ZMGameOverScoreText::TriggerImpactAnimation(Callback onComplete) {
    SetTextEnabled(true);
    // An earlier slide leaves the text off screen, so it is put back before it lands again.
    rect()->setAnchoredPosition(defaultAnchoredPosition);
    RefreshGradient();
    BRVTimer::Create(
        impactDuration, [this, onComplete](BRVTimer&) { OnImpactAnimationComplete(onComplete); },
        [this](BRVTimer& t) {
            const float c = impactCurve.Evaluate(t.Progress());
            // With impactScale 1.5 the scale is 1.5 at curve value 0, 1.25 at 0.5 and 1 at 1.
            transform().localScale = glm::vec3(impactScale + (1.0f - impactScale) * c);
        },
        std::nullopt, false, this);
}

void ZMGameOverScoreText::OnImpactAnimationComplete(const Callback& onComplete) {
    if (ZMGameUIScreen* hud = GameUIScreen())
        if (ZMGameScoreUI* big = hud->scoreUI.get()) big->SetVisible(false);
    // Set outright, so the text ends at its true size whatever value the curve finishes on.
    transform().localScale = glm::vec3(1.0f);
    if (!impactParticleSystems.empty()) TriggerImpactEffect();
    if (onComplete) onComplete();
}

void ZMGameOverScoreText::TriggerImpactEffect() {
    RefreshGradient();
    for (auto& ps : impactParticleSystems)
        if (eng::ParticleSystem* p = ps.get()) p->Emit(5);
}

void ZMGameOverScoreText::TriggerOffscreenAnimation(float duration, const eng::AnimationCurve& curve) {
    const glm::vec2 from = defaultAnchoredPosition, to = offscreenAnchoredPosition;
    BRVTimer::Create(
        duration, [this, to](BRVTimer&) { rect()->setAnchoredPosition(to); },
        [this, from, to, curve](BRVTimer& t) {
            // The curve is captured by value because the timer outlives the caller's reference.
            rect()->setAnchoredPosition(from + (to - from) * curve.Evaluate(t.Progress()));
        },
        std::nullopt, false, this);
}
