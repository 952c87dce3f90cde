// Static multicast events. Depends on: the standard library.
// raise() walks a snapshot of the listeners in subscription order: a listener that removes itself does
// not disturb the raise, one added during a raise is first called by the next raise, and one removed
// by another listener before it was reached is skipped (its owner may be gone).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Identifies one subscription; 0 = none.
using ListenerId = std::uint64_t;

template <class... Args> class Event {
  public:
    using Fn = std::function<void(Args...)>;

    // Subscribes; returns the id to remove it with. May be called during a raise.
    ListenerId add(Fn fn) {
        auto e = std::make_shared<Entry>(Entry{++nextId_, std::move(fn), true});
        entries_.push_back(e);
        return e->id;
    }
    // Unsubscribes (unknown or 0 ids are ignored). May be called during a raise.
    void remove(ListenerId id) {
        if (id == 0) return;
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->live = false;
                entries_.erase(it);
                return;
            }
    }
    // Calls every listener subscribed when the raise began, in subscription order, skipping those
    // removed meanwhile.
    void raise(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->live) e->fn(args...);
    }
    void operator()(Args... args) const { raise(args...); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void clear() {
        for (auto& e : entries_)
            e->live = false;
        entries_.clear();
    }

  private:
    struct Entry {
        ListenerId id;
        Fn fn;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 0;
};

// Removes its subscription when it goes out of scope (or on reset()).
class Subscription {
  public:
    Subscription() = default;
    template <class E> Subscription(E& ev, ListenerId id) : undo_([&ev, id] { ev.remove(id); }) {}
    Subscription(Subscription&& o) noexcept : undo_(std::move(o.undo_)) { o.undo_ = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        reset();
        undo_ = std::move(o.undo_);
        o.undo_ = nullptr;
        return *this;
    }
    ~Subscription() { reset(); }
    // Whether it still holds a subscription.
    explicit operator bool() const { return static_cast<bool>(undo_); }
    // Unsubscribes now (nothing when empty). May be called during a raise, also by the listener itself.
    void reset() {
        if (undo_) undo_();
        undo_ = nullptr;
    }

  private:
    std::function<void()> undo_;
};

// Subscribes and returns a guard that unsubscribes.
template <class E, class F> [[nodiscard]] Subscription subscribe(E& ev, F&& fn) {
    return Subscription(ev, ev.add(std::forward<F>(fn)));
}

} // namespace eng
