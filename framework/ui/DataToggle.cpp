/*
 * Copies a stored boolean into the toggle at Start and writes the toggle's state back on each
 * OnToggleValueChanged. Both directions use dataField as the key, so it must be set before Start.
 */
#include "framework/ui/DataToggle.hpp"

#include "eng/log.hpp"
#include "framework/BRVBasicData.hpp"

eng::ui::Toggle* DataToggle::UIToggle() {
    if (!toggleField) {
        toggleField = eng::Ref<eng::ui::Toggle>(GetComponent<eng::ui::Toggle>());
        if (!toggleField) eng::log::error("DataToggle: the UI toggle is missing on " + gameObject().name);
    }
    return toggleField.get();
}

bool DataToggle::DataValue() { return BRVBasicData::GetBool(dataField, defaultValue); }

void DataToggle::DataValue(bool value) {
    BRVBasicData::SetBool(dataField, value);
    // Save follows SetBool so that it includes the new value.
    BRVBasicData::Save();
}

void DataToggle::Start() {
    if (eng::ui::Toggle* t = UIToggle()) t->setIsOn(DataValue());
}

void DataToggle::OnToggleValueChanged() {
    if (eng::ui::Toggle* t = UIToggle()) DataValue(t->isOn());
}
