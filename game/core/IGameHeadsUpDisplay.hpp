// The in-game heads-up display as the game manager drives it: the score, the points of the last
// landing and the name of the move. The screen (ZMGameUIScreen, above this layer) implements it and is
// found in the screen registry while it is loaded. Depends on: BRVUI.
#pragma once

#include "framework/ui/BRVUI.hpp"

class IGameHeadsUpDisplay {
  public:
    virtual ~IGameHeadsUpDisplay() = default;
    // The score to show: at once with skipAnimation, else counted up to.
    virtual void SetScore(int score, bool skipAnimation) = 0;
    // "+" and the points gained, for a change above 0.
    virtual void SetScoreChanged(int scoreChange) = 0;
    // The name of the move (perfect, spin, chain), when there is one.
    virtual void DisplayMove(int perfectChainCount, int spinCount, int noInputConsecutiveBounceCount) = 0;

    // The loaded heads-up display, or nullptr while none is loaded.
    static IGameHeadsUpDisplay* Loaded() {
        return dynamic_cast<IGameHeadsUpDisplay*>(BRVUI::GetScreenImplementing<IGameHeadsUpDisplay>());
    }
};
