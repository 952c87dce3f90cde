// The friends list's invite cell: a UI widget with its invite button (no behaviour of its own).
// Depends on: BVUIWidget.
#pragma once

#include "framework/ui/BVUIWidget.hpp"

class FBLeaderboardInviteEntry : public BRV::UI::BVUIWidget {
  public:
    FBLeaderboardInviteEntry() { setWantsUpdate(false); }
    eng::Ref<eng::ui::Button> inviteButton;
};
