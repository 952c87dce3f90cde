// One friend's cell of the friends list: the rank shown. Depends on: eng core and ui.
#pragma once

#include "eng/core.hpp"
#include "eng/ui.hpp"

class ZMFriendsListCell : public eng::Behaviour {
  public:
    ZMFriendsListCell() { setWantsUpdate(false); }
    eng::Ref<eng::ui::Text> rankText;
    // The rank as decimal text (a line when the cell has no rank text).
    void SetRank(int rank);
};
