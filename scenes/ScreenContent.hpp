// What each screen of the screen scenes holds on its panel, with every reference of the screen's class
// set: the main menu's Play and settings buttons, the heads-up display's labels, badge and pause
// button, the end screen's title, best score, golden score and its Play and Menu buttons, and the pause
// screen's two confirmation modals. The names of the buttons are those a script presses.
#pragma once

#include "eng/core.hpp"

class ZMMainMenuScreen;
class ZMGameUIScreen;
class ZMEndScreenOverlay;
class ZMRestartLivesModal;
class ZMQuitGameModal;

namespace screen_content {

// The buttons' object names.
inline constexpr const char* kMenuPlay = "Play";
inline constexpr const char* kMenuSettings = "Settings";
inline constexpr const char* kMenuLeaderboard = "Leaderboard";
inline constexpr const char* kMenuAchievements = "Achievements";
inline constexpr const char* kPauseButton = "PauseButton";
inline constexpr const char* kEndPlay = "PlayAgain";
inline constexpr const char* kEndMenu = "EndMenu";
inline constexpr const char* kRestartConfirm = "RestartConfirm";
inline constexpr const char* kRestartCancel = "RestartCancel";
inline constexpr const char* kQuitConfirm = "QuitConfirm";
inline constexpr const char* kQuitCancel = "QuitCancel";

// Each fills the screen's panel and sets the screen's references; the screen's object is still
// inactive, so the screen's creation steps see them.
void FillMainMenu(ZMMainMenuScreen& screen, eng::Transform& panel);
void FillGameUI(ZMGameUIScreen& screen, eng::Transform& panel);
void FillEndScreen(ZMEndScreenOverlay& screen, eng::Transform& panel);
void FillRestartModal(ZMRestartLivesModal& modal, eng::Transform& panel);
void FillQuitModal(ZMQuitGameModal& modal, eng::Transform& panel);

} // namespace screen_content
