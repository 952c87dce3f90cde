#include "render/WeightedColorSet.hpp"

#include <cfenv>

namespace weighted_detail {

int ProgressToIndex(float progress01, const std::vector<int>& slots, int totalWeight, int entryCount) {
    const float p = std::clamp(progress01, 0.0f, 1.0f);
    // nearbyint rounds to nearest with an exact half to the even integer (the default rounding mode).
    int k = static_cast<int>(std::nearbyint(p * static_cast<float>(totalWeight)));
    if (slots.empty()) return -1;
    const int n = static_cast<int>(slots.size());
    if (k == n) k = n - 1;
    if (k < 0 || k >= n) k = std::clamp(k, 0, n - 1); // negative weights shrink the total below the slots
    if (entryCount <= 0) return -1;
    return std::clamp(slots[static_cast<std::size_t>(k)], 0, entryCount - 1);
}

} // namespace weighted_detail
