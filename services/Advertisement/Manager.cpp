/*
 * Decides whether another rewarded advert may be shown, shows it through the current service and
 * counts the finished ones. Init reads the stored day, applies the daily reset and then sets up
 * the service. ShowAd asks CanWatchAds, which applies the reset again, and passes the result to
 * one of the caller's callbacks. The counters and the date text are kept in BRVBasicData, while
 * the service and lastWatchedDate are static state shared by all callers.
 */
#include "services/Advertisement/Manager.hpp"

#include <cstdio>
#include <ctime>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/trace.hpp"
#include "framework/BRVBasicData.hpp"
#include "services/Advertisement/Keys.hpp"

namespace BRV::Advertisement {

namespace {
// Empty until Service() or SetService() fills it; the local static avoids any dependence on
// initialisation order between files.
std::unique_ptr<AdvertisementService>& service() {
    static std::unique_ptr<AdvertisementService> s;
    return s;
}

std::tm localParts(Manager::Time t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm parts{};
    localtime_r(&tt, &parts);
    return parts;
}

// Whether the calendar day of a comes before that of b (local time).
bool dayBefore(Manager::Time a, Manager::Time b) {
    const std::tm x = localParts(a), y = localParts(b);
    // The year decides first, as yday starts again at 0 each January. Only the calendar day
    // counts: 23:59 comes before 00:01 two minutes later, while two times on the same day give
    // false.
    if (x.tm_year != y.tm_year) return x.tm_year < y.tm_year;
    return x.tm_yday < y.tm_yday;
}

void trace(const std::string& text) { eng::trace::record("advert", text); }
} // namespace

// Forgets the service and the day in memory but leaves the stored counters alone. The next
// Service() call creates a fresh, uninitialised service, so Init runs in full again.
void Manager::ResetStatics() {
    service().reset();
    lastWatchedDate = Time{};
}

// Creates the desktop service on first use. The reference is valid only until SetService or
// ResetStatics replaces the object.
AdvertisementService& Manager::Service() {
    if (!service()) service() = std::make_unique<DesktopAdvertisementService>();
    return *service();
}

// Call this before Init: a replacement brings its own initialised state. Passing null makes the
// next Service() call fall back to the desktop service.
void Manager::SetService(std::unique_ptr<AdvertisementService> s) { service() = std::move(s); }

// The daily reset reads the device clock.
Manager::Time Manager::now() { return eng::app::deviceNow(); }

std::string Manager::FormatLocal(Time t) {
    const std::tm p = localParts(t);
    // tm counts months from 0 and years from 1900, hence the two additions; ParseLocal undoes
    // both.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", p.tm_mon + 1, p.tm_mday, p.tm_year + 1900,
                       p.tm_hour, p.tm_min, p.tm_sec);
}

std::optional<Manager::Time> Manager::ParseLocal(const std::string& text) {
    int mo = 0, d = 0, y = 0, h = 0, mi = 0, s = 0, used = 0;
    // %n is not counted in the return value, so six fields is a full match. It stores how many
    // characters were read, and comparing that with the text's size rejects anything left over at
    // the end.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &mo, &d, &y, &h, &mi, &s, &used) != 6 ||
        used != static_cast<int>(text.size()))
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || y < 1900) return std::nullopt;
    std::tm parts{};
    parts.tm_year = y - 1900;
    parts.tm_mon = mo - 1;
    parts.tm_mday = d;
    parts.tm_hour = h;
    parts.tm_min = mi;
    parts.tm_sec = s;
    // Lets mktime work out whether daylight saving applies; a fixed 0 would shift summer times by
    // an hour.
    parts.tm_isdst = -1;
    const std::time_t tt = std::mktime(&parts);
    if (tt == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(tt);
}

int Manager::TotalAdsWatchedToday() { return BRVBasicData::GetInt(Keys::AdsWatchedToday, 0); }
void Manager::SetTotalAdsWatchedToday(int value) {
    BRVBasicData::SetInt(Keys::AdsWatchedToday, value);
    BRVBasicData::Save();
}
int Manager::TotalAdsWatched() { return BRVBasicData::GetInt(Keys::AdsWatchedTotal, 0); }
void Manager::SetTotalAdsWatched(int value) {
    BRVBasicData::SetInt(Keys::AdsWatchedTotal, value);
    BRVBasicData::Save();
}
std::string Manager::LastWatchedDateString() {
    return BRVBasicData::GetString(Keys::AdsLastWatchDate, FormatLocal(now()));
}
void Manager::SetLastWatchedDateString(const std::string& value) {
    BRVBasicData::SetString(Keys::AdsLastWatchDate, value);
    BRVBasicData::Save();
}

void Manager::Init(const std::string& appId, bool testMode, bool allowPrecache) {
    (void)allowPrecache;
    trace(fmt::format("Init {},{},{}", appId, testMode, allowPrecache));
    if (Service().isInitialized()) {
        eng::log::info("BRV.Advertisement.Manager is already initialised");
        return;
    }
    const std::string stored = LastWatchedDateString();
    if (std::optional<Time> t = ParseLocal(stored)) {
        lastWatchedDate = *t;
    } else {
        eng::log::warning("BRV.Advertisement.Manager: the stored date \"" + stored +
                          "\" does not read as a date; the day starts now");
        // Unreadable text is overwritten at once, so the next Init finds a date it can parse.
        lastWatchedDate = now();
        SetLastWatchedDateString(FormatLocal(lastWatchedDate));
    }
    ApplyDailyReset();
    Service().Initialize(appId, testMode);
}

// Called from Init and from every CanWatchAds, so a session that runs past midnight gets its new
// allowance without a restart.
void Manager::ApplyDailyReset() {
    const Time today = now();
    // A stored day in the future (the clock was set back) resets nothing.
    if (!dayBefore(lastWatchedDate, today)) return;
    lastWatchedDate = today;
    SetLastWatchedDateString(FormatLocal(today));
    SetTotalAdsWatchedToday(0);
}

bool Manager::IsReady() {
    const bool ready = Service().IsReady(IncentivisedZoneIdentifier);
    trace(std::string("IsReady ") + (ready ? "true" : "false"));
    return ready;
}

bool Manager::CanWatchAds() {
    ApplyDailyReset();
    // With a limit of 3, a count of 2 still allows an advert and a count of 3 does not.
    const bool can = TotalAdsWatchedToday() < AdsPerDayLimit;
    trace(std::string("CanWatchAds ") + (can ? "true" : "false"));
    return can;
}

// Over the limit it logs an error and returns without running any callback, so callers should ask
// CanWatchAds first.
void Manager::ShowAd(ResultCallback onSuccess, ResultCallback onFailed, ResultCallback onSkipped) {
    trace("ShowAd " + IncentivisedZoneIdentifier);
    if (!CanWatchAds()) {
        eng::log::error("BRV.Advertisment.Manager - Total Ads per day limit exceeded - please check using "
                        "BRV.Advertisement.Manager.CanWatchAds");
        return;
    }
    Service().Show(IncentivisedZoneIdentifier, [onSuccess, onFailed, onSkipped](ShowResult r) {
        trace(std::string("ShowAd result ") + toString(r));
        if (r == ShowResult::Finished) {
            // Counted before onSuccess runs, so the callback already sees the new totals.
            OnAdWatched();
            if (onSuccess) onSuccess(r);
        } else if (r == ShowResult::Skipped && onSkipped) {
            onSkipped(r);
        } else if (onFailed) {
            onFailed(r);
        }
    });
}

void Manager::OnAdWatched() {
    SetTotalAdsWatched(TotalAdsWatched() + 1);
    SetTotalAdsWatchedToday(TotalAdsWatchedToday() + 1);
    eng::log::info(fmt::format("TotalAdsWatchedToday: {}", TotalAdsWatchedToday()));
}

} // namespace BRV::Advertisement
