/*
 * Builds up the segmentation map of an analytics event from single pairs, grouped numbers, flat
 * lists and contributor objects. The various overloads all end in the single-pair
 * AddSegmentationData, so a later value replaces an earlier one whichever way it came.
 */
#include "framework/Analytics/Event.hpp"

#include <ctime>

#include "eng/log.hpp"
#include "framework/Analytics/Util.hpp"

namespace BRV::Analytics {

// Strings are returned directly because dump() would put quotes round them, and bools are spelled
// with a capital, unlike dump().
std::string keyText(const Value& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
    return v.dump();
}

Event::Event(std::string name, std::optional<float> sum, std::int64_t count)
    : Name(std::move(name)), Count(count) {
    // SetSum also sets UsesSum, so an event without a sum can be told from one whose sum is 0.
    if (sum) SetSum(*sum);
}

void Event::AddSegmentationData(const std::string& key, const Value& value) { Segmentation[key] = value; }

void Event::AddSegmentationGroupedData(const std::string& key, int count, int groupSize) {
    AddSegmentationData(key, Util::GroupAsRange(count, groupSize, 0));
}

void Event::AddSegmentationGroupedData(const std::string& key, std::chrono::system_clock::time_point time,
                                       int hours) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm tm{};
    localtime_r(&t, &tm);
    AddSegmentationData(key, Util::GroupAsRange(tm.tm_hour, hours, 0));
}

void Event::AddSegmentationDataInline(const std::vector<Value>& args) {
    if (args.size() % 2 != 0)
        eng::log::warning("Analytics event " + Name + ": odd segmentation list, last value dropped");
    // The bound i + 1 keeps args[i + 1] in range: of five values, pairs 0-1 and 2-3 are added and
    // the fifth is left.
    for (std::size_t i = 0; i + 1 < args.size(); i += 2)
        AddSegmentationData(keyText(args[i]), args[i + 1]);
}

void Event::AddSegmentationData(ISegmentable* segmentable) {
    if (!segmentable) return;
    SegmentationMap s = segmentable->GetSegmentationData({});
    if (!s.is_object()) return;
    for (auto it = s.begin(); it != s.end(); ++it)
        AddSegmentationData(it.key(), it.value());
}

void Event::AddSegmentationData(const std::vector<ISegmentable*>& segmentables) {
    for (ISegmentable* s : segmentables)
        AddSegmentationData(s);
}

} // namespace BRV::Analytics
