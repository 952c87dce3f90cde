// Weighted sets: an ordered list of entries, each with a whole-number weight, laid end to end over
// progress 0..1 so that every entry owns a share of the range in proportion to its weight. The value
// grids turn a cell's heat (value / maximum) into a colour band with them. One generic set over any entry
// type and one colour set over the colour type, named for float and byte colours. Depends on: eng render
// (colours).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "eng/render.hpp"

namespace weighted_detail {
// The slot list: for entry 0, 1, 2, ... its index repeated weight times.
template <class Entries> void BuildSlots(const Entries& entries, std::vector<int>& slots, int& totalWeight) {
    totalWeight = 0;
    slots.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        totalWeight += entries[i].weight;
        for (int w = 0; w < entries[i].weight; ++w)
            slots.push_back(static_cast<int>(i));
    }
}
// Progress to entry index: the nearest slot to p x totalWeight (an exact half to the even slot), the top
// of the range folded into the last slot; -1 with no slots.
int ProgressToIndex(float progress01, const std::vector<int>& slots, int totalWeight, int entryCount);
} // namespace weighted_detail

template <class T> struct WeightedObject {
    T typedObject{};
    int weight = 0;
    WeightedObject() = default;
    WeightedObject(T val, int w) : typedObject(val), weight(w) {}
};

template <class T> class WeightedObjectSet {
  public:
    std::vector<WeightedObject<T>> typedObjects;
    std::vector<int> normalisedWeightIndices;
    int totalWeight = 1;

    void Setup() { weighted_detail::BuildSlots(typedObjects, normalisedWeightIndices, totalWeight); }
    int GetIndexWithProgress(float progress01) const {
        return weighted_detail::ProgressToIndex(progress01, normalisedWeightIndices, totalWeight,
                                                static_cast<int>(typedObjects.size()));
    }
    T GetObjectWithIndex(int index) const {
        if (index < 0 || index >= static_cast<int>(typedObjects.size())) return T{};
        return typedObjects[static_cast<std::size_t>(index)].typedObject;
    }
    T GetObjectWithProgress(float progress01) const {
        return GetObjectWithIndex(GetIndexWithProgress(progress01));
    }
};

struct WeightedColor {
    eng::Color color{0.0f};
    int weight = 0;
};

struct WeightedColor32 : WeightedObject<eng::Color32> {
    WeightedColor32() = default;
    WeightedColor32(eng::Color32 val, int w) : WeightedObject<eng::Color32>(val, w) {}
    eng::Color32 color() const { return typedObject; }
};

// The entry type of a colour set over colour type C, and how it reads an entry's colour.
template <class C> struct WeightedColorEntry;
template <> struct WeightedColorEntry<eng::Color> {
    using type = WeightedColor;
    static eng::Color ColorOf(const WeightedColor& e) { return e.color; }
};
template <> struct WeightedColorEntry<eng::Color32> {
    using type = WeightedColor32;
    static eng::Color32 ColorOf(const WeightedColor32& e) { return e.color(); }
};

// A weighted set of colours of type C (float or byte colours).
template <class C> class WeightedColorSetOf {
  public:
    using Color = C;
    std::vector<typename WeightedColorEntry<C>::type> colors;
    std::vector<int> normalisedWeightIndices;
    int totalWeight = 1;

    void Setup() { weighted_detail::BuildSlots(colors, normalisedWeightIndices, totalWeight); }
    int GetIndexWithProgress(float progress01) const {
        return weighted_detail::ProgressToIndex(progress01, normalisedWeightIndices, totalWeight,
                                                static_cast<int>(colors.size()));
    }
    // The entry's colour; fully transparent (every channel 0) for an index outside the set.
    C GetColorWithIndex(int index) const {
        if (index < 0 || index >= static_cast<int>(colors.size())) return C(0);
        return WeightedColorEntry<C>::ColorOf(colors[static_cast<std::size_t>(index)]);
    }
    C GetColorWithProgress(float progress01) const {
        return GetColorWithIndex(GetIndexWithProgress(progress01));
    }
};

using WeightedColorSet = WeightedColorSetOf<eng::Color>;
using WeightedColor32Set = WeightedColorSetOf<eng::Color32>;

// An empty marker class of the weighted sets.
class WeightedSet {};
