/*
 * Collects totals and best values per game and turns them into analytics data. AddStats feeds the
 * running totals and maxima; the segmentation method reports the maxima together with other
 * counters that AddStats does not touch.
 */
#include "game/core/ZMGameStats.hpp"

#include <algorithm>
#include <limits>

#include "framework/Analytics/Util.hpp"
#include "framework/ZUMI.hpp"

namespace {
// a + b, held at the 32-bit bound instead of wrapping.
std::int32_t addHeld(std::int32_t a, std::int64_t b) {
    // The sum is formed in 64 bits and then clamped: 2147483647 + 5 stays 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} + b,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
} // namespace

void ZMGameStats::AddStats(int perfects, int spins, int bounceChain) {
    perfectTotal = addHeld(perfectTotal, perfects);
    spinTotal = addHeld(spinTotal, spins);
    // The first bounce of a chain does not count towards the total: a chain of 4 adds 3, while 1
    // and 0 add nothing. The maximum below uses the full length.
    bounceChainTotal = addHeld(bounceChainTotal, std::max(0, bounceChain - 1));
    maxPerfectChain = std::max(maxPerfectChain, perfects);
    maxSpinChain = std::max(maxSpinChain, spins);
    maxBounceChainChain = std::max(maxBounceChainChain, bounceChain);
}

// The filter keys have no effect: the same seven entries are returned whatever is passed.
BRV::Analytics::SegmentationMap
ZMGameStats::GetSegmentationDataWithFilter(const std::vector<std::string>& filterKeys) {
    (void)filterKeys;
    using BRV::Analytics::Util::GroupAsDecimalRange;
    using BRV::Analytics::Util::GroupAsRange;
    BRV::Analytics::SegmentationMap m = BRV::Analytics::SegmentationMap::object();
    m[ZUMI::GameStat::PerfectMax] = GroupAsRange(maxPerfectChain, 5, 0);
    m[ZUMI::GameStat::SpinsMax] = GroupAsRange(maxSpinChain, 1, 0);
    m[ZUMI::GameStat::BounceChainMax] = GroupAsRange(maxBounceChainChain, 1, 0);
    // Stored as the exact value, unlike the other entries, which are grouped into ranges.
    m[ZUMI::GameStat::MultiplierMax] = MultiplierMax;
    m[ZUMI::GameStat::BounceTotal] = GroupAsRange(BounceTotal, 10, 0);
    m[ZUMI::GameStat::GameSpeed] = GroupAsDecimalRange(GameSpeed, 0.25f, 0);
    m[ZUMI::GameStat::CoinsCollected] = GroupAsRange(CoinsCollected, 5, 0);
    return m;
}
