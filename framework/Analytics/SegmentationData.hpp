// A fixed set of segmentation pairs handed to an event as a contributor. Depends on: ISegmentable.
#pragma once

#include <string>
#include <vector>

#include "framework/Analytics/ISegmentable.hpp"

namespace BRV::Analytics {

class SegmentationData : public ISegmentable {
  public:
    // Takes the values two at a time: the text of the first as key, the second as value. A key given
    // twice throws std::invalid_argument (unlike an event, where the last value wins); an odd last
    // value is logged and dropped.
    explicit SegmentationData(const std::vector<Value>& args);

    // The pairs, whatever the filter.
    SegmentationMap GetSegmentationData(const std::vector<std::string>& filterKeys) override;

  private:
    SegmentationMap dictionary_ = SegmentationMap::object();
};

} // namespace BRV::Analytics
