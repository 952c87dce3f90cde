// Timed routines written as C++20 coroutines: wait a frame, scaled or real seconds, the end of the
// frame, the fixed step, a condition or an asynchronous operation; nest with co_await. A routine
// belongs to a behaviour and stops when that behaviour's object is deactivated or destroyed.
// Depends on: core, time, events.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/handle.hpp"

namespace eng {

// A long operation (a scene load) that routines can wait on.
struct AsyncOperation {
    float progress = 0.0f; // 0..1; a scene load holds at 0.9 until activation is allowed
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;
    Event<> completed; // raised once when isDone turns true
};

enum class WaitKind { None, Frame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, Async };

struct Wait {
    WaitKind kind = WaitKind::None;
    float seconds = 0.0f;
    std::function<bool()> until;
    std::shared_ptr<AsyncOperation> op;
};

// The return type of a routine function: `Routine blink() { co_await nextFrame(); }`.
class Routine {
  public:
    struct promise_type {
        Wait wait;
        std::int64_t issuedFrame = 0;
        double target = 0.0; // time or real time at which a seconds wait ends
        std::coroutine_handle<promise_type> parent, child;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto p = h.promise().parent;
                if (p) {
                    p.promise().child = {};
                    return p;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Every wait is an awaitable made by the functions below.
        template <class A> A&& await_transform(A&& a) { return std::forward<A>(a); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    ~Routine() { destroy(); }
    Handle release() {
        auto h = h_;
        h_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it at once, and the awaiting routine goes on when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        parent.promise().child = h_;
        h_.promise().parent = parent;
        return h_;
    }
    void await_resume() const noexcept {}

  private:
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// The awaitable behind every wait.
struct WaitAwaiter {
    Wait w;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Waits until the next frame's routine phase.
WaitAwaiter nextFrame();
// Waits `s` seconds of scaled time (never ends at time scale 0).
WaitAwaiter seconds(float s);
// Waits `s` seconds of real time (time scale and pause flag have no effect).
WaitAwaiter realSeconds(float s);
// Waits until drawing of this frame is done.
WaitAwaiter endOfFrame();
// Waits for the next fixed step (after physics).
WaitAwaiter fixedStep();
// Waits, checking once a frame, until `pred` is true.
WaitAwaiter untilFn(std::function<bool()> pred);
// Waits while `pred` is true.
WaitAwaiter whileTrueFn(std::function<bool()> pred);

// GCC 12 destroys a temporary that is built inside a co_await expression twice when it owns
// something (a lambda capturing a shared_ptr or a string, a std::function made on the spot). The
// conditions below therefore take such a predicate only as a named object; a lambda written in place
// may capture references, pointers and plain values.
template <class F>
constexpr bool safeInCoAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

template <class F> WaitAwaiter until(F&& pred) {
    static_assert(safeInCoAwait<F>, "name this predicate before co_await: GCC 12 would destroy it twice");
    return untilFn(std::function<bool()>(std::forward<F>(pred)));
}
template <class F> WaitAwaiter whileTrue(F&& pred) {
    static_assert(safeInCoAwait<F>, "name this predicate before co_await: GCC 12 would destroy it twice");
    return whileTrueFn(std::function<bool()>(std::forward<F>(pred)));
}
// Waits until the operation is done.
WaitAwaiter async(std::shared_ptr<AsyncOperation> op);

struct RoutineTag;
using RoutineHandle = Handle<RoutineTag>;

// Starts a routine owned by `owner` (runs its first step now). A name lets it be stopped by name.
RoutineHandle startRoutine(Behaviour& owner, Routine r, std::string name = {});
// Starts a routine owned by the engine itself (stopped only by handle or when it ends).
RoutineHandle startRoutine(Routine r, std::string name = {});
// Stops a routine (no-op for an absent handle). Safe from inside the routine itself.
void stopRoutine(RoutineHandle h);
// Stops the owner's routines with this name / all of them.
void stopRoutine(Behaviour& owner, std::string_view name);
void stopAllRoutines(Behaviour& owner);
// Whether the routine is still running.
bool isRunning(RoutineHandle h);
// Routines alive now.
int routineCount();

namespace routines {
// Frame-loop entry points (engine.cpp calls these).
void runFramePhase(); // frame, seconds, real seconds, until and async waits
void runEndOfFrame();
void runFixedStep();
void ownerDeactivated(const Behaviour& owner); // stops its routines
void reset();
} // namespace routines

} // namespace eng
