// The on-device viewer of the debug-variable log, drawn by the developer GUI while at least one entry
// exists: a row "<", "index / count", ">" at the foot of the screen and, expanded, the chosen entry in a
// box above it. It lives across scene loads (one instance). Depends on: BRV::Dbg::Variable,
// PersistentInstance, eng ui (developer GUI).
#pragma once

#include <string>

#include "eng/events.hpp"
#include "framework/PersistentInstance.hpp"

class BRVDebugVariableViewer : public PersistentInstance<BRVDebugVariableViewer> {
  public:
    BRVDebugVariableViewer() { setWantsUpdate(false); }

    // For scene buttons: CycleLog(-1) and CycleLog(1).
    void PreviousLog() { CycleLog(-1); }
    void NextLog() { CycleLog(1); }
    // Moves the index against dir, wrapping over the entries.
    void CycleLog(int dir);

    // "index + 1 / count", the caption of the middle button.
    std::string PositionLabel() const;

    void OnEnable() override;
    void OnDisable() override;

    int currentLogIndex = 0;
    bool expanded = false;

    static constexpr float kRowHeight = 40.0f;

  private:
    void OnGUI();
    eng::Subscription guiListener_;
};
