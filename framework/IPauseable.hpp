// Things that can be paused and resumed (timers, animation controllers, the finger trail...).
// Depends on: nothing.
#pragma once

class IPauseable {
  public:
    virtual ~IPauseable() = default;
    virtual bool IsPaused() const = 0;
    // Pauses (true) or resumes (false).
    virtual void IsPaused(bool paused) = 0;
};

// Things that pause themselves on the global Paused event and resume at the end of the countdown.
class IAutoPauseable {
  public:
    virtual ~IAutoPauseable() = default;
    virtual bool IsAutoPauseEnabled() const = 0;
    // Changes only the flag (no subscription).
    virtual void IsAutoPauseEnabled(bool enabled) = 0;
    virtual void EnableAutoPause() = 0;
    virtual void DisableAutoPause() = 0;
};
