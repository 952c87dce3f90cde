// The leaderboard dialog, in the scene "LeaderboardScreen": a shell in this game (the platform's game
// service shows its own leaderboard), nothing presents it. While it shows, the main menu is hidden and
// every other screen takes no pointer input; its list is emptied, its content animation runs and its
// list is scrolled to the top. Depends on: BRVModal, BRVUI, BRVComponentAnimator, BVUIWidget,
// ZMMainMenuScreen, ZMLocalizedScreenHelper.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "eng/ui.hpp"
#include "framework/BRVAnimation.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/ui/BRVModal.hpp"

class ZMLeaderboardScreen : public BRVModal, public ReferenceCensus {
  public:
    static constexpr const char* kSceneName = "LeaderboardScreen";

    eng::Ref<eng::ui::Image> listContainer; // holds the list entries
    eng::Ref<eng::ui::Text> title;
    eng::Ref<BRVComponentAnimator> contentAnimator;

    // Loads the modal's scene on first use and shows the modal with its slide.
    static void Present();
    // Destroys the object of every UI widget under the list container (the container stays).
    void ClearLeaderboard();
    void UpdateLeaderboard() { ClearLeaderboard(); }
    // Do nothing in this game.
    void AddLeaderboardEntries() {}
    void OnGameCenterPressed() {}
    void OnInvitePressed() {}
    // The list container, the title and the content animation must be wired.
    void UnsetReferences(std::vector<std::string>& out) const override;
    const eng::MessageTable& messageTable() const override;

  protected:
    void OnModalShow() override;
    void OnModalHide() override;
};
