// The restart confirmation of the pause screen, in the scene "RestartLivesModal". Depends on: BRVModal.
#pragma once

#include "framework/ui/BRVModal.hpp"

class ZMRestartLivesModal : public BRVModal {
  public:
    eng::ObjectRef bodyText;   // hidden whenever the modal shows
    // Loads the modal's scene on first use and shows the modal with its slide.
    static void Present();

  protected:
    void OnModalShow() override;
};
