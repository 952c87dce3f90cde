// The hint overlay screen of the first games.
#include "game/core/ZMGameUIOverlayScreen.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/RoutineUtil.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorial.hpp"

namespace {
float lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }
} // namespace

void ZMGameUIOverlayScreen::OnLoad() {
    // Returning before the subscriptions are made leaves no handler that could show the screen
    // again while it unloads.
    if (ZMTutorial::IsComplete()) {
        Unload();
        return;
    }
    // The handlers capture a reference and test it on each call, so an event that arrives after
    // the screen is gone does nothing.
    eng::Ref<ZMGameUIOverlayScreen> self(this);
    auto hide = [self] {
        if (auto* s = self.get()) s->Hide(true);
    };
    auto show = [self] {
        if (auto* s = self.get()) s->Show(true);
    };
    subscriptions_.push_back(eng::subscribe(BRVGameEventManager::GamePaused, hide));
    subscriptions_.push_back(eng::subscribe(BRVGameEventManager::GameUnpaused, show));
    subscriptions_.push_back(eng::subscribe(QXGameManager::OnTutorialComplete, show));
}

void ZMGameUIOverlayScreen::DisplayAvoidFireball(float delay) {
    Display(kAvoidFireball, avoidFireballAnimation, avoidFireballTimer_, delay);
}
void ZMGameUIOverlayScreen::DisplayAvoidFireball() { DisplayAvoidFireball(0.0f); }

void ZMGameUIOverlayScreen::DisplayTiltToCollect(float delay) {
    Display(kTiltToCollect, tiltToCollectAnimation, tiltToCollectTimer_, delay);
}
void ZMGameUIOverlayScreen::DisplayTiltToCollect() { DisplayTiltToCollect(0.0f); }

float ZMGameUIOverlayScreen::TimeScaleAt(const Hint& hint, float p) {
    const float e = hint.easeShare;
    const float s = hint.slowestTimeScale;
    if (e <= 0.0f) return s;
    if (p < e) return lerp(1.0f, s, p / e);
    if (p <= 1.0f - e) return s;
    return lerp(s, 1.0f, (p - (1.0f - e)) / e);
}

void ZMGameUIOverlayScreen::Display(const Hint& hint, eng::Ref<BRVAnimationController>& animation,
                                    BRVTimerPtr& timer, float delay) {
    if (delay <= 0.0f) {
        Play(hint, animation, timer);
        return;
    }
    eng::startRoutine(*this, DisplayAfter(&hint, &animation, &timer, delay));
}

// The pointers lead to the static hint constants and to fields of this screen, so they must not
// outlive it. The animation reference is read only after the wait, so Play sees an object that was
// destroyed in the meantime.
eng::Routine ZMGameUIOverlayScreen::DisplayAfter(const Hint* hint,
                                                 eng::Ref<BRVAnimationController>* animation,
                                                 BRVTimerPtr* timer, float delay) {
    co_await eng::seconds(delay);
    Play(*hint, *animation, *timer);
}

void ZMGameUIOverlayScreen::Play(const Hint& hint, eng::Ref<BRVAnimationController>& animation,
                                 BRVTimerPtr& timer) {
    BRVAnimationController* a = animation.get();
    if (!a || a->gameObject().isDestroying()) {
        // Each hint plays once per load of the screen: its object is gone once it has played.
        eng::log::warning(fmt::format("ZMGameUIOverlayScreen: the {0} hint has no object left to play; "
                                      "it is not shown again",
                                      hint.name));
        return;
    }
    a->transform().localPosition = glm::vec3(0.0f);
    a->Play(0.0f);
    // The progress callback runs long after this call returns, so it captures its own copy of the
    // hint instead of the reference parameter.
    const Hint h = hint;
    BRVTimer::Reuse(
        timer, hint.length, [](BRVTimer&) { eng::time::setTimeScale(1.0f); },
        [h](BRVTimer& t) { eng::time::setTimeScale(TimeScaleAt(h, t.Progress())); }, true, false, this);
    // Starts together with the timer and lasts the same hint length, so the object goes when the
    // hint ends.
    eng::startRoutine(*this, RemoveAfter(hint.length, a->gameObject().ref()));
}

eng::Routine ZMGameUIOverlayScreen::RemoveAfter(float seconds, eng::ObjectRef hintObject) {
    // Real seconds are needed because the hint itself slows the game: at a time scale of 0.1, a
    // scaled wait of 3 seconds would last about 30.
    co_await RoutineUtil::WaitForRealSeconds(seconds);
    // The object may have been destroyed during the wait, so the reference is resolved again here.
    // Once it is destroyed, a later Play of the same hint ends in the warning branch.
    if (eng::GameObject* go = hintObject.get()) eng::Destroy(go);
}

// Both timers are null until their hint first plays, hence the test before each IsRunning.
bool ZMGameUIOverlayScreen::HintRunning() const {
    return (avoidFireballTimer_ && avoidFireballTimer_->IsRunning()) ||
           (tiltToCollectTimer_ && tiltToCollectTimer_->IsRunning());
}

void ZMGameUIOverlayScreen::OnDestroy() {
    subscriptions_.clear();
    // A hint cut short must not leave the game slowed down: its timer stops with the screen.
    if (HintRunning()) eng::time::setTimeScale(1.0f);
    BRVScreen::OnDestroy();
}

void ZMGameUIOverlayScreen::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, static_cast<bool>(avoidFireballAnimation), "ZMGameUIOverlayScreen::avoidFireballAnimation");
    Require(out, static_cast<bool>(tiltToCollectAnimation), "ZMGameUIOverlayScreen::tiltToCollectAnimation");
}
