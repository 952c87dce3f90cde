// The analytics entry point: merges contributors into an event and hands it to the back-ends, which
// send nothing in this edition (the event is written to the trace). Depends on: Event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eng/events.hpp"
#include "framework/Analytics/Event.hpp"

namespace BRV::Notify {
class INotification;
}

namespace BRV::Analytics {

class GameSession;

class Manager {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        LogEvents = true;
        lastEventName.clear();
        lastSegmentation = {};
        eventsLogged = 0;
        notificationListener = 0; // the hub's listeners are cleared with the hub
    }

    // Start-up: the session counters begin again for this run, and every notification that opens the
    // app is logged (LogNotification). A second call keeps one subscription.
    static void Init();
    // The line "LogNotification: " with the notification's text, then the event "Notification" (count 1)
    // with the notification as contributor.
    static void LogNotification(Notify::INotification& notification);
    // The event "GameSession" (count 1): the session's segmentation, then the contributors.
    static void LogGameSession(GameSession& session, const std::vector<ISegmentable*>& segmentationData = {});
    // Whether events go to the back-ends.
    static inline bool LogEvents = true;

    // Merges each contributor in order, then passes the event on.
    static void LogEvent(Event& evnt, const std::vector<ISegmentable*>& segmentationData = {});
    // A new event (name, no sum, count 1) with the contributors merged.
    static void LogEvent(const std::string& name, const std::vector<ISegmentable*>& segmentationData);
    // A new event with that sum and count, no segmentation.
    static void LogEvent(const std::string& name, float sum, std::int64_t count);

    // The last event passed on (tests and developer tools).
    static inline std::string lastEventName;
    static inline SegmentationMap lastSegmentation;
    static inline int eventsLogged = 0;

  private:
    static inline eng::ListenerId notificationListener = 0;
};

} // namespace BRV::Analytics
