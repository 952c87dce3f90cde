// What the world needs of the screens above it, as interfaces the screens implement; the world finds
// them in the screen registry (BRVUI::GetScreenImplementing). Depends on: eng render (colours).
#pragma once

#include "eng/render.hpp"

// The in-game heads-up display (ZMGameUIScreen): the sky sets the score's colours.
class IGameUIScreen {
  public:
    virtual ~IGameUIScreen() = default;
    virtual void SetScoreColor(const eng::Color& scoreColor, const eng::Color& scoreMetaColor) = 0;
};

// The end screen's overlay (ZMEndScreenOverlay): while it shows, the sky leaves the score colour alone.
class IEndScreenOverlay {
  public:
    virtual ~IEndScreenOverlay() = default;
};
