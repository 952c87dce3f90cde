// The rewarded-video advert layer over the platform's advertisement service: set-up at start-up, whether
// an advert is ready, a daily limit of 5 watched adverts with its counters in the key/value store, and
// showing an advert with separate finished, failed and skipped callbacks. Every call writes a trace line
// "advert <operation> <arguments>". Depends on: BRVBasicData, AdvertisementService.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/Advertisement/AdvertisementService.hpp"

namespace BRV::Advertisement {

class Manager {
  public:
    using Time = std::chrono::system_clock::time_point;
    using ResultCallback = std::function<void(ShowResult)>;

    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics();

    static inline const std::string IncentivisedZoneIdentifier = "rewardedVideoZone";
    static constexpr int AdsPerDayLimit = 5;
    // The day of the last daily reset (from Init on).
    static inline Time lastWatchedDate{};

    // The platform's advertisement service (the desktop's unless a test sets another).
    static AdvertisementService& Service();
    static void SetService(std::unique_ptr<AdvertisementService> service);
    // Start-up: the configured app id, the debug-build flag as test mode; allowPrecache is not used.
    static void Init(const std::string& appId, bool testMode, bool allowPrecache);
    // The service has an advert ready in the rewarded-video zone.
    static bool IsReady();
    // Applies the daily reset, then whether fewer than 5 adverts were watched today.
    static bool CanWatchAds();
    // Over the daily limit: one error line and no callback. Else the service's advert: finished counts and
    // reaches onSuccess, skipped reaches onSkipped (onFailed without one), anything else onFailed.
    static void ShowAd(ResultCallback onSuccess, ResultCallback onFailed, ResultCallback onSkipped = nullptr);
    // Counts one finished advert (today's and the total, each saved).
    static void OnAdWatched();

    static int TotalAdsWatchedToday();
    static void SetTotalAdsWatchedToday(int value);
    static int TotalAdsWatched();
    static void SetTotalAdsWatched(int value);
    // The stored text of the last reset's date and time (the current one, stored, when missing).
    static std::string LastWatchedDateString();
    static void SetLastWatchedDateString(const std::string& value);

    // The invariant form "MM/dd/yyyy HH:mm:ss" of a local date and time, and back.
    static std::string FormatLocal(Time t);
    static std::optional<Time> ParseLocal(const std::string& text);

  private:
    static Time now();
    static void ApplyDailyReset();
};

} // namespace BRV::Advertisement
