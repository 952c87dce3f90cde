// The dialog that asks a player without a social sign-in to connect before the leaderboard, in the scene
// "NoFBLeaderboardModal". A shell in this game: its connect button does nothing; nothing presents it.
// Depends on: BRVModal.
#pragma once

#include <any>
#include <string_view>

#include "framework/ui/BRVModal.hpp"

class ZMNoFBLeaderboardModal : public BRVModal {
  public:
    static constexpr const char* kSceneName = "NoFBLeaderboardModal";

    // Loads the modal's scene on first use and shows the modal with its slide.
    static void Present();
    // Bound to the connect button; does nothing.
    void OnFBConnectClicked() {}
    const eng::MessageTable& messageTable() const override;

  protected:
    void OnModalCancelled() override {}
};
