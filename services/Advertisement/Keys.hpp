// The advert layer's key table: the analytics event name and the stored counters. Depends on: nothing.
#pragma once

#include <string>

namespace BRV::Advertisement {

struct Keys {
    static inline const std::string AdWatched = "ad_watched";
    static inline const std::string AdsWatchedToday = "ads_watched_today";
    static inline const std::string AdsWatchedTotal = "ads_watched_total";
    static inline const std::string AdsLastWatchDate = "ads_last_watch_date";
};

} // namespace BRV::Advertisement
