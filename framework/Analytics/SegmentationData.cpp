/*
 * Turns a flat list of alternating keys and values into a JSON object that is built once in the
 * constructor and returned on request.
 */
#include "framework/Analytics/SegmentationData.hpp"

#include <stdexcept>

#include "eng/log.hpp"
#include "framework/Analytics/Event.hpp"

namespace BRV::Analytics {

SegmentationData::SegmentationData(const std::vector<Value>& args) {
    if (args.size() % 2 != 0)
        eng::log::warning("SegmentationData: odd segmentation list, last value dropped");
    // Five values give passes at 0 and 2, so the fifth is not stored; an empty list leaves an
    // empty object.
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        const std::string key = keyText(args[i]);
        if (dictionary_.contains(key))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
        dictionary_[key] = args[i + 1];
    }
}

SegmentationMap SegmentationData::GetSegmentationData(const std::vector<std::string>&) { return dictionary_; }

} // namespace BRV::Analytics
