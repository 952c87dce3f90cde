/*
 * Turns typed text into a number and stores that number on request. The text field and the parsed
 * score are separate: ReadScore brings the score in line with the text at the end of a GUI pass,
 * and Trigger stores whatever score was parsed last.
 */
#include "diagnostics/FBook/FBScoreDebug.hpp"

#include <charconv>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "framework/BRVBasicData.hpp"

namespace BRV::FBook {

std::optional<int> FBScoreDebug::ParseScore(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // The number parser accepts a leading minus but no plus, so the plus is removed by hand.
    // Without the check that follows, "+-5" would pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Both checks are needed: "12a" parses as 12 but stops before the end, while 2147483648 is out
    // of range and gives an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void FBScoreDebug::Trigger() {
    eng::log::info("POST SCORE: " + std::to_string(score));
    BRVBasicData::SetInt(zumiHighScoreKey, score);
}

void FBScoreDebug::ReadScore() {
    if (std::optional<int> parsed = ParseScore(scoreString)) {
        score = *parsed;
        return;
    }
    // The field is reset along with the score, so the next pass finds valid text and does not log
    // again.
    eng::log::info("Not valid number");
    score = 0;
    scoreString = "0";
}

void FBScoreDebug::OnGUI() {
    namespace gui = eng::ui::devgui;
    const auto width = static_cast<float>(eng::input::screenWidth());
    float y = 0.0f;
    if (gui::button({0.0f, y, 200.0f, kRowHeight}, "Exit")) eng::scene::load(0);
    y += kRowHeight;
    gui::textField({0.0f, y, width, kRowHeight}, scoreString);
    y += kRowHeight;
    if (gui::button({0.0f, y, width, kRowHeight}, "SEND")) Trigger();
    // Parsing comes after the button, so SEND stores the number read at the end of the previous
    // pass or, before that, the starting 0.
    ReadScore();
}

} // namespace BRV::FBook
