// The life store: three lives with a timed recharge (one life every 300 s, a full recharge 3 hours after
// the last life was used), kept across runs in the key/value store. For the player, lives are always
// full: Count reads 3, HasAllLives is true and UseLife spends nothing, so a game never waits for a life.
// All state is static; every operation that reads it initialises the store first. Dates are read from
// the device clock (eng::app::deviceNow, which tests set) and stored in the fixed invariant form
// "MM/dd/yyyy HH:mm:ss". Main thread only.
// Depends on: BRVBasicData, ZMSettings, BRV::Notify::Manager, eng app/core/events/log.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "eng/core.hpp"
#include "eng/events.hpp"

class ZMLifeManagerHelper;

class ZMLifeManager {
  public:
    using Time = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;
    using Span = std::chrono::duration<double>; // seconds
    using ZMLifeManagerEvent = std::function<void()>;

    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics();

    // The stored form of a date, "MM/dd/yyyy HH:mm:ss", and back (none for any other text).
    static std::string FormatDate(Time t);
    static std::optional<Time> ParseDate(const std::string& text);
    // 1 January 1970 00:00 and 1 January 9999 00:00.
    static Time Epoch() { return Time{}; }
    static Time FarFuture();

    static constexpr int lifeMaxCount = 3;
    static constexpr float lifeRecoveryInterval = 300.0f;
    static constexpr float lifeFullRecoveryDuration = 10800.0f;
    static inline const std::string dataKey = "__zmLMdt";
    static inline const std::string lifeCountDataKey = "__zmLMlc";
    static inline const std::string rechargeDateKey = "__zumi_lifemanager_recharge_date";

    static inline int lifeCount = 3;
    static inline Time rechargeStartTime{};
    static inline Time RechargeDate = FarFuture();
    static inline bool unlimitedMode = false;
    static inline bool canLivesRecover = false;
    static inline bool initialised = false;
    static inline eng::Ref<ZMLifeManagerHelper> lifeManagerHelper;

    // Raised after every change of the count by GetFreeLife, GetLifeRefill and RestoreLives.
    static inline eng::Event<> OnLifeCountChanged;
    // Raised when the count is full again after a load that found it at 0.
    static inline eng::Event<> OnLivesRestored;
    // Never raised.
    static inline eng::Event<> OnLivesEmpty;

    // The device clock, to the millisecond.
    static Time Now();

    // Once per run: the helper object, then Load.
    static void Initialise();
    // Reads the three keys (a text that is not a date leaves the date as it was; the count is held to
    // 0..3), then UpdateLifeCount.
    static void Load();
    // Writes the three keys and saves the store.
    static void Save();

    static int Count();
    static bool HasAllLives();
    // True; nothing is spent or stored.
    static bool UseLife();
    // Adds the lives the clock has brought back since the last life was used (at most 3); no event, no save.
    static void UpdateLifeCount();
    // One more life (at most 3).
    static void GetFreeLife();
    // All lives back.
    static void GetLifeRefill();
    static void RestoreLives();

    static Time RechargeStartTime();
    static Span TimeUntilNextLife();
    static Span TimeUntilAllLivesRestored();
    static Span TimeUntilAllLivesRecovered();
    static Span TimeUntilRechargeComplete() { return TimeUntilAllLivesRecovered(); }
    // Whether a recharge runs: false while the lives are full.
    static bool IsRecovering();
    // 0 with all lives, else the part of the next life still to come, 0..1.
    static float ProgressToNextLife();
    static Span FullRechargeTimeSpan() { return Span(lifeFullRecoveryDuration); }
    static bool HasFullyRecharged();
    static bool IsUnlimited();
    static bool CanLivesRecover();
    // The recharge ends 3 hours from now (not saved).
    static void SetLiveRechargeTime();
    // "3/3 Lives": the count, brought up to date, and the maximum.
    static std::string GetSimpleMessage();
    // Decides whether the notification settings prompt is offered after the game.
    static void SetupLifeNotifications();

  private:
    static void LifeCountChanged();
    static void RegisterLifeNotifications();
};
