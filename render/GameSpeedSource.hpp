// What tells a lower-layer component how fast the game runs now (1 is normal speed): the game's side
// implements it and hands itself over, so a moving part keeps pace with play. Depends on: nothing.
#pragma once

class GameSpeedSource {
  public:
    virtual ~GameSpeedSource() = default;
    // The current game speed, a factor on frame time.
    virtual float GameSpeed() const = 0;
};
