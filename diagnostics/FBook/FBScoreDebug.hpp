// The score entry: in every GUI pass "Exit" back to the entry scene, a text field with the score and
// "SEND", which writes the score as the stored high score (not flushed) and sends nothing. A text that is
// not a decimal integer of 32 bits reads "0" again at once, with one log line per pass that sees it.
// Depends on: GuiPanel, eng input, log, scene and ui (developer GUI), BRVBasicData, ZUMI::Stat.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "diagnostics/GuiPanel.hpp"
#include "framework/ZUMI.hpp"

namespace BRV::FBook {

class FBScoreDebug : public GuiPanel {
  public:
    std::string scoreString = "0";
    int score = 0;
    std::string zumiHighScoreKey = ZUMI::Stat::HighScore;

    // "POST SCORE: {score}", then the score is stored under zumiHighScoreKey (not flushed).
    void Trigger();
    // The text as a 32-bit decimal integer (an optional sign, digits, blanks around); none otherwise.
    static std::optional<int> ParseScore(std::string_view text);

    static constexpr float kRowHeight = 40.0f;

  protected:
    void OnGUI() override;

  private:
    void ReadScore();
};

} // namespace BRV::FBook
