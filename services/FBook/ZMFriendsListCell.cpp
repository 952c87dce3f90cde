/*
 * Writes a friend's rank into the cell's text, or warns with the object's name when none is set.
 */
#include "services/FBook/ZMFriendsListCell.hpp"

#include <string>

#include "eng/log.hpp"

void ZMFriendsListCell::SetRank(int rank) {
    if (eng::ui::Text* t = rankText.get())
        t->text = std::to_string(rank);
    else
        eng::log::warning("ZMFriendsListCell: no rank text is set on " + gameObject().name);
}
