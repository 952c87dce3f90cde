// A developer component drawn by the developer GUI: while enabled on an active object it draws itself in
// every GUI pass. Depends on: eng core, events and ui (developer GUI).
#pragma once

#include "eng/core.hpp"
#include "eng/events.hpp"

class GuiPanel : public eng::Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Draws the panel; called inside the GUI frame.
    virtual void OnGUI() = 0;

  private:
    eng::Subscription guiListener_;
};
