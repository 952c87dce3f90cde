// The developer list of the run's notifications: a surviving single instance named "BRVNotificationGUI"
// that takes a column 400 pixels wide at the right edge of the screen, drawn with the developer GUI. A
// "Collapse" / "Expand" button toggles the list; each registered notification has a button captioned with
// its text that writes it to the log. Nothing in the game creates one (a development scene places it).
// Depends on: eng core, ui (developer GUI), events; PersistentInstance, Manager.
#pragma once

#include <string>
#include <vector>

#include "eng/events.hpp"
#include "eng/ui.hpp"
#include "framework/PersistentInstance.hpp"

namespace BRV::Notify {

class BRVNotificationGUI : public PersistentInstance<BRVNotificationGUI> {
  public:
    static inline const std::string kObjectName = "BRVNotificationGUI";
    static constexpr float kButtonHeight = 40.0f;

    // One button of the list: where it is and its caption; `notification` is -1 for the toggle.
    struct Button {
        eng::ui::Rect rect;
        std::string caption;
        int notification = -1;
    };

    float width = 400.0f;
    bool expanded = true;
    // The column, set on set-up: the right edge of the screen, full height.
    eng::ui::Rect rect;

    // The buttons of this pass, from the top: the toggle, then (when expanded) one per notification.
    std::vector<Button> Buttons() const;
    // What a press of a button does: the toggle flips `expanded`, a notification's button logs it.
    void Press(const Button& button);
    // One pass of the developer GUI.
    void OnGUI();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void Setup() override;

  private:
    eng::Subscription guiListener_;
};

} // namespace BRV::Notify
