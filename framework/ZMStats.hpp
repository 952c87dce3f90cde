// The game's stored statistics and the analytics context of the game session. Getters create a
// missing key with its default; setters write and save at once. `ZMStats::HighScore()` reads,
// `ZMStats::HighScore(50)` writes. Depends on: BRVBasicData, ZMTurboManager.
#pragma once

#include <string>

class ZMStats {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        SessionStartAction = "play";
        SessionEndAction = "complete";
        SessionDeathAction = "wrong_platform";
        FacebookLoginScreen.clear();
        MusicToggleScreen.clear();
    }

    static bool BeatHighscore();
    static void BeatHighscore(bool value);
    // The turbo high score while turbo mode is on at the moment of the call, else the normal one.
    static int HighScore();
    static void HighScore(int value);
    static int CurrentScore();
    static void CurrentScore(int value);
    static int TotalPointsEarned();
    static void TotalPointsEarned(int value);
    static int TotalLivesUsed();
    static void TotalLivesUsed(int value);
    static int LifeModalShowCount();
    static void LifeModalShowCount(int value);
    static std::string CurrentBundleVersion();
    static void CurrentBundleVersion(const std::string& value);

    // The analytics context of the game session (not stored).
    static inline std::string SessionStartAction = "play";
    static inline std::string SessionEndAction = "complete";
    static inline std::string SessionDeathAction = "wrong_platform";
    static inline std::string FacebookLoginScreen;
    static inline std::string MusicToggleScreen;

  private:
    static int HighScoreTurbo();
    static void HighScoreTurbo(int value);
};
