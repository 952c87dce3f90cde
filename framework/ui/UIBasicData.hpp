// A label bound to a stored integer: shows the value (or its own text with "@{value}" replaced) and
// follows every write of the key. Depends on: BRVBasicData, BRVNumber, eng ui.
#pragma once

#include <string>

#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/BRVBasicData.hpp"

class UIBasicData : public eng::Behaviour, public IBRVDataResponder {
  public:
    std::string dataField;   // the stored integer's key; empty: the label is left alone
    std::string initialText; // the label's text at creation
    bool autoUpdate = true;
    bool formatNumber = true; // group separators

    // Shows the stored value now and tells the object "OnTextUpdated".
    void UpdateValue();
    void OnDataChanged() override { UpdateValue(); }
    std::string DataKey() const override { return dataField; }
    // UpdateValue on every active label in the loaded scenes.
    static void UpdateAllValues();

    void Awake() override;
    void Start() override { UpdateValue(); }
    void OnDestroy() override;

  private:
    std::string GetValueAsString();
    eng::ui::Text* Label();
    eng::Ref<eng::ui::Text> label;
};
