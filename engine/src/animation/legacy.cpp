// The legacy Animation component: named clip states, played on enable, with events.
#include <algorithm>

#include "animation/animation_internal.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"

namespace eng {

// Each component registers itself in a shared list when built and leaves it when destroyed, and
// step() advances it at most once per frame number. AddClip fills states_, a list keyed by name,
// and the clip member joins it lazily through ensureDefault(). Play(name) enables one state and
// disables the others; step() then moves enabled states on, poses the object and fires the clip's
// events. Event handlers may change states_ in the middle of a step, which shapes how that loop
// holds its data.
Animation::Animation() {
    setWantsUpdate(false);
    animation::ensureHook();
    animation::legacyAnimations().push_back(this);
}

Animation::~Animation() {
    auto& l = animation::legacyAnimations();
    if (auto it = std::find(l.begin(), l.end(), this); it != l.end()) l.erase(it);
}

// A name already in use gets the new clip in place, so its time, speed and enabled flag carry
// over. An empty name falls back to the clip's own.
void Animation::AddClip(std::shared_ptr<AnimationClip> c, std::string name) {
    if (!c) return;
    if (name.empty()) name = c->name;
    for (auto& s : states_)
        if (s.name == name) {
            s.clip = std::move(c);
            return;
        }
    AnimationState s;
    s.name = std::move(name);
    s.clip = std::move(c);
    states_.push_back(std::move(s));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const AnimationState& s) { return s.name == name; });
}

void Animation::ensureDefault() {
    if (!clip) return;
    // The match is by clip pointer, not name, so a clip added under another name is not added
    // twice.
    for (const auto& s : states_)
        if (s.clip == clip) return;
    AddClip(clip);
}

// The pointer aims into states_, so adding or removing a clip can leave it dangling. Use it at
// once and look it up again later.
AnimationState* Animation::state(std::string_view name) {
    ensureDefault();
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animation::Play() {
    ensureDefault();
    if (!clip) return false;
    for (auto& s : states_)
        if (s.clip == clip) return Play(s.name);
    return false;
}

bool Animation::Play(std::string_view name) {
    // The lookup comes before anything is disabled, so an unknown name leaves the current states
    // running.
    AnimationState* s = state(name);
    if (!s) {
        log::error("The animation state " + std::string(name) +
                   " could not be played because it couldn't be found!");
        return false;
    }
    for (auto& o : states_)
        o.enabled = false;
    s->enabled = true;
    s->justStarted = true;
    s->time = 0.0f;
    // Posing at time 0 here shows the first frame at once rather than after the next step.
    if (s->clip) s->clip->SampleAnimation(gameObject(), 0.0f);
    return true;
}

void Animation::Stop() {
    for (auto& s : states_)
        s.enabled = false, s.time = 0.0f;
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = state(name)) s->enabled = false, s->time = 0.0f;
}

bool Animation::isPlaying(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const AnimationState& s) { return s.name == name && s.enabled; });
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

void Animation::Sample() {
    for (auto& s : states_)
        if (s.enabled && s.clip)
            s.clip->SampleAnimation(
                gameObject(),
                s.clip->wrapTime(s.time, s.wrapMode != WrapMode::Default ? s.wrapMode : wrapMode));
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void Animation::step() {
    // A second call within the same frame would otherwise advance the time twice.
    if (lastStep_ == time::frameCount()) return;
    lastStep_ = time::frameCount();
    const float dt = time::deltaTime();
    // An index is used, and the name and clip are copied below, because an event handler may add
    // or remove states and so move the elements under a reference.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = states_[i];
        if (!s.enabled || !s.clip) continue;
        const std::string name = s.name;
        std::shared_ptr<AnimationClip> c = s.clip;
        WrapMode mode = s.wrapMode != WrapMode::Default ? s.wrapMode : wrapMode;
        if (mode == WrapMode::Default) mode = c->wrapMode;
        const float prev = s.time, len = c->length();
        const bool inclusive = s.justStarted;
        s.justStarted = false;
        s.time += dt * s.speed;
        const bool ends = (mode == WrapMode::Once || mode == WrapMode::Default) && s.time >= len;
        c->SampleAnimation(gameObject(), c->wrapTime(s.time, mode));
        // The state is closed before its events fire, so a handler that plays it again is not
        // undone here. With length 1.0, time 0.95 and a step of 0.1, time reaches 1.05, is set
        // back to 1.0, and the event range is 0.95 to 1.0.
        if (ends) s.enabled = false, s.time = len;
        const bool loop = mode == WrapMode::Loop || mode == WrapMode::PingPong;
        // Looping modes keep the unwrapped range, here 0.95 to 1.05, so the crossing of the clip's
        // end stays visible to fireEvents.
        const float from = loop ? prev : std::min(prev, len), to = loop ? s.time : std::min(s.time, len);
        animation::fireEvents(*c, gameObject(), from, to, inclusive, loop,
                              [this, name] { return isActiveAndEnabled() && state(name); });
    }
}

} // namespace eng
