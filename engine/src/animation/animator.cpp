// The Animator: layers of named states, parameters, transitions and events; the module's frame step.
#include <algorithm>
#include <cmath>
#include <set>

#include "animation/animation_internal.hpp"
#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"

namespace eng {
namespace animation {

// The parameter names already reported missing (each once a run).
std::set<std::string, std::less<>>& toldParameters() {
    // Sharing one set for the whole process means a name misspelt on many animators still logs
    // once. forgetReportedNames empties it.
    static std::set<std::string, std::less<>> told;
    return told;
}

std::vector<Animator*>& animators() {
    // The list is allocated once and never freed, so an animator destroyed while the process shuts
    // down can still take itself off it.
    static auto* list = new std::vector<Animator*>();
    return *list;
}
std::vector<Animation*>& legacyAnimations() {
    static auto* list = new std::vector<Animation*>();
    return *list;
}

// Every Animator constructor calls this, so the flag is what keeps stepAll from being hooked
// several times and walking the lists more than once a frame.
void ensureHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    addHook(Hook::Animate, stepAll, 0);
}

void stepAll() {
    // Stepping can run event handlers that create animators, and their push_back may move the
    // vector's storage. Indexing and reading size() afresh on each turn survives that where
    // iterators would not. An animator added during the walk is reached in the same walk.
    auto& a = animators();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i]->isActiveAndEnabled()) a[i]->step();
    auto& l = legacyAnimations();
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i]->isActiveAndEnabled()) l[i]->step();
}

int fireEvents(const AnimationClip& clip, GameObject& go, float from, float to, bool inclusiveFrom,
               bool looping, const std::function<bool()>& stillHere) {
    int fired = 0;
    const float len = clip.length();
    // Time that ran backwards (a negative speed) sends nothing.
    if (clip.events().empty() || to < from) return 0;
    // A clip of length 0 must not loop: base would never grow and the walk below would not end.
    const bool loop = looping && len > 0;
    // Walk each pass over the clip that [from, to] covers.
    const float start = loop ? std::floor(from / len) * len : 0.0f;
    // With a length of 2, from 3.5 and to 4.5, start is floor(1.75) * 2 = 2. The pass at 2 sends
    // an event at 1.8 (3.8 overall), the pass at 4 sends one at 0.25 (4.25), and base 6 ends the
    // walk.
    for (float base = start; base <= to; base += len) {
        for (const auto& e : clip.events()) {
            const float at = base + e.time;
            // The open lower end keeps an event that fell exactly on the last frame's time from
            // being sent again. The inclusive form is for the first step in a state, where an
            // event at the start time has not been sent yet.
            const bool after = inclusiveFrom ? at >= from : at > from;
            if (!after || at > to) continue;
            go.SendMessage(e.functionName, e.parameter, SendMessageOptions::RequireReceiver);
            ++fired;
            // The handler just called may have changed state or disabled the animator, so the
            // remaining events no longer apply. The one that caused this is still counted.
            if (!stillHere()) return fired;
        }
        if (!loop) break;
    }
    return fired;
}

void unregister(std::vector<Animator*>& list, Animator* a) {
    if (auto it = std::find(list.begin(), list.end(), a); it != list.end()) list.erase(it);
}

} // namespace animation

// Stepping comes from stepAll through the hook, and the destructor removes the pointer pushed
// here, so the list never keeps a dead animator.
Animator::Animator() {
    setWantsUpdate(false);
    animation::ensureHook();
    animation::animators().push_back(this);
}

Animator::~Animator() { animation::unregister(animation::animators(), this); }

// Null for a missing controller or an index out of range. Code that loops up to the size of
// layers_ dereferences the result directly, relying on setController keeping layers_ as long as
// the controller's own list.
const AnimatorLayer* Animator::layerDef(int i) const {
    if (!controller_ || i < 0 || i >= static_cast<int>(controller_->layers.size())) return nullptr;
    return &controller_->layers[static_cast<std::size_t>(i)];
}

// Discards all running state and starts each layer in its default state. params_ is filled in the
// order of the controller's parameters, because findParam returns an index that is used on both.
// Triggers start unset whatever their default value says.
void Animator::setController(std::shared_ptr<AnimatorController> c) {
    controller_ = std::move(c);
    params_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters)
        params_.push_back(p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue);
    // Sized before any state is entered, since enterState writes into layers_.
    layers_.resize(controller_->layers.size());
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        const AnimatorLayer& def = *layerDef(l);
        // When no state has the default name, the first one is used. A layer without states is not
        // entered at all.
        int s = 0;
        for (int i = 0; i < static_cast<int>(def.states.size()); ++i)
            if (def.states[static_cast<std::size_t>(i)].name == def.defaultState) s = i;
        if (!def.states.empty()) enterState(l, s, 0.0f);
    }
}

// Enabling again counts as a fresh start, with parameters and states back at their defaults,
// unless keepStateOnDisable is set. The controller is passed by value, so the copy keeps it alive
// while the member is replaced.
void Animator::OnEnable() {
    if (!keepStateOnDisable && controller_) setController(controller_);
}

// Returns the index into params_, or -1. With logMissing false the name is not marked as reported,
// so a later logged lookup still warns.
int Animator::findParam(std::string_view name, bool logMissing) const {
    if (controller_)
        for (std::size_t i = 0; i < controller_->parameters.size(); ++i)
            if (controller_->parameters[i].name == name) return static_cast<int>(i);
    if (logMissing && animation::toldParameters().insert(std::string(name)).second)
        log::warning("Parameter '" + std::string(name) + "' does not exist.");
    return -1;
}

// The trigger stays set across frames until a transition that tests it is taken or ResetTrigger
// clears it.
void Animator::SetTrigger(std::string_view n) {
    if (int i = findParam(n, true); i >= 0) params_[static_cast<std::size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(std::string_view n) {
    if (int i = findParam(n, true); i >= 0) params_[static_cast<std::size_t>(i)] = 0.0f;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (int i = findParam(n, true); i >= 0) params_[static_cast<std::size_t>(i)] = v ? 1.0f : 0.0f;
}
// All parameter types share float storage, so any value other than zero reads as true, and a
// missing parameter as false.
bool Animator::GetBool(std::string_view n) const {
    const int i = findParam(n, true);
    return i >= 0 && params_[static_cast<std::size_t>(i)] != 0.0f;
}
void Animator::SetFloat(std::string_view n, float v) {
    if (int i = findParam(n, true); i >= 0) params_[static_cast<std::size_t>(i)] = v;
}
float Animator::GetFloat(std::string_view n) const {
    const int i = findParam(n, true);
    return i >= 0 ? params_[static_cast<std::size_t>(i)] : 0.0f;
}
void Animator::SetInteger(std::string_view n, int v) { SetFloat(n, static_cast<float>(v)); }
// Rounds to the nearest whole number with halves away from zero, so a float parameter of 2.5 reads
// as 3 and -2.5 as -3.
int Animator::GetInteger(std::string_view n) const { return static_cast<int>(std::lround(GetFloat(n))); }

bool Animator::HasState(int layer, std::string_view state) const {
    const AnimatorLayer* def = layerDef(layer);
    if (!def) return false;
    return std::any_of(def->states.begin(), def->states.end(),
                       [&](const AnimatorState& s) { return s.name == state; });
}

namespace {
// Normalised times are divided by this, so it must stay above zero. A clip whose own length is 0
// gets the one second too.
float stateLength(const AnimatorState& s) {
    const float len = s.clip ? s.clip->length() : 0.0f;
    return len > 0 ? len : 1.0f; // an empty state lasts a second
}
} // namespace

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorLayer* def = layerDef(layer);
    // A bad layer, or one with no current state, gives a default-constructed info rather than an
    // error.
    if (!def || layer >= static_cast<int>(layers_.size())) return info;
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.state < 0) return info;
    const AnimatorState& s = def->states[static_cast<std::size_t>(run.state)];
    info.name = s.name, info.tag = s.tag;
    info.length = stateLength(s);
    // run.time is not wrapped, so this keeps growing past 1: 5 seconds into a 2 second clip gives
    // 2.5, two full passes and a half.
    info.normalizedTime = run.time / info.length;
    info.speed = s.speed;
    info.loop = s.clip && s.clip->loop();
    return info;
}

// Both indices must be valid; callers check them. Turns the normalised time into seconds (0.5 of a
// 3 second state is 1.5) and poses the object at once, so the new state shows before the next
// step.
void Animator::enterState(int layer, int state, float normalizedTime) {
    const AnimatorState& s = layerDef(layer)->states[static_cast<std::size_t>(state)];
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    run.state = state;
    run.time = std::max(0.0f, normalizedTime) * stateLength(s);
    // Makes the next advanceLayer include events lying exactly on the start time, such as one at
    // 0.
    run.entered = true;
    // A changed serial tells an advanceLayer still in progress that a state was entered beneath
    // it, for example by an event handler calling Play.
    ++serial_;
    if (s.clip) s.clip->SampleAnimation(gameObject(), s.clip->wrapTime(run.time));
}

// A negative layer searches the layers in order and stops at the first that has the state. A
// negative normalizedTime means "start at 0, but leave it alone if already playing", while 0 or
// more restarts even the current state.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const AnimatorLayer& def = *layerDef(l);
        for (int i = 0; i < static_cast<int>(def.states.size()); ++i) {
            if (def.states[static_cast<std::size_t>(i)].name != state) continue;
            if (normalizedTime < 0 && layers_[static_cast<std::size_t>(l)].state == i) return;
            enterState(l, i, normalizedTime < 0 ? 0.0f : normalizedTime);
            return;
        }
    }
    // Reached also when the state exists but on another layer than the one asked for, or when the
    // layer index is out of range.
    log::error("Animator.Play: state '" + std::string(state) + "' could not be found on " +
               gameObject().name);
}

// There is no blending: the duration is ignored and the target state takes over at once.
void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
    (void)duration;
    Play(state, layer, normalizedTime);
}

// All conditions must hold, and one that names a missing parameter fails the transition. An empty
// list passes, which lets an exit time alone trigger a transition.
bool Animator::conditionsHold(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        const int i = findParam(c.parameter, true);
        if (i < 0) return false;
        const float v = params_[static_cast<std::size_t>(i)];
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = v != 0.0f;
            break;
        case AnimatorConditionMode::IfNot:
            ok = v == 0.0f;
            break;
        case AnimatorConditionMode::Greater:
            ok = v > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = v < c.threshold;
            break;
        // The comparison is exact. That suits whole numbers stored by SetInteger, which a float
        // holds exactly up to 16777216.
        case AnimatorConditionMode::Equals:
            ok = v == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            ok = v != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes the first transition, in definition order, that matches, so earlier entries win. At most
// one is taken per call. prevNormalized is the state's normalised time before this step.
bool Animator::tryTransitions(int layer, float prevNormalized) {
    const AnimatorLayer& def = *layerDef(layer);
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& cur = def.states[static_cast<std::size_t>(run.state)];
    const float n = run.time / stateLength(cur);
    const bool loop = cur.clip && cur.clip->loop();
    for (const auto& t : def.transitions) {
        if (!t.from.empty() && t.from != cur.name) continue;
        if (t.from.empty() && t.to == cur.name)
            continue; // an any-state transition does not restart its target
        if (t.hasExitTime) {
            // Without looping, or with an exit time of 1 or more, this stays true once passed, so
            // conditions that come true later can still fire the transition.
            bool reached = n >= t.exitTime;
            // With exit time 0.75, going from 1.7 to 1.8 moves floor(0.95) = 0 to floor(1.05) = 1,
            // so the point was passed. The second test covers a step that starts exactly on it:
            // exit time 0, going from 0 to 0.02, leaves both floors at 0. Conditions must hold on
            // that same step, or the transition waits for the next pass.
            if (loop && t.exitTime < 1.0f) // once per loop, as the exit point is passed
                reached = std::floor(n - t.exitTime) > std::floor(prevNormalized - t.exitTime) ||
                          (prevNormalized <= t.exitTime && n >= t.exitTime);
            if (!reached) continue;
        } else if (t.conditions.empty()) {
            continue; // a transition needs a condition or an exit time
        }
        if (!conditionsHold(t)) continue;
        auto it = std::find_if(def.states.begin(), def.states.end(),
                               [&](const AnimatorState& s) { return s.name == t.to; });
        if (it == def.states.end()) {
            log::error("Animator: transition to unknown state '" + t.to + "'");
            continue;
        }
        // Done only once the target is known, so a transition that is not taken leaves its
        // triggers set. Bools and numbers keep their values.
        for (const auto& c : t.conditions) // the triggers it used are spent
            if (int i = findParam(c.parameter, false);
                i >= 0 &&
                controller_->parameters[static_cast<std::size_t>(i)].type == AnimatorParameterType::Trigger)
                params_[static_cast<std::size_t>(i)] = 0.0f;
        enterState(layer, static_cast<int>(it - def.states.begin()), 0.0f);
        return true;
    }
    return false;
}

// The order matters: time moves, the pose is sampled, events go out, and only then are transitions
// tried. Handlers therefore see the new pose, and parameters they set count in the same step.
void Animator::advanceLayer(int layer, float dt) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.state < 0) return;
    const AnimatorState& s = layerDef(layer)->states[static_cast<std::size_t>(run.state)];
    const float prev = run.time, len = stateLength(s);
    const bool inclusive = run.entered;
    run.entered = false;
    run.time += dt * s.speed;
    // Taken before any handler can run, to be compared after each event and again before the
    // transitions.
    const std::uint64_t serial = serial_;
    if (s.clip) {
        s.clip->SampleAnimation(gameObject(), s.clip->wrapTime(run.time));
        // A clip that does not loop stops its event range at its end while run.time goes on. With
        // length 1, a step from 0.9 to 1.1 covers up to 1.0 and sends an event there; the next has
        // from and to both at 1.0 and sends nothing.
        const float from = s.clip->loop() ? prev : std::min(prev, s.clip->length());
        const float to = s.clip->loop() ? run.time : std::min(run.time, s.clip->length());
        if (to > from || (inclusive && to == from))
            animation::fireEvents(*s.clip, gameObject(), from, to, inclusive, s.clip->loop(),
                                  [this, serial] { return serial_ == serial && isActiveAndEnabled(); });
    }
    // If a handler entered a state, prev and len belong to the old one, so testing transitions
    // with them would be meaningless.
    if (serial_ == serial) tryTransitions(layer, prev / len);
}

// The animator's speed multiplies each state's own speed: 2 here and 0.5 there play at normal
// rate.
void Animator::Update(float dt) {
    if (!controller_) return;
    for (int l = 0; l < layerCount(); ++l) {
        advanceLayer(l, dt * speed);
        // An event handler may have disabled the animator, in which case the later layers must not
        // move.
        if (!isActiveAndEnabled()) return;
    }
}

void Animator::step() {
    // Limits stepping to once per frame. The frame is recorded before Update, so a nested call
    // from an event handler returns here. Direct calls to Update are not limited.
    if (lastStep_ == time::frameCount()) return;
    lastStep_ = time::frameCount();
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? time::unscaledDeltaTime() : time::deltaTime());
}

} // namespace eng
