// Analytics events: a name, a count, an optional sum and a segmentation map (the last value given for
// a key wins). Depends on: ISegmentable.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/Analytics/ISegmentable.hpp"

namespace BRV::Analytics {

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
    // The value is the range text of the local hour (0 to 23) of `time` in groups of `hours`.
    void AddSegmentationGroupedData(const std::string& key, std::chrono::system_clock::time_point time,
                                    int hours);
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
