// A moving average over a ring of slots. Depends on: nothing.
#pragma once

#include <vector>

class BRVNumberSmoother {
  public:
    // smoothCount slots (at least 1), all holding initialValue.
    BRVNumberSmoother(int smoothCount, float initialValue) {
        valueCount = smoothCount < 1 ? 1 : smoothCount;
        valueArray.assign(static_cast<std::size_t>(valueCount), 0.0f);
        SetAllValues(initialValue);
    }
    // Writes the value over the oldest slot (the first one added lands in the second slot).
    void AddValue(float value) {
        valuePointer = (valuePointer + 1) % valueCount;
        valueArray[static_cast<std::size_t>(valuePointer)] = value;
    }
    // The mean of all slots.
    float SmoothedValue() const {
        float sum = 0.0f;
        for (float v : valueArray)
            sum += v;
        return sum / static_cast<float>(valueCount);
    }
    // The value last written.
    float RawValue() const { return valueArray[static_cast<std::size_t>(valuePointer)]; }

    std::vector<float> valueArray;
    int valueCount = 1;
    int valuePointer = 0;

  private:
    void SetAllValues(float value) {
        for (float& v : valueArray)
            v = value;
    }
};
