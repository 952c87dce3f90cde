// The heart-reward dialog, in the scene "HeartRewardModal": shown with its slide; while it shows, the
// out-of-lives dialog is put away. No game code presents it; a scene button may.
// Depends on: BRVModal, ZMOutOfLivesModal.
#pragma once

#include "framework/ui/BRVModal.hpp"

class ZMHeartRewardModal : public BRVModal {
  public:
    // Loads the modal's scene on first use and shows the modal with its slide.
    static void Present();

  protected:
    void OnModalShow() override;
};
