// The leaderboard's friends list: a scrolling grid of friend cells and an invite cell, built from the
// social network's friends (none reach the game in this edition, so it stays empty), and the object
// that asks the player to connect. Its fields are set by the scene. Depends on: eng core, ui and
// routine, ReferenceCensus.
#pragma once

#include <vector>

#include "eng/core.hpp"
#include "eng/routine.hpp"
#include "eng/ui.hpp"
#include "framework/ReferenceCensus.hpp"

class ZMFriendsList : public eng::Behaviour, public ReferenceCensus {
  public:
    ZMFriendsList() { setWantsUpdate(false); }

    // The grid that holds the cells, and its scroll view.
    eng::Ref<eng::ui::GridLayoutGroup> list;
    eng::Ref<eng::ui::ScrollRect> listScrollRect;
    // The cells' templates (kept inactive, outside the grid) and the connect prompt.
    eng::ObjectRef friendCellTemplate, inviteCellTemplate, connectToFacebook;

    // ClearLeaderboard.
    void Setup();
    // Destroys every object in the grid.
    void ClearLeaderboard();
    // Builds the cells from the network's friends: there are none in this edition.
    void BuildLeaderboard() {}
    // The scroll view back to its start (horizontal position 0).
    void ResetScrollPosition();
    // ResetScrollPosition after 0.03 s.
    void ResetScrollPositionNextFrame();
    // The line "OnInvitePressed".
    void OnInvitePressed();

    void UnsetReferences(std::vector<std::string>& out) const override;
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Routine ResetScrollPositionAfterDelay();
};
