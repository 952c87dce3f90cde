// A button that plays the menu click sound: when created it hangs its click handler on the button of
// its object and runs Setup; when destroyed it takes the handler off again. Depends on: BVUIWidget,
// ZMSoundManager.
#pragma once

#include "eng/events.hpp"
#include "framework/ui/BVUIWidget.hpp"

class ZMButton : public BRV::UI::BVUIWidget {
  public:
    // An editor-time hook (nothing in the base).
    virtual void SetupEditor() {}
    // Runs once when the button is created, after its click handler is in place (nothing in the base).
    virtual void Setup() {}
    // The click: plays "Menu_Button".
    void OnClick();

    void Awake() override;
    void OnDestroy() override;

  private:
    eng::Ref<eng::ui::Button> clickedButton_;
    eng::ListenerId clickListener_ = 0;
};
