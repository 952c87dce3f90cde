/*
 * Turns score changes, moves and game events into what the heads-up labels show. A new score only
 * sets a target; a single routine counts the shown number up to it and swells the label, then a
 * timer shrinks the label back. The points and move labels work by countdown: setting a text
 * refills its timer, and Update turns the remaining time into alpha every frame. Colours for those
 * two labels therefore go through the stored colour fields, which Update writes over the labels.
 */
#include "game/screens/ZMGameUIScreen.hpp"

#include <algorithm>
#include <cctype>

#include "eng/time.hpp"
#include "framework/BRVColor.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVNumber.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "services/Localization/LocalizationLookup.hpp"
#include "services/Localization/LocalizeLabel.hpp"
#include "services/publisher/Fernhub.hpp"

namespace {
const std::string kSheet = "GAMEPLAY";

std::string title(const std::string& key) {
    return LocalizeLabel::UpperCase(LocalizationLookup::Get(key, kSheet));
}

std::string replaceX(std::string s, int n) {
    const std::string x = "{X}", v = std::to_string(n);
    // The search resumes behind the inserted number, so every placeholder is replaced and inserted
    // text is not scanned again.
    for (std::size_t at = s.find(x); at != std::string::npos; at = s.find(x, at + v.size()))
        s.replace(at, x.size(), v);
    return s;
}

std::string perfectPart(int n) {
    if (n <= 0) return {};
    if (n == 1) return title("PERFECT_TITLE");
    return std::to_string(n) + " x " + title("PERFECT_TITLE");
}

std::string spinPart(int n) {
    if (n <= 0) return {};
    if (n == 1) return title("SPIN_SINGLE_TITLE");
    if (n == 2) return title("SPIN_DOUBLE_TITLE");
    if (n == 3) return title("SPIN_TRIPLE_TITLE");
    // Reached from four spins on, where the number goes into the localized pattern.
    return replaceX(title("SPIN_X_TITLE"), n);
}

// The name counts one less than the bounces, because the first bounce does not make a chain: 2
// bounces give the single title, 4 the triple, and 5 the pattern with the number 4.
std::string chainPart(int n) {
    if (n < 2) return {};
    if (n == 2) return title("CHAIN_SINGLE_TITLE");
    if (n == 3) return title("CHAIN_DOUBLE_TITLE");
    if (n == 4) return title("CHAIN_TRIPLE_TITLE");
    return replaceX(title("CHAIN_X_TITLE"), n - 1);
}
} // namespace

void ZMGameUIScreen::OnLoad() {
    eng::Ref<ZMGameUIScreen> self(this);
    // Each handler goes through a Ref that is checked on every call, so an event arriving after
    // the screen is gone does nothing. The subscriptions are held until OnDestroy clears them.
    auto bind = [&](eng::Event<>& ev, void (ZMGameUIScreen::*fn)()) {
        subscriptions_.push_back(eng::subscribe(ev, [self, fn] {
            if (ZMGameUIScreen* s = self.get()) (s->*fn)();
        }));
    };
    bind(BRVGameEventManager::GamePaused, &ZMGameUIScreen::OnPause);
    bind(BRVGameEventManager::GameUnpauseCountdownComplete, &ZMGameUIScreen::OnUnpause);
    bind(BRVGameEventManager::GameStart, &ZMGameUIScreen::HandleGameStart);
    bind(QXGameManager::OnScoreMilestoneAchieved, &ZMGameUIScreen::HandleOnScoreMilestoneAchieved);
}

void ZMGameUIScreen::OnDestroy() { subscriptions_.clear(); }

void ZMGameUIScreen::OnUnpause() {
    // The countdown can end when the state is no longer the game; the display then stays hidden.
    if (ZMGameStateManager::IsGame()) Show(true);
}

void ZMGameUIScreen::OnShow() {
    if (eng::ui::Text* p = scorePulseLabel.get()) {
        // Hiding may have cut a milestone pulse short, so its label is returned to the resting
        // state.
        p->transform().localScale = glm::vec3(1.0f);
        p->setEnabled(false);
    }
    // The publisher's screenshot mode keeps the badge and the pause button out of the picture.
    SetInGameUIComponentsActive(!Fernhub::ScreenshotMode());
    for (auto& f : fadeUIElements)
        if (UIColorAnimation* a = f.get()) a->Animate(0.5f, 1.0f, 0.0f);
}

void ZMGameUIScreen::SetInGameUIComponentsActive(bool isActive) {
    if (ZMMultiplierBadge* b = multiplierBadge.get()) b->gameObject().SetActive(isActive);
    if (eng::ui::Button* b = pauseButton.get()) b->gameObject().SetActive(isActive);
}

void ZMGameUIScreen::SetScoreColor(const eng::Color& scoreColor, const eng::Color& scoreMetaColor) {
    // Only the fields are set; the next Update carries them to the labels with the current fade
    // alpha, replacing the alpha given here.
    scoreDescriptionLabelColor = scoreChangeLabelColor = scoreMetaColor;
    if (ZMGameScoreUI* s = scoreUI.get()) s->SetColor(scoreColor);
}

void ZMGameUIScreen::HandleGameStart() {
    // Also replaces the transparent colour that ZMGameScoreUI::TransitionToGameOver leaves behind.
    if (ZMGameScoreUI* s = scoreUI.get()) s->SetColor(BRVColor::RGB(71, 26, 94));
    const eng::Color meta = BRVColor::RGB(36, 13, 47);
    if (eng::ui::Text* t = perfectLabel.get()) t->color = meta;
    scoreDescriptionLabelColor = scoreChangeLabelColor = meta;
    if (eng::ui::Text* t = perfectLabel.get()) t->text.clear();
    if (eng::ui::Text* t = scoreChangeLabel.get()) t->text.clear();
    if (ZMGameScoreUI* s = scoreUI.get()) s->ResetToGame();
}

// ----- the score ---------------------------------------------------------------------------------

void ZMGameUIScreen::SetScore(int score, bool skipAnimation) {
    targetScore = score;
    if (eng::ui::Text* t = scoreLabel.get()) {
        // The font follows the target, not the number on show: going from 990 to 1005 switches
        // fonts while the label still reads 990. A score of exactly 1000 keeps the ordinary font.
        const LabelFont& f = score <= 1000 ? scoreLabelFont : scoreLabel1000Font;
        if (f.fontSize > 0) t->fontSize = f.fontSize;
        t->bold = f.bold;
    }
    // The counting loop only goes upwards, so returning to a lower score, such as 0 for a new
    // game, needs this branch. A loop still running finds the target reached on its next pass and
    // ends.
    if (skipAnimation) {
        currentScore = score;
        UpdateScoreLabel();
        SetScoreLabelScale(1.0f);
        return;
    }
    // Restarts the swell from the minimum scale, even in the middle of a count.
    scoreLabelScaleStartTime = eng::time::time();
    UpdateScoreLoop();
}

void ZMGameUIScreen::UpdateScoreLoop() {
    // A running loop reads targetScore on every pass, so it picks up the new target itself; a
    // second loop would count twice as fast.
    if (updateScoreLoopRunning) return;
    // Otherwise the shrink left from the previous count would fight the loop over the label's
    // scale.
    if (scoreScaleDownTimer) scoreScaleDownTimer->Invalidate();
    // Set before the start, so that a routine which finishes at once can clear the flag for good.
    updateScoreLoopRunning = true;
    eng::startRoutine(*this, UpdateScoreLabelLoop(), "UpdateScoreLabelLoop");
}

eng::Routine ZMGameUIScreen::UpdateScoreLabelLoop() {
    while (true) {
        if (currentScore >= targetScore) {
            updateScoreLoopRunning = false;
            ScaleScoreToNormal();
            co_return;
        }
        SetScoreLabelScale(scoreLabelMinScale +
                           (scoreLabelMaxScale - scoreLabelMinScale) * ScoreLabelScaleFactor());
        // Far from the target it waits about a frame per point, and within the last seven points
        // it slows to the fixed interval. From 0 to 10, the steps from 0, 1 and 2 are quick and
        // the remaining seven take 0.07 s each.
        const float wait =
            targetScore >= currentScore + 8 ? eng::time::deltaTime() : defaultScoreIncrementInterval;
        currentScore += 1;
        UpdateScoreLabel();
        co_await eng::seconds(wait);
    }
}

float ZMGameUIScreen::ScoreLabelScaleFactor() const {
    // Without a duration the label goes straight to the maximum scale, and the division by zero is
    // avoided. With the default values, 0.4 s into the swell gives 0.5, a scale of 1.1.
    if (scoreLabelScaleDuration <= 0.0f) return 1.0f;
    return std::clamp((eng::time::time() - scoreLabelScaleStartTime) / scoreLabelScaleDuration, 0.0f, 1.0f);
}

void ZMGameUIScreen::SetScoreLabelScale(float s) {
    if (eng::ui::Text* t = scoreLabel.get()) t->transform().localScale = glm::vec3(s, s, s);
}

void ZMGameUIScreen::ScaleScoreToNormal() {
    eng::ui::Text* t = scoreLabel.get();
    // The count may end before the swell is complete, so the shrink starts from the scale actually
    // reached.
    const float from = t ? t->transform().localScale.x : 1.0f;
    BRVTimer::Reuse(
        scoreScaleDownTimer, 0.3f, [this](BRVTimer&) { SetScoreLabelScale(1.0f); },
        [this, from](BRVTimer& tm) { SetScoreLabelScale(from + (1.0f - from) * tm.Progress()); },
        std::nullopt, false, this);
}

void ZMGameUIScreen::UpdateScoreLabel() {
    const std::string s = BRVNumber::FormattedNumberString(currentScore);
    if (eng::ui::Text* t = scoreLabel.get()) t->text = s;
    // The pulse label carries the same text, so a milestone pulse shows the number currently on
    // display.
    if (eng::ui::Text* t = scorePulseLabel.get()) t->text = s;
}

// ----- points gained, the move's name and the fading ------------------------------------------------

void ZMGameUIScreen::SetScoreChanged(int scoreChange) {
    // A bounce without points leaves the previous text and its fade untouched.
    if (scoreChange <= 0) return;
    if (eng::ui::Text* t = scoreChangeLabel.get()) {
        std::string s(1, '+');
        s += BRVNumber::FormattedNumberString(scoreChange);
        t->text = s;
    }
    scoreChangeTimer = scoreMetaFadeDuration;
}

std::string ZMGameUIScreen::GetMoveDescription(int perfectChainCount, int spinCount,
                                               int noInputConsecutiveBounceCount) {
    // The chain limit is 1 here because chainPart names nothing below two bounces.
    if (perfectChainCount <= 0 && spinCount <= 0 && noInputConsecutiveBounceCount <= 1) return {};
    std::string out;
    // The order is fixed: perfect, spin, chain. With 2, 1 and 3 the result is "2 x ", the perfect
    // title, " + ", the single spin title, " + " and the double chain title.
    for (const std::string& part :
         {perfectPart(perfectChainCount), spinPart(spinCount), chainPart(noInputConsecutiveBounceCount)}) {
        if (part.empty()) continue;
        if (!out.empty()) out += " + ";
        out += part;
    }
    return out;
}

void ZMGameUIScreen::DisplayMove(int perfectChainCount, int spinCount, int noInputConsecutiveBounceCount) {
    const std::string d = GetMoveDescription(perfectChainCount, spinCount, noInputConsecutiveBounceCount);
    if (d.empty()) return;
    if (eng::ui::Text* t = perfectLabel.get()) {
        t->text = d;
        t->setEnabled(true);
    }
    scoreDescriptionTimer = scoreMetaFadeDuration;
}

// Converts time left into alpha: full until the elapsed share reaches scoreMetaFadeOff, then
// linear down to 0. With the defaults, 0.5 s left gives 1, and 0.1 s left gives an elapsed share
// of 0.9 and an alpha of 0.5.
float ZMGameUIScreen::GetScoreLabelAlphaWithTimer(float timer) const {
    if (timer < 0.0f) return 0.0f;
    const float t = scoreMetaFadeDuration > 0.0f ? 1.0f - timer / scoreMetaFadeDuration : 1.0f;
    if (t < scoreMetaFadeOff) return 1.0f;
    return 1.0f - (t - scoreMetaFadeOff) / (1.0f - scoreMetaFadeOff);
}

void ZMGameUIScreen::Update() {
    const float dt = eng::time::deltaTime();
    // The timers simply run on below zero, where the alpha stays 0 until a new text refills them.
    scoreChangeTimer -= dt;
    scoreDescriptionTimer -= dt;
    scoreChangeLabelColor.a = GetScoreLabelAlphaWithTimer(scoreChangeTimer);
    scoreDescriptionLabelColor.a = GetScoreLabelAlphaWithTimer(scoreDescriptionTimer);
    if (eng::ui::Text* t = scoreChangeLabel.get()) t->color = scoreChangeLabelColor;
    if (eng::ui::Text* t = perfectLabel.get()) t->color = scoreDescriptionLabelColor;
}

void ZMGameUIScreen::HandleOnScoreMilestoneAchieved() {
    eng::ui::Text* p = scorePulseLabel.get();
    if (!p) return;
    p->setEnabled(true);
    p->color = eng::Color(1.0f, 1.0f, 1.0f, 0.35f);
    // The timer's callbacks hold a checked Ref, as the label may be destroyed during the pulse.
    eng::Ref<eng::ui::Text> pulse(p);
    BRVTimer::Create(
        0.4f,
        [pulse](BRVTimer&) {
            if (eng::ui::Text* l = pulse.get()) {
                l->transform().localScale = glm::vec3(1.0f);
                l->setEnabled(false);
            }
        },
        [pulse](BRVTimer& t) {
            if (eng::ui::Text* l = pulse.get()) {
                const float pr = t.Progress();
                // Grows and fades together: halfway through, the scale is 1.2 and the alpha 0.175.
                l->transform().localScale = glm::vec3(1.0f + 0.4f * pr);
                l->color = eng::Color(1.0f, 1.0f, 1.0f, 0.35f * (1.0f - pr));
            }
        },
        std::nullopt, false, this);
}
