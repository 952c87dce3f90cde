// The menu's leaderboard and achievements buttons: the platform game service's own screens, after
// signing the player in when needed; a failed sign-in shows the error modal with its own message.
#include "eng/log.hpp"
#include "game/screens/ZMErrorModal.hpp"
#include "game/screens/ZMMenuManager.hpp"
#include "services/Social/GameService.hpp"

void ZMMenuManager::OnLeaderboard() {
    if (ZMMenuManager* m = Instance()) m->ShowLeaderboard();
}

void ZMMenuManager::OnAchievements() {
    if (ZMMenuManager* m = Instance()) m->ShowAchievements();
}

void ZMMenuManager::ShowLeaderboard() {
    eng::log::info("ShowLeaderboard");
    GameService& service = GameService::Current();
    if (service.LocalUser().authenticated) {
        eng::log::info("ShowLeaderboard - is authenticated");
        service.ShowLeaderboardUI();
        return;
    }
    eng::log::info("ShowLeaderboard - not authenticated ");
    service.Authenticate([](bool success) {
        if (success) {
            eng::log::info("ShowLeaderboard - auth success");
            GameService::Current().ShowLeaderboardUI();
        } else {
            eng::log::info("ShowLeaderboard - auth fail");
            ZMErrorModal::Present();
        }
    });
}

void ZMMenuManager::ShowAchievements() {
    GameService& service = GameService::Current();
    if (service.LocalUser().authenticated) {
        service.ShowAchievementsUI();
        return;
    }
    service.Authenticate([](bool success) {
        if (success)
            GameService::Current().ShowAchievementsUI();
        else
            ZMErrorModal::Present();
    });
}
