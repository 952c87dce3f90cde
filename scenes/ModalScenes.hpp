// The scenes of the game's small dialogs that load on their first presentation and stay: the error
// message, the notification prompt, the leaderboard, the social sign-in dialog and the out-of-lives dialog.
// Each holds one modal on a canvas of its own, tagged for the screen loader, kept across scene loads: a
// dimming panel, a card with its title and text, and a close button bound to the modal's close. Also the
// development scenes that present the dialogs no game flow presents, so a developer can open them. Depends
// on: eng scene and ui, the dialogs, BRVScreenTransition, BRVComponentAnimator, BRVUIBasicAnimation,
// LocalizeLabel, BRVScreenLoader.
#pragma once

#include "eng/scene.hpp"

namespace modal_scenes {

// The object names a script presses.
inline constexpr const char* kErrorClose = "ErrorClose";
inline constexpr const char* kNotificationEnable = "NotificationEnable";
inline constexpr const char* kNotificationClose = "NotificationClose";
inline constexpr const char* kLeaderboardClose = "LeaderboardClose";
inline constexpr const char* kNoFBConnect = "NoFBConnect";
inline constexpr const char* kNoFBClose = "NoFBClose";
inline constexpr const char* kOutOfLivesWatchVideo = "OutOfLivesWatchVideo";
inline constexpr const char* kOutOfLivesAdLimit = "OutOfLivesAdLimit";
inline constexpr const char* kOutOfLivesFreeLife = "OutOfLivesFreeLife";
inline constexpr const char* kOutOfLivesWait = "OutOfLivesWait";
inline constexpr const char* kOutOfLivesClose = "OutOfLivesClose";
inline constexpr const char* kOutOfLivesCheat = "OutOfLivesCheat";

// The development scenes: each presents its dialog once it has loaded.
inline constexpr const char* kLeaderboardTest = "LeaderboardScreenTest";
inline constexpr const char* kNoFBLeaderboardTest = "NoFBLeaderboardModalTest";
inline constexpr const char* kNotificationSettingsTest = "NotificationSettingsModalTest";
inline constexpr const char* kOutOfLivesTest = "OutOfLivesModalTest";

void BuildErrorModal(eng::Scene& scene);
void BuildNotificationSettingsModal(eng::Scene& scene);
void BuildLeaderboardScreen(eng::Scene& scene);
void BuildNoFBLeaderboardModal(eng::Scene& scene);
// The out-of-lives dialog: the countdown to the full recharge, the video and social free-life buttons
// (each with the button shown in its place), a close button and a developer's refill.
void BuildOutOfLivesModal(eng::Scene& scene);

// Registers the dialog scenes that are not registered yet.
void Register();
// Registers the development scenes that are not registered yet.
void RegisterDevelopmentScenes();

} // namespace modal_scenes
