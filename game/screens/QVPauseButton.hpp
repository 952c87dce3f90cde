// A stand-alone pause toggle for development scenes: its click, or a press of the input button "Jump"
// (Space), raises the framework's Paused event, and the next one Unpaused, straight past the game
// manager's checks. Depends on: eng core and input, BRVGameEventManager.
#pragma once

#include "eng/core.hpp"

class QVPauseButton : public eng::Behaviour {
  public:
    bool paused = false;

    // Bound to a button in the scene.
    void OnClick();
    void Update() override;
    const eng::MessageTable& messageTable() const override;

    // The input button "Jump" (the engine's Space key) was pressed this frame.
    static bool JumpPressed();

  private:
    void TriggerPause();
};
