/*
 * Raises the paused and unpaused events in turn. Click and key press both go through TriggerPause,
 * which follows its own flag and not the game's state.
 */
#include "game/screens/QVPauseButton.hpp"

#include "eng/input.hpp"
#include "framework/BRVGameEventManager.hpp"

bool QVPauseButton::JumpPressed() { return eng::input::getKeyDown(eng::input::Key::Space); }

void QVPauseButton::OnClick() { TriggerPause(); }

void QVPauseButton::Update() {
    if (JumpPressed()) TriggerPause();
}

void QVPauseButton::TriggerPause() {
    if (paused)
        BRVGameEventManager::TriggerGameUnpaused();
    else
        BRVGameEventManager::TriggerGamePaused();
    // Flipped after the event, so handlers called during it still see the old value.
    paused = !paused;
}

const eng::MessageTable& QVPauseButton::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnClick", &QVPauseButton::OnClick},
                                         });
    return table;
}
