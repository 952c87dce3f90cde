// Segmentation keys shared by the analytics layers. Depends on: nothing.
#pragma once

#include <string>

namespace BRV::Analytics::Keys {

// The social network's friend counts (nothing writes them in this edition).
struct FB {
    static inline const std::string TotalFriends = "total_fb_friends";
    static inline const std::string TotalFriendsWithGame = "total_fb_friends_with_game";
};

} // namespace BRV::Analytics::Keys
