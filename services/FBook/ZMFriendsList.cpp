/*
 * Empties the friends list and puts its scroll view back to the horizontal start, either at once
 * or after a short delay. Setup only clears the list. A missing list or scroll view gives a
 * warning and no change.
 */
#include "services/FBook/ZMFriendsList.hpp"

#include "eng/log.hpp"

void ZMFriendsList::Setup() { ClearLeaderboard(); }

void ZMFriendsList::ClearLeaderboard() {
    eng::ui::GridLayoutGroup* grid = list.get();
    if (!grid) {
        eng::log::warning("ZMFriendsList: no list is set; nothing to clear");
        return;
    }
    // Destroys the cells' objects, not the grid itself, so the list can be filled again.
    for (eng::Transform* child : grid->transform().children())
        eng::Destroy(&child->gameObject());
}

void ZMFriendsList::ResetScrollPosition() {
    eng::ui::ScrollRect* scroll = listScrollRect.get();
    if (!scroll) {
        eng::log::warning("ZMFriendsList: no scroll view is set; the position stays");
        return;
    }
    // Only the horizontal position goes to 0; the vertical one is read back and kept.
    scroll->setNormalizedPosition({0.0f, scroll->normalizedPosition().y});
}

void ZMFriendsList::ResetScrollPositionNextFrame() {
    // Returns at once; the reset runs later as a routine started on this component.
    eng::startRoutine(*this, ResetScrollPositionAfterDelay(), "ResetScrollPositionNextFrame");
}

eng::Routine ZMFriendsList::ResetScrollPositionAfterDelay() {
    // The wait is a time, not a frame count: 0.03 s is about two frames at 60 per second.
    co_await eng::seconds(0.03f);
    ResetScrollPosition();
}

void ZMFriendsList::OnInvitePressed() { eng::log::info("OnInvitePressed"); }

// Passes each reference with its name to Require, which also receives the output list.
void ZMFriendsList::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, list.get(), "ZMFriendsList::list");
    Require(out, listScrollRect.get(), "ZMFriendsList::listScrollRect");
    Require(out, friendCellTemplate.get(), "ZMFriendsList::friendCellTemplate");
    Require(out, inviteCellTemplate.get(), "ZMFriendsList::inviteCellTemplate");
    Require(out, connectToFacebook.get(), "ZMFriendsList::connectToFacebook");
}

const eng::MessageTable& ZMFriendsList::messageTable() const {
    static const eng::MessageTable table(
        Behaviour::messageTable(),
        {
            {"Setup", &ZMFriendsList::Setup},
            {"ClearLeaderboard", &ZMFriendsList::ClearLeaderboard},
            {"BuildLeaderboard", &ZMFriendsList::BuildLeaderboard},
            {"ResetScrollPosition", &ZMFriendsList::ResetScrollPosition},
            {"ResetScrollPositionNextFrame", &ZMFriendsList::ResetScrollPositionNextFrame},
            {"OnInvitePressed", &ZMFriendsList::OnInvitePressed},
        });
    return table;
}
