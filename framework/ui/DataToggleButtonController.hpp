// A toggle button controller whose state is a stored boolean: every change is written and saved.
// Depends on: ToggleButtonController, BRVBasicData.
#pragma once

#include <string>

#include "framework/BRVBasicData.hpp"
#include "framework/ui/ToggleButtonController.hpp"

class DataToggleButtonController : public ToggleButtonController {
  public:
    std::string dataKey = "__datakey";
    bool defaultValue = true;

    bool IsOn() override { return BRVBasicData::GetBool(dataKey, defaultValue); }
    void IsOn(bool value) override {
        BRVBasicData::SetBool(dataKey, value);
        BRVBasicData::Save();
    }
};
