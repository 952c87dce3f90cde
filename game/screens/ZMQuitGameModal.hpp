// The quit confirmation of the pause screen, in the scene "QuitGameModal": its confirmation quits the
// game to the menu and hides the modal once the menu is there. Depends on: BRVModal, QXGameManager.
#pragma once

#include <any>
#include <string_view>

#include "framework/ui/BRVModal.hpp"

class ZMQuitGameModal : public BRVModal {
  public:
    // Loads the modal's scene on first use and shows the modal with its slide.
    static void Present();
    // Bound to the confirm button: the game manager's quit to the menu, whose completion hides this
    // modal without its slide.
    void OnQuitClicked();
    const eng::MessageTable& messageTable() const override;

  protected:
    void OnModalShow() override;
};
