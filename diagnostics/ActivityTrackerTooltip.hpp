// A time-of-day tooltip that follows the touch (or the held mouse): in every GUI pass a box at its
// screen x, over the screen's middle, with the time of day that x stands for on the tracker's day line.
// Depends on: TrackTouch, eng render (main camera), ui (developer GUI), input.
#pragma once

#include <string>

#include "eng/events.hpp"
#include "framework/TrackTouch.hpp"

class ActivityTrackerTooltip : public TrackTouch {
  public:
    // "hh:mm" for a screen x across a screen of that width (hour clamped to 0..24, minute to 0..60).
    static std::string TimeText(float x, float screenWidth);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnGUI();
    eng::Subscription guiListener_;
    bool toldNoCamera_ = false;
};
