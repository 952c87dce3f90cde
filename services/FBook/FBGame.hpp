// The social network's game keys (nothing reads them in this edition). Depends on: nothing.
#pragma once

#include <string>

namespace BRV::FBook {

struct FBGame {
    static inline const std::string Rank = "fbook_rank";
    static inline const std::string RankDropped = "fbook_rank_dropped";
};

} // namespace BRV::FBook
