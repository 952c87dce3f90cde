// A developer panel of screen facts drawn by the developer GUI each GUI pass: a button back to the first
// scene, the screen's density, size and target frame rate, and the current resolution.
// Depends on: eng ui (developer GUI), input, app, scene.
#pragma once

#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/events.hpp"

class ScreenInfoDump : public eng::Behaviour {
  public:
    ScreenInfoDump() { setWantsUpdate(false); }
    // "{caption}: ({width}x{height}) @{refresh}".
    static std::string CreateResolutionLabel(int width, int height, int refreshRate,
                                             const std::string& caption);
    // The panel's lines, top to bottom after the button.
    static std::vector<std::string> Lines();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnGUI();
    eng::Subscription guiListener_;
};
