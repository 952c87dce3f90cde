// The social parts that the modals carry: the settings' connect toggle and the leaderboard's friends
// list, each built under the panel given with all its objects and references. Depends on: eng core.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

class ZMFacebookConnectToggleButtonController;
class ZMFriendsList;

namespace social_content {

// The toggle's object name (the name a script presses).
inline constexpr const char* kConnectToggle = "FacebookConnect";
inline constexpr const char* kFriendsList = "FriendsList";

// The connect toggle: a button whose toggle always reads off, captioned "Connect".
ZMFacebookConnectToggleButtonController* AddConnectToggle(eng::Transform& parent, glm::vec2 at = {0, 0});
// The friends list: a horizontal scroll view over an empty grid, the friend and invite cell templates
// (inactive, outside the grid) and the connect prompt; the list shows only as the social state allows.
ZMFriendsList* AddFriendsList(eng::Transform& parent, glm::vec2 at = {0, 0});

} // namespace social_content
