// A UI toggle bound to a stored boolean: it starts from the stored value and every change is written and
// saved at once. Depends on: BRVBasicData, eng ui.
#pragma once

#include <string>

#include "eng/core.hpp"
#include "eng/ui.hpp"

class DataToggle : public eng::Behaviour {
  public:
    DataToggle() { setWantsUpdate(false); }
    std::string dataField;
    bool defaultValue = true;

    // Bound to the toggle's change event: stores the toggle's state.
    void OnToggleValueChanged();
    // The toggle on this object (an error line when there is none).
    eng::ui::Toggle* UIToggle();
    void Start() override;

  private:
    bool DataValue();
    void DataValue(bool value);
    eng::Ref<eng::ui::Toggle> toggleField;
};
