// The on-device viewer of the session logs, drawn by the developer GUI over the game while at least one
// log exists: a row "<", "index / count", ">" and, expanded, the chosen log in a scroll view. It lives
// across scene loads (one instance). Depends on: DeviceLog, PersistentInstance, eng ui (developer GUI).
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "eng/events.hpp"
#include "framework/PersistentInstance.hpp"

namespace BRV::Dbg {

class DeviceLogViewer : public PersistentInstance<DeviceLogViewer> {
  public:
    DeviceLogViewer() { setWantsUpdate(false); }

    // For scene buttons: CycleLog(-1) and CycleLog(1).
    void PreviousLog() { CycleLog(-1); }
    void NextLog() { CycleLog(1); }
    // Moves the index against dir, wrapping over the logs, and scrolls back to the top.
    void CycleLog(int dir);

    // "index + 1 / count", the caption of the middle button.
    std::string PositionLabel() const;

    void OnEnable() override;
    void OnDisable() override;

    int currentLogIndex = 0;
    bool expanded = false;
    glm::vec2 scrollPosition{0.0f, 0.0f};

    static constexpr float kFontSize = 17.0f;
    static constexpr float kRowHeight = 48.0f;

  private:
    void OnGUI();
    eng::Subscription guiListener_;
};

} // namespace BRV::Dbg
