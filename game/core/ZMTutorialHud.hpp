// The in-game heads-up display as the tutorial and the game manager's hand-over see it: the screen
// (ZMGameUIScreen, a layer above) implements it and is found in the screen registry
// (BRVUI::GetScreenImplementing<IZMTutorialHud>). Depends on: nothing.
#pragma once

class IZMTutorialHud {
  public:
    virtual ~IZMTutorialHud() = default;
    // Whether the display has a score display at all.
    virtual bool HasGameScoreUI() = 0;
    virtual bool IsGameScoreUIVisible() = 0;
    // The score display's visibility wish.
    virtual void SetGameScoreUIVisible(bool isVisible) = 0;
};
