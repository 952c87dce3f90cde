// What the game manager asks of the game-over transition above it (ZMGameOverTransitionManager, on the
// manager's own object): the slide to the end screen and the return to the game. Depends on: the
// standard library.
#pragma once

#include <functional>

class IGameOverTransition {
  public:
    virtual ~IGameOverTransition() = default;
    // Starts the transition from play to the end screen.
    virtual void TriggerTransitionToGameOver() = 0;
    // Runs the return from the end screen to the game; onComplete runs once when it is over.
    virtual void ReturnToGame(std::function<void()> onComplete) = 0;
};
