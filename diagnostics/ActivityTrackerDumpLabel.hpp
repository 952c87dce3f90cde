// A label that shows the tracked ranges when it starts, one per line, oldest first.
// Depends on: ActivityTracker, BVUIWidget.
#pragma once

#include <string>

#include "framework/ui/BVUIWidget.hpp"

class ActivityTrackerDumpLabel : public BRV::UI::BVUIWidget {
  public:
    ActivityTrackerDumpLabel() { setWantsUpdate(false); }
    void Start() override;
    // Every range's text followed by "\n".
    static std::string GetDumpString();
};
