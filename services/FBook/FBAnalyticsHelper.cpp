/*
 * Saves the counted game starts on pause and on quit; a quit straight after a pause finds the
 * count at 0 and logs nothing more.
 */
#include "services/FBook/FBAnalyticsHelper.hpp"

#include "framework/ZUMI.hpp"
#include "services/FBook/FBAnalytics.hpp"

namespace BRV::FBook {

void FBAnalyticsHelper::Awake() { eng::DontDestroyOnLoad(&gameObject()); }

void FBAnalyticsHelper::OnApplicationPause(bool paused) {
    if (paused) SaveGameSessionCount();
}

void FBAnalyticsHelper::OnApplicationQuit() { SaveGameSessionCount(); }

void FBAnalyticsHelper::SaveGameSessionCount() {
    FBAnalytics::SaveEventInstance(ZUMI::Event::GameSessionCountIdentifier());
}

} // namespace BRV::FBook
