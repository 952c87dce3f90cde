// What adds segmentation pairs to an analytics event: the value types, and the two interfaces a
// contributor implements (with and without a filter of keys). Depends on: nlohmann-json.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace BRV::Analytics {

// Segmentation values: numbers, texts and bools, kept in insertion order.
using Value = nlohmann::ordered_json;
using SegmentationMap = nlohmann::ordered_json;

// Something that adds segmentation pairs to an event.
class ISegmentable {
  public:
    virtual ~ISegmentable() = default;
    virtual SegmentationMap GetSegmentationData(const std::vector<std::string>& filterKeys) = 0;
};

// The same, asked through a filter of keys (the contributors of this game answer whatever the filter).
class ISegmentableFilter {
  public:
    virtual ~ISegmentableFilter() = default;
    virtual SegmentationMap GetSegmentationDataWithFilter(const std::vector<std::string>& filterKeys) = 0;
};

} // namespace BRV::Analytics
