// The social network's analytics layer: events get the layer's metadata; nothing leaves the device in
// this edition. Depends on: eng core, Analytics::Event.
#pragma once

#include <optional>
#include <string>

#include "framework/Analytics/Event.hpp"

namespace BRV::FBook {

class FBAnalytics {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics();

    // Once per run: the surviving helper object "FBAnalyticsHelper".
    static void Init();
    // Sets the layer up and adds its metadata to the parameters; sends nothing.
    static void LogEvent(const std::string& eventName, std::optional<float> valueToSum = std::nullopt,
                         Analytics::SegmentationMap parameters = Analytics::SegmentationMap::object());
    static inline int eventsLogged = 0;
};

} // namespace BRV::FBook
