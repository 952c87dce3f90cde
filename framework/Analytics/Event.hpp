// Analytics events: a name, a count, an optional sum and a segmentation map (the last value given for
// a key wins). Depends on: nlohmann-json.
#pragma once

#include <cstdint>
#include <optional>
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

class Event {
  public:
    explicit Event(std::string name, std::optional<float> sum = std::nullopt, std::int64_t count = 1);

    std::string Name;
    std::int64_t Count = 1;
    bool UsesSum = false;
    float Sum() const { return sum_; }
    void SetSum(float s) {
        sum_ = s;
        UsesSum = true;
    }
    SegmentationMap Segmentation = SegmentationMap::object();

    // Adds the pair (replacing the value of a key already there).
    void AddSegmentationData(const std::string& key, const Value& value);
    // The value is the range text of count in groups of groupSize.
    void AddSegmentationGroupedData(const std::string& key, int count, int groupSize);
    // Takes the values two at a time: the text of the first as key, the second as value. An odd last
    // value is logged and dropped.
    void AddSegmentationDataInline(const std::vector<Value>& args);
    // Merges the contributor's pairs (empty filter).
    void AddSegmentationData(ISegmentable* segmentable);
    void AddSegmentationData(const std::vector<ISegmentable*>& segmentables);

  private:
    float sum_ = 0.0f;
};

// The text of a value as a key ("abc" for a string, the number or bool as written otherwise).
std::string keyText(const Value& v);

} // namespace BRV::Analytics
