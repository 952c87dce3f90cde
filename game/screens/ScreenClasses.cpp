/*
 * Enters the game's screen classes in the screen_types table, one add call per class, with the
 * type itself as the only input. The classes come from two folders, game/core and game/screens,
 * and the function keeps no state of its own.
 */
#include "game/screens/ScreenClasses.hpp"

#include "framework/ui/BRVUI.hpp"
#include "game/core/ZMGameUIOverlayScreen.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/ZMColorOverlayScreen.hpp"
#include "game/screens/ZMCountdownScreen.hpp"
#include "game/screens/ZMEndScreen.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMErrorModal.hpp"
#include "game/screens/ZMGameOverOverlay.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/screens/ZMHeartRewardModal.hpp"
#include "game/screens/ZMLeaderboardScreen.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMNoFBLeaderboardModal.hpp"
#include "game/screens/ZMNotificationSettingsModal.hpp"
#include "game/screens/ZMOutOfLivesModal.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"
#include "game/screens/ZMSettingsScreen.hpp"

void RegisterScreenClasses() {
    // A new screen needs two edits here: the include of its header, so that the type is declared,
    // and an add line. Forgetting the add line still compiles, so the compiler will not point out
    // the gap. The lines roughly follow the alphabet, which makes a missing one easier to spot.
    screen_types::add<ZMColorOverlayScreen>();
    screen_types::add<ZMCountdownScreen>();
    screen_types::add<ZMEndScreen>();
    screen_types::add<ZMEndScreenOverlay>();
    screen_types::add<ZMErrorModal>();
    screen_types::add<ZMGameUIOverlayScreen>();
    screen_types::add<ZMGameOverOverlay>();
    screen_types::add<ZMGameUIScreen>();
    screen_types::add<ZMHeartRewardModal>();
    screen_types::add<ZMLeaderboardScreen>();
    screen_types::add<ZMMainMenuScreen>();
    screen_types::add<ZMNoFBLeaderboardModal>();
    screen_types::add<ZMNotificationSettingsModal>();
    screen_types::add<ZMOutOfLivesModal>();
    screen_types::add<ZMPauseScreen>();
    screen_types::add<ZMQuitGameModal>();
    screen_types::add<ZMRestartLivesModal>();
    screen_types::add<ZMSelectLanguageModal>();
    screen_types::add<ZMSettingsScreen>();
    screen_types::add<ZMTutorialScreen>();
}
