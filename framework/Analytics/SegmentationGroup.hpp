// A named threshold for grouping a number in analytics segmentation (see Util::GroupValue).
// Depends on: nothing.
#pragma once

#include <string>
#include <utility>

namespace BRV::Analytics {

struct SegmentationGroup {
    SegmentationGroup(int value, std::string name) : Value(value), Name(std::move(name)) {}
    // The group takes the values up to and including this one.
    int Value = 0;
    std::string Name;
};

} // namespace BRV::Analytics
