/*
 * Builds analytics events and sends them down one path, the LogEvent overload that takes an Event.
 * That overload merges the contributors, calls the back-end steps, then keeps the event's name and
 * segmentation in static fields, adds one to a counter and writes a trace line. The other log
 * calls end up there. Init connects opened notifications to LogNotification.
 */
#include "framework/Analytics/Manager.hpp"

#include "eng/log.hpp"
#include "eng/trace.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/Notify/NotificationHub.hpp"

namespace BRV::Analytics {

namespace {
void AddEventMetadata(Event&) {}
void LogEventToCountly(const Event&) {}
void LogEventToFacebook(const Event&) {}
} // namespace

void Manager::Init() {
    GameSession::Initialise();
    auto& opened = Notify::NotificationHub::OnNotificationOpen;
    opened.remove(notificationListener);
    notificationListener = opened.add([](Notify::INotification& n) { LogNotification(n); });
}

void Manager::LogNotification(Notify::INotification& notification) {
    eng::log::info("LogNotification: " + notification.ToString());
    LogEvent("Notification", {&notification});
}

void Manager::LogGameSession(GameSession& session, const std::vector<ISegmentable*>& segmentationData) {
    Event e("GameSession", std::nullopt, 1);
    // The session goes in first, so under an event's last-value-wins rule a contributor with the
    // same key replaces the session's value.
    e.AddSegmentationData(&session);
    e.AddSegmentationData(segmentationData);
    LogEvent(e);
}

void Manager::LogEvent(Event& evnt, const std::vector<ISegmentable*>& segmentationData) {
    evnt.AddSegmentationData(segmentationData);
    // The merge above happens even with logging off, so the caller's event still gains the pairs;
    // the last-event fields, counter and trace stay as they were.
    if (!LogEvents) return;
    AddEventMetadata(evnt);
    LogEventToCountly(evnt);
    LogEventToFacebook(evnt);
    lastEventName = evnt.Name;
    lastSegmentation = evnt.Segmentation;
    ++eventsLogged;
    eng::trace::record("analytics", evnt.Name + " " + evnt.Segmentation.dump());
}

void Manager::LogEvent(const std::string& name, const std::vector<ISegmentable*>& segmentationData) {
    Event e(name, std::nullopt, 1);
    e.AddSegmentationData(segmentationData);
    LogEvent(e);
}

void Manager::LogEvent(const std::string& name, float sum, std::int64_t count) {
    Event e(name, sum, count);
    LogEvent(e);
}

} // namespace BRV::Analytics
