// Records, across runs, the spans of local wall-clock time in which the app was in the foreground, as a
// list of date ranges stored as one text under "at_test"; a span that begins within two minutes of the
// last one's end extends it. One persistent instance placed in a scene; all state is static.
// Depends on: DateTimeRange, LocalClock, BRVBasicData, PersistentInstance.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "diagnostics/LocalClock.hpp"
#include "framework/DateTimeRange.hpp"
#include "framework/PersistentInstance.hpp"

class ActivityTracker : public PersistentInstance<ActivityTracker> {
  public:
    using Time = LocalClock::Time;

    static inline float successiveCollapseBias = 120.0f; // seconds
    static inline const std::string DataKey = "at_test";
    static constexpr char EntryDelimiter = '*';

    ActivityTracker() { setWantsUpdate(false); }

    // Begins a span now, when none is being timed.
    static void StartTracking();
    // Ends the running span now and records it, when one is being timed.
    static void StopTracking();
    // Records a finished span: extends the last range when the gap to it is over 0 and under the bias.
    static void TrackTimeInterval(Time start, Time end);
    // Writes the list under DataKey and flushes the store.
    static void Save();
    // Appends the stored ranges to the list.
    static void Load();
    // The ranges' texts joined by "*" (a stored piece that did not read is written back where it was).
    static std::string GetSaveString();
    // Appends one range per "*"-separated piece; a piece that does not read is logged and kept aside.
    static void ParseDataString(const std::string& dataString);

    static const std::vector<DateTimeRange>& TimeRanges() { return timeRanges; }
    static bool IsActive() { return isActive; }
    static void ResetStatics();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  protected:
    void Setup() override;

  private:
    static inline bool isActive = false;
    static inline Time currentActivityStartTime{};
    static inline std::vector<DateTimeRange> timeRanges;
    // Stored pieces that did not read, each with the number of ranges that stood before it.
    static inline std::vector<std::pair<std::size_t, std::string>> unreadPieces;
};
