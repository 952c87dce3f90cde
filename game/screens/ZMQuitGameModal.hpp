// The quit confirmation of the pause screen, in the scene "QuitGameModal". Depends on: BRVModal.
#pragma once

#include "framework/ui/BRVModal.hpp"

class ZMQuitGameModal : public BRVModal {
  public:
    // Loads the modal's scene on first use and shows the modal with its slide.
    static void Present();
};
