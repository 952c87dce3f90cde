// The cheat area: a strip along the top of the screen, kept once computed, and the bouncing shape of the
// loaded scenes, kept once found. It draws and changes nothing. Depends on: eng core, input and ui,
// QXBounceShape.
#pragma once

#include <optional>

#include "eng/core.hpp"
#include "eng/ui.hpp"

class QXBounceShape;

class ZMCheats : public eng::Behaviour {
  public:
    ZMCheats() { setWantsUpdate(false); }
    float cheatAreaHeight = 30.0f;

    // (100, 0) from the top left, the screen's width less 200 across, cheatAreaHeight high.
    eng::ui::Rect CheatAreaRect();
    // The first bouncing shape in the loaded scenes (none while there is none).
    QXBounceShape* bounceShape();

  private:
    std::optional<eng::ui::Rect> cheatAreaRect;
    eng::Ref<QXBounceShape> _bounceShape;
};
