/*
 * Maps each state to a fixed name and falls back to its number.
 */
#include "framework/ZMGameState.hpp"

#include <string>

const char* toString(ZMGameState s) {
    switch (s) {
    case ZMGameState::None:
        return "None";
    case ZMGameState::Menu:
        return "Menu";
    case ZMGameState::Game:
        return "Game";
    case ZMGameState::CoinRush:
        return "CoinRush";
    case ZMGameState::MoonReached:
        return "MoonReached";
    case ZMGameState::EndScreen:
        return "EndScreen";
    case ZMGameState::Loading:
        return "Loading";
    }
    // Keeps the digits alive after the return: 9 gives "9", until the next such call on the same
    // thread overwrites it.
    static thread_local std::string number;
    number = std::to_string(static_cast<int>(s));
    return number.c_str();
}
