// Tweens of transforms: start values taken when the delay ends, eased steps, shakes and punches, loops,
// and completion calls after the step.
#include <algorithm>
#include <cmath>
#include <deque>

#include "eng/engine.hpp"
#include "eng/random.hpp"
#include "eng/time.hpp"
#include "eng/tween.hpp"

namespace eng::tween {
namespace {

// Runs timed changes of position, rotation, scale or a plain number, stepped once per frame from a
// hook that the first tween registers. The public functions pass a kind and a goal to start, which
// fills a reusable slot and returns a handle of slot index and generation. stepAll advances the
// live slots: advance handles delay, time and loops, begin captures the starting state, and apply
// writes the eased value. Completion calls wait until the whole pass is over, and a tween that is
// stopped or replaced makes none.
enum class Kind {
    Move,
    MoveBy,
    Scale,
    ScaleBy,
    Rotate,
    RotateBy,
    ShakePos,
    ShakeRot,
    ShakeScale,
    PunchPos,
    PunchRot,
    PunchScale,
    Value
};

// Tweens of one family on one object replace each other.
int family(Kind k) {
    switch (k) {
    case Kind::Move:
    case Kind::MoveBy:
        return 0;
    case Kind::Scale:
    case Kind::ScaleBy:
        return 1;
    case Kind::Rotate:
    case Kind::RotateBy:
        return 2;
    case Kind::ShakePos:
        return 3;
    case Kind::ShakeRot:
        return 4;
    case Kind::ShakeScale:
        return 5;
    case Kind::PunchPos:
        return 6;
    case Kind::PunchRot:
        return 7;
    case Kind::PunchScale:
        return 8;
    case Kind::Value:
        // Value tweens belong to no family, so many can run side by side on one object.
        return -1;
    }
    return -1;
}

struct Tween {
    // Outlives the reset of the slot in start, which is how old handles are told from new ones.
    std::uint32_t gen = 0;
    bool live = false, started = false, forward = true;
    Kind kind = Kind::Move;
    ObjectRef target;
    TweenDef def;
    // goal is the caller's argument, whose meaning depends on the kind: a target, an offset, a
    // factor or an amplitude. from and to are filled by begin.
    glm::vec3 goal{0.0f}, from{0.0f}, to{0.0f};
    glm::quat startRotation{1, 0, 0, 0};
    float delayLeft = 0.0f, elapsed = 0.0f, valueFrom = 0.0f, valueTo = 0.0f;
    std::function<void(float)> onValue;
    // The frame of creation; stepAll skips the tween during that frame.
    std::int64_t born = 0;
    std::uint32_t rng = 1;
};

struct Tweens {
    std::deque<Tween> slots; // references stay valid while callbacks start new tweens
    bool hooked = false;
};
Tweens& T() {
    static auto* t = new Tweens();
    return *t;
}

// Handle indices count from 1, so slot 0 has index 1. The generation check makes a handle to a
// finished tween give null even after its slot is reused.
Tween* lookup(TweenHandle h) {
    auto& s = T().slots;
    if (!h || h.index > s.size()) return nullptr;
    Tween& t = s[h.index - 1];
    return t.live && t.gen == h.gen ? &t : nullptr;
}

// A xorshift step, which would stay at 0 forever from a zero state; start therefore sets the
// lowest bit of the seed. The top 24 bits divided by 2^24 - 1 give 0 to 1, both included.
float rand01(Tween& t) {
    t.rng ^= t.rng << 13, t.rng ^= t.rng >> 17, t.rng ^= t.rng << 5;
    return static_cast<float>(t.rng >> 8) / 16777215.0f;
}

glm::vec3 currentValue(const Tween& t, Transform& tr) {
    switch (t.kind) {
    case Kind::Move:
    case Kind::MoveBy:
    case Kind::ShakePos:
    case Kind::PunchPos:
        return t.def.isLocal ? tr.localPosition : tr.position();
    case Kind::Scale:
    case Kind::ScaleBy:
    case Kind::ShakeScale:
    case Kind::PunchScale:
        // Scale is read and written as local, whatever isLocal says.
        return tr.localScale;
    case Kind::Rotate:
    case Kind::RotateBy:
    case Kind::ShakeRot:
    case Kind::PunchRot:
        return t.def.isLocal ? tr.localEulerAngles() : tr.eulerAngles();
    case Kind::Value:
        return glm::vec3(0.0f);
    }
    return glm::vec3(0.0f);
}

// Runs when the delay has ended, so the tween starts from where the object is then, not from where
// it was when the tween was made.
void begin(Tween& t, Transform& tr) {
    t.started = true;
    t.from = currentValue(t, tr);
    t.startRotation = t.def.isLocal ? tr.localRotation : tr.rotation();
    switch (t.kind) {
    case Kind::MoveBy:
    case Kind::RotateBy:
        t.to = t.from + t.goal;
        break;
    case Kind::ScaleBy:
        // A factor for each axis: a scale of 2 with a goal of 1.5 ends at 3.
        t.to = t.from * t.goal;
        break;
    default:
        t.to = t.goal;
        break;
    }
}

void writePosition(const Tween& t, Transform& tr, glm::vec3 p) {
    if (t.def.isLocal)
        tr.localPosition = p;
    else
        tr.setPosition(p);
}

void writeRotation(const Tween& t, Transform& tr, glm::vec3 e) {
    if (t.def.isLocal)
        tr.setLocalEulerAngles(e);
    else
        tr.setEulerAngles(e);
}

// Applies the tween at progress p (0..1, already in its direction).
void apply(Tween& t, Transform& tr, float p, bool last) {
    const Ease e = t.def.ease;
    auto ease3 = [&](glm::vec3 a, glm::vec3 b) {
        return glm::vec3(evaluate(e, a.x, b.x, p), evaluate(e, a.y, b.y, p), evaluate(e, a.z, b.z, p));
    };
    // Uses the punch curve whatever ease the definition names.
    auto punch3 = [&](glm::vec3 amount) {
        return glm::vec3(evaluate(Ease::punch, 0, amount.x, p), evaluate(Ease::punch, 0, amount.y, p),
                         evaluate(Ease::punch, 0, amount.z, p));
    };
    auto shake3 = [&](glm::vec3 amount) {
        // The final step adds no offset, so the object ends exactly at its starting value.
        if (last) return glm::vec3(0.0f);
        // The range shrinks as p rises: an amount of 2 at p = 0.75 gives offsets between -0.5 and
        // 0.5.
        const glm::vec3 a = amount * (1.0f - p);
        return glm::vec3((rand01(t) * 2 - 1) * a.x, (rand01(t) * 2 - 1) * a.y, (rand01(t) * 2 - 1) * a.z);
    };
    switch (t.kind) {
    case Kind::Move:
    case Kind::MoveBy:
        writePosition(t, tr, ease3(t.from, t.to));
        break;
    case Kind::Scale:
    case Kind::ScaleBy:
        tr.localScale = ease3(t.from, t.to);
        break;
    case Kind::Rotate: {
        glm::vec3 v;
        // clerp at 1 yields the equivalent end angle nearest to the start, such as 370 for 350 to
        // 10; the tween's own curve then runs from 350 to 370.
        for (int i = 0; i < 3; ++i)
            v[i] = evaluate(e, t.from[i], evaluate(Ease::clerp, t.from[i], t.to[i], 1.0f),
                            p); // the short way round
        writeRotation(t, tr, v);
        break;
    }
    case Kind::RotateBy:
        // No shortening here, so with linear ease an offset of 720 degrees makes two full turns.
        writeRotation(t, tr, ease3(t.from, t.to));
        break;
    case Kind::ShakePos:
        writePosition(t, tr, t.from + shake3(t.goal));
        break;
    case Kind::ShakeScale:
        tr.localScale = t.from + shake3(t.goal);
        break;
    case Kind::ShakeRot: {
        // Built on the rotation saved by begin and not on the current one, so offsets don't add up
        // from frame to frame. Multiplying on the right turns about the object's own axes.
        const glm::quat q = t.startRotation * eulerToQuat(shake3(t.goal));
        if (t.def.isLocal)
            tr.localRotation = q;
        else
            tr.setRotation(q);
        break;
    }
    case Kind::PunchPos:
        writePosition(t, tr, t.from + punch3(t.goal));
        break;
    case Kind::PunchScale:
        tr.localScale = t.from + punch3(t.goal);
        break;
    case Kind::PunchRot: {
        const glm::quat q = t.startRotation * eulerToQuat(punch3(t.goal));
        if (t.def.isLocal)
            tr.localRotation = q;
        else
            tr.setRotation(q);
        break;
    }
    case Kind::Value:
        if (t.onValue) t.onValue(evaluate(e, t.valueFrom, t.valueTo, p));
        break;
    }
}

// Advances one tween; true when it has finished.
bool advance(Tween& t, Transform& tr, float dt) {
    if (t.delayLeft > 0.0f) {
        t.delayLeft -= dt;
        if (t.delayLeft > 0.0f) return false;
        // Time left over after the delay goes into the tween: with 0.1 left and a step of 0.25, it
        // starts 0.15 in.
        dt = -t.delayLeft;
        t.delayLeft = 0.0f;
    }
    if (!t.started) begin(t, tr);
    t.elapsed += dt;
    // A time of 0 would divide by zero below; with this minimum such a tween ends on its first
    // step that has any time.
    const float dur = std::max(t.def.time, 1e-6f);
    bool done = false;
    if (t.elapsed >= dur) {
        if (t.def.loopType == LoopType::none) {
            done = true;
            // Makes p exactly 1, so the last step lands on the end value.
            t.elapsed = dur;
        } else {
            // Keeps the overshoot, so loops don't drift: with a duration of 1, 1.3 continues at
            // 0.3. After a pingPong turn that is applied as 0.7.
            t.elapsed = std::fmod(t.elapsed, dur);
            if (t.def.loopType == LoopType::pingPong) t.forward = !t.forward;
        }
    }
    const float p = std::clamp(t.elapsed / dur, 0.0f, 1.0f);
    apply(t, tr, t.forward ? p : 1.0f - p, done);
    // Receives the plain progress of the current pass, neither eased nor reversed.
    if (t.def.onUpdate) t.def.onUpdate(p);
    return done;
}

void complete(const TweenDef& def, ObjectRef target) {
    // The message goes to the tweened object unless another receiver is named. If there is no
    // receiver, the message is skipped but onCompleteFn still runs.
    GameObject* receiver = def.onCompleteTarget ? def.onCompleteTarget.get() : target.get();
    if (!def.onComplete.empty() && receiver)
        receiver->SendMessage(def.onComplete, def.onCompleteParams, SendMessageOptions::DontRequireReceiver);
    if (def.onCompleteFn) def.onCompleteFn();
}

TweenHandle start(GameObject& go, Kind kind, glm::vec3 goal, TweenDef def) {
    auto& tw = T();
    if (!tw.hooked) tw.hooked = true, addHook(Hook::Animate, stepAll, 20);
    // Ends running tweens of the same family on this object, so that two of them don't write the
    // same value in turn.
    if (family(kind) >= 0)
        for (auto& o : tw.slots)
            if (o.live && o.target.get() == &go && family(o.kind) == family(kind)) o.live = false;
    std::size_t i = 0;
    while (i < tw.slots.size() && tw.slots[i].live)
        ++i;
    if (i == tw.slots.size()) tw.slots.emplace_back();
    Tween& t = tw.slots[i];
    // The old generation is read before the reset and raised by one, which invalidates handles to
    // the slot's previous tween.
    const std::uint32_t gen = t.gen + 1;
    t = Tween{};
    t.gen = gen, t.live = true, t.kind = kind, t.target = go.ref(), t.goal = goal;
    t.delayLeft = std::max(0.0f, def.delay);
    t.born = time::frameCount();
    t.rng = random::next() | 1u;
    // Moved last, because the delay is read from def above.
    t.def = std::move(def);
    return TweenHandle{static_cast<std::uint32_t>(i + 1), gen};
}

} // namespace

// The goal is in local or world space, as d.isLocal says; the same holds for the offset of moveBy.
TweenHandle moveTo(GameObject& go, glm::vec3 p, TweenDef d) { return start(go, Kind::Move, p, std::move(d)); }
TweenHandle moveBy(GameObject& go, glm::vec3 o, TweenDef d) {
    return start(go, Kind::MoveBy, o, std::move(d));
}
TweenHandle scaleTo(GameObject& go, glm::vec3 s, TweenDef d) {
    return start(go, Kind::Scale, s, std::move(d));
}
TweenHandle scaleBy(GameObject& go, glm::vec3 f, TweenDef d) {
    return start(go, Kind::ScaleBy, f, std::move(d));
}
TweenHandle rotateTo(GameObject& go, glm::vec3 e, TweenDef d) {
    return start(go, Kind::Rotate, e, std::move(d));
}
TweenHandle rotateBy(GameObject& go, glm::vec3 e, TweenDef d) {
    return start(go, Kind::RotateBy, e, std::move(d));
}
// a is the largest offset on each axis, and it fades to nothing over the duration.
TweenHandle shakePosition(GameObject& go, glm::vec3 a, TweenDef d) {
    return start(go, Kind::ShakePos, a, std::move(d));
}
TweenHandle shakeRotation(GameObject& go, glm::vec3 a, TweenDef d) {
    return start(go, Kind::ShakeRot, a, std::move(d));
}
TweenHandle shakeScale(GameObject& go, glm::vec3 a, TweenDef d) {
    return start(go, Kind::ShakeScale, a, std::move(d));
}
// a sets the size and direction of the swing, which dies out at the starting position.
TweenHandle punchPosition(GameObject& go, glm::vec3 a, TweenDef d) {
    return start(go, Kind::PunchPos, a, std::move(d));
}
TweenHandle punchRotation(GameObject& go, glm::vec3 a, TweenDef d) {
    return start(go, Kind::PunchRot, a, std::move(d));
}
TweenHandle punchScale(GameObject& go, glm::vec3 a, TweenDef d) {
    return start(go, Kind::PunchScale, a, std::move(d));
}

// The owner writes nothing itself, but its destruction ends the tween.
TweenHandle valueTo(GameObject& owner, float from, float to, std::function<void(float)> onValue, TweenDef d) {
    TweenHandle h = start(owner, Kind::Value, glm::vec3(0.0f), std::move(d));
    // Can't be null, as start has just made this slot live. The fields are set afterwards because
    // start resets the slot.
    Tween* t = lookup(h);
    t->valueFrom = from, t->valueTo = to, t->onValue = std::move(onValue);
    return h;
}

// Leaves the object as the last step put it. A handle to a finished tween does nothing.
void stop(TweenHandle h) {
    if (Tween* t = lookup(h)) t->live = false;
}

void stopAll(GameObject& go) {
    for (auto& t : T().slots)
        if (t.live && t.target.get() == &go) t.live = false;
}

void stopAll() {
    for (auto& t : T().slots) {
        t.live = false;
        t.def = TweenDef{}; // lets go of the callbacks, and whatever they hold
        t.onValue = nullptr;
    }
}

// A tween still waiting out its delay counts as running.
bool isRunning(TweenHandle h) { return lookup(h) != nullptr; }

int count(const GameObject& go) {
    return static_cast<int>(std::count_if(T().slots.begin(), T().slots.end(),
                                          [&go](const Tween& t) { return t.live && t.target.get() == &go; }));
}

int count() {
    return static_cast<int>(
        std::count_if(T().slots.begin(), T().slots.end(), [](const Tween& t) { return t.live; }));
}

void stepAll() {
    auto& slots = T().slots;
    const std::int64_t frame = time::frameCount();
    // Definitions are moved out and called after the loop, so completion code sees a finished pass
    // and may start tweens that reuse these slots.
    std::vector<std::pair<TweenDef, ObjectRef>> finished;
    // Goes by index because a callback may append a slot, which invalidates deque iterators; the
    // size is read again each round.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Tween& t = slots[i];
        // Tweens started by callbacks in this pass are born in this frame, so they too wait for
        // the next one.
        if (!t.live || t.born == frame) continue;
        GameObject* go = t.target.get();
        // A tween whose object is gone ends without completion calls.
        if (!go || go->isDestroying()) {
            t.live = false;
            continue;
        }
        const float dt = t.def.ignoreTimeScale ? time::unscaledDeltaTime() : time::deltaTime();
        if (advance(t, go->transform(), dt)) {
            // Cleared before completion runs, so isRunning already gives false there.
            t.live = false;
            finished.emplace_back(std::move(t.def), t.target);
        }
    }
    for (auto& [def, target] : finished)
        complete(def, target);
}

} // namespace eng::tween
