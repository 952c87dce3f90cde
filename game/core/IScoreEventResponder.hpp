// What the score manager tells its owner: the score of the running game has just passed the best score
// the game started with. Depends on: nothing.
#pragma once

class IScoreEventResponder {
  public:
    virtual ~IScoreEventResponder() = default;
    // Called once per game at most, on the addition that takes the score past the best score.
    virtual void OnBeatHighscore(int newHighscore, int previousHighscore) = 0;
};
