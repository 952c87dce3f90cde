// The restart confirmation of the pause screen, in the scene "RestartLivesModal": its confirmation
// hides the modal and the pause screen and restarts the game after the publisher's restart advert.
// Depends on: BRVModal, ZMPauseScreen, BRVGameEventManager.
#pragma once

#include <any>
#include <string_view>

#include "framework/ui/BRVModal.hpp"

class ZMRestartLivesModal : public BRVModal {
  public:
    eng::ObjectRef bodyText; // hidden whenever the modal shows
    // Loads the modal's scene on first use and shows the modal with its slide.
    static void Present();
    // Bound to the confirm button: both screens slide away, the advert of "{fernhub:ad.pausescreenrestart}"
    // shows, and only its end raises the global Restart event (no life is spent).
    void OnRestartClicked();
    const eng::MessageTable& messageTable() const override;

  protected:
    void OnModalShow() override;
};
