// The badge's place on a developer screen: its style, rectangle and whether it is expanded, set where it
// is placed; it has no behaviour. Depends on: eng core and ui.
#pragma once

#include <string>

#include "eng/core.hpp"
#include "eng/ui.hpp"

class ZMNotifcationBadge : public eng::Behaviour {
  public:
    // The name of the developer GUI style the badge is drawn in.
    std::string skin;
    eng::ui::Rect notificationBadgeRect;
    bool expanded = false;
};
