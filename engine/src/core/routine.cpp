// The routine scheduler: each running routine is a chain of coroutines (the root and what it awaits);
// the innermost one says what it waits for, and the frame phases resume it when that is due.
#include "eng/routine.hpp"

#include <exception>
#include <stdexcept>

#include "eng/log.hpp"
#include "eng/time.hpp"

namespace eng {

namespace {

// Runs coroutines step by step from the game loop. A routine runs at once when started, up to its
// first wait; WaitAwaiter::await_suspend() records in the promise what it waits for and since
// when. Later each phase call walks the entries, asks due() about the innermost coroutine and
// resumes it through resumeEntry(), which also frees finished or stopped entries. Slots are
// reused, and a generation number tells an old handle from the slot's new user. All state sits in
// one scheduler without a lock, so everything belongs on one thread.
enum class Phase { Frame, EndOfFrame, Fixed };

struct Entry {
    std::uint32_t gen = 1;
    Routine::Handle root;
    Ref<Behaviour> owner;
    bool owned = false, live = false, running = false, stopRequested = false;
    std::string name;
};

struct Scheduler {
    // Slot 0 is a placeholder that is never used; the loops over the entries start at 1.
    std::vector<Entry> entries = std::vector<Entry>(1);
    std::vector<std::uint32_t> freeList;
    std::int64_t fixedSteps = 0;
    int alive = 0;
};
Scheduler& S() {
    static Scheduler s;
    return s;
}

// Follows the child links from the root to the coroutine that is actually suspended on a wait;
// resuming the root instead would go past what it awaits.
Routine::Handle leafOf(Routine::Handle h) {
    while (h.promise().child)
        h = Routine::Handle::from_address(h.promise().child.address());
    return h;
}

void freeEntry(std::uint32_t i) {
    auto& e = S().entries[i];
    if (e.root) e.root.destroy();
    e.root = {};
    e.live = false;
    e.running = false;
    e.stopRequested = false;
    e.owner.reset();
    e.name.clear();
    // Makes handles to the finished routine stale: a handle with generation 1 no longer matches
    // once the slot is at 2. Generation 0 is skipped when the counter wraps.
    ++e.gen;
    if (e.gen == 0) e.gen = 1;
    S().freeList.push_back(i);
    --S().alive;
}

// Resumes entry i's innermost routine and settles the entry afterwards.
void resumeEntry(std::uint32_t i) {
    Routine::Handle leaf = leafOf(S().entries[i].root);
    // While this is set, a stop request only leaves a mark, because destroying a coroutine that is
    // executing is undefined behaviour. The mark is honoured below, once resume() has returned.
    S().entries[i].running = true;
    leaf.resume();
    auto& e = S().entries[i]; // entries may have grown meanwhile
    e.running = false;
    if (e.stopRequested || e.root.done()) freeEntry(i);
}

bool due(const Routine::promise_type& p, Phase phase, std::int64_t fixedIssued) {
    const std::int64_t frame = time::frameCount();
    switch (p.wait.kind) {
    case WaitKind::Frame:
        return phase == Phase::Frame && frame > p.issuedFrame;
    case WaitKind::Seconds:
        // The frame test makes even a wait of 0 seconds last until a later frame. The small
        // tolerance keeps rounding from costing an extra frame: a wait of 0.5 begun at time 2 has
        // target 2.5 and ends in the first frame that reaches it.
        return phase == Phase::Frame && frame > p.issuedFrame &&
               static_cast<double>(time::time()) + 1e-7 >= p.target;
    case WaitKind::RealSeconds:
        return phase == Phase::Frame && frame > p.issuedFrame &&
               static_cast<double>(time::realtimeSinceStartup()) + 1e-7 >= p.target;
    case WaitKind::EndOfFrame:
        return phase == Phase::EndOfFrame;
    case WaitKind::FixedStep:
        // A wait begun at step count 7 is due when runFixedStep() has raised the count to 8.
        return phase == Phase::Fixed && S().fixedSteps > fixedIssued;
    case WaitKind::Until:
        // Without a predicate the wait is never due, whereas an Async wait without an operation is
        // due in the next frame phase.
        return phase == Phase::Frame && frame > p.issuedFrame && p.wait.until && p.wait.until();
    case WaitKind::Async:
        return phase == Phase::Frame && (!p.wait.op || p.wait.op->isDone);
    case WaitKind::None:
        return phase == Phase::Frame;
    }
    return false;
}

void runPhase(Phase phase) {
    // The count is taken once, so entries appended by routines that start during this phase are
    // not visited in it.
    const std::size_t n = S().entries.size();
    for (std::size_t i = 1; i < n; ++i) {
        auto& e = S().entries[i];
        if (!e.live || e.running || !e.root || e.root.done()) continue;
        if (e.owned && !e.owner) { // the owner went away without telling us
            freeEntry(static_cast<std::uint32_t>(i));
            continue;
        }
        const auto& p = leafOf(e.root).promise();
        // `target` serves as the step count only for FixedStep waits; due() ignores this argument
        // for the other kinds.
        if (due(p, phase, static_cast<std::int64_t>(p.target))) resumeEntry(static_cast<std::uint32_t>(i));
    }
}

RoutineHandle start(Routine r, Behaviour* owner, std::string name) {
    if (!r.valid()) return {};
    auto& s = S();
    std::uint32_t i;
    if (!s.freeList.empty()) {
        i = s.freeList.back();
        s.freeList.pop_back();
    } else {
        s.entries.emplace_back();
        i = static_cast<std::uint32_t>(s.entries.size() - 1);
    }
    auto& e = s.entries[i];
    e.root = r.release();
    e.owned = owner != nullptr;
    e.owner = Ref<Behaviour>(owner);
    e.live = true;
    e.name = std::move(name);
    ++s.alive;
    // The handle is built before the first resume: a routine that never waits is freed inside
    // resumeEntry(), and its handle is then already stale, as it should be.
    RoutineHandle h{i, e.gen};
    resumeEntry(i);
    return h;
}

} // namespace

// Logs the error and lets it go no further, so the coroutine reaches its end and the frame phase
// carries on with the other routines.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& ex) {
        log::error(std::string("A routine ended with an error: ") + ex.what());
    } catch (...) {
        log::error("A routine ended with an unknown error");
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = std::move(w);
    p.issuedFrame = time::frameCount();
    // `target` means a deadline for the two time waits and the current step count for FixedStep;
    // the other kinds do not use it.
    switch (p.wait.kind) {
    case WaitKind::Seconds:
        p.target = static_cast<double>(time::time()) + p.wait.seconds;
        break;
    case WaitKind::RealSeconds:
        p.target = static_cast<double>(time::realtimeSinceStartup()) + p.wait.seconds;
        break;
    case WaitKind::FixedStep:
        p.target = static_cast<double>(S().fixedSteps);
        break;
    default:
        p.target = 0.0;
        break;
    }
}

WaitAwaiter nextFrame() { return {Wait{WaitKind::Frame}}; }
WaitAwaiter seconds(float s) { return {Wait{WaitKind::Seconds, s}}; }
WaitAwaiter realSeconds(float s) { return {Wait{WaitKind::RealSeconds, s}}; }
WaitAwaiter endOfFrame() { return {Wait{WaitKind::EndOfFrame}}; }
WaitAwaiter fixedStep() { return {Wait{WaitKind::FixedStep}}; }
WaitAwaiter untilFn(std::function<bool()> pred) { return {Wait{WaitKind::Until, 0.0f, std::move(pred)}}; }
WaitAwaiter whileTrueFn(std::function<bool()> pred) {
    // Turns "while true" into an Until wait by negating the predicate, so due() needs no case of
    // its own.
    return {Wait{WaitKind::Until, 0.0f, [p = std::move(pred)] { return !p(); }}};
}
WaitAwaiter async(std::shared_ptr<AsyncOperation> op) {
    return {Wait{WaitKind::Async, 0.0f, {}, std::move(op)}};
}

RoutineHandle startRoutine(Behaviour& owner, Routine r, std::string name) {
    if (!owner.gameObject().activeInHierarchy()) {
        log::error("Coroutine couldn't be started because the the game object '" + owner.name() +
                   "' is inactive!");
        return {};
    }
    return start(std::move(r), &owner, std::move(name));
}
RoutineHandle startRoutine(Routine r, std::string name) {
    return start(std::move(r), nullptr, std::move(name));
}

// Returns null for an empty, out-of-range or outdated handle. The pointer holds only until the
// entries grow, so it must not be kept across a routine's start or resume.
static Entry* entryOf(RoutineHandle h) {
    auto& s = S();
    if (!h || h.index >= s.entries.size()) return nullptr;
    auto& e = s.entries[h.index];
    return (e.live && e.gen == h.gen) ? &e : nullptr;
}

void stopRoutine(RoutineHandle h) {
    Entry* e = entryOf(h);
    if (!e) return;
    if (e->running)
        e->stopRequested = true;
    else
        freeEntry(h.index);
}

static void stopWhere(const std::function<bool(const Entry&)>& match) {
    auto& s = S();
    for (std::size_t i = 1; i < s.entries.size(); ++i) {
        auto& e = s.entries[i];
        if (!e.live || !match(e)) continue;
        if (e.running)
            e.stopRequested = true;
        else
            freeEntry(static_cast<std::uint32_t>(i));
    }
}

void stopRoutine(Behaviour& owner, std::string_view name) {
    // Names need not be unique: each of the owner's routines with this name is stopped.
    stopWhere([&](const Entry& e) { return e.owned && e.owner.get() == &owner && e.name == name; });
}
void stopAllRoutines(Behaviour& owner) {
    stopWhere([&](const Entry& e) { return e.owned && e.owner.get() == &owner; });
}
bool isRunning(RoutineHandle h) {
    Entry* e = entryOf(h);
    // A routine that has asked for its own stop counts as not running at once, although
    // routineCount() includes it until it is freed.
    return e && !e->stopRequested;
}
int routineCount() { return S().alive; }

namespace routines {
void runFramePhase() { runPhase(Phase::Frame); }
void runEndOfFrame() { runPhase(Phase::EndOfFrame); }
void runFixedStep() {
    // Raised before the phase runs, or waits begun after the previous step would not yet be due.
    ++S().fixedSteps;
    runPhase(Phase::Fixed);
}
void ownerDeactivated(const Behaviour& owner) {
    if (S().alive == 0) return; // the common case when many objects go at once
    stopWhere([&](const Entry& e) { return e.owned && e.owner.get() == &owner; });
}
void reset() {
    auto& s = S();
    // Each coroutine is destroyed through freeEntry() first; replacing the scheduler alone would
    // drop the handles and leak their frames.
    for (std::size_t i = 1; i < s.entries.size(); ++i)
        if (s.entries[i].live) freeEntry(static_cast<std::uint32_t>(i));
    s = Scheduler{};
}
} // namespace routines

} // namespace eng
