/*
 * Finds the static event that belongs to a key, for UIController::Trigger to raise. A new key
 * needs a case here as well as its event and a line in ResetStatics; without the case its presses
 * raise nothing.
 */
#include "framework/ui/UIController.hpp"

// The result points to a static member, so it stays valid while the program runs and the caller
// must not delete it.
const UIController::UIControllerEvent* UIController::GetEventWithKey(UIControllerEventKey key) {
    switch (key) {
    case UIControllerEventKey::OnPauseButtonPressed:
        return &OnPauseButtonPressed;
    case UIControllerEventKey::OnRestartButtonPressed:
        return &OnRestartButtonPressed;
    case UIControllerEventKey::OnQuitButtonPressed:
        return &OnQuitButtonPressed;
    case UIControllerEventKey::OnShareFacebookPressed:
        return &OnShareFacebookPressed;
    case UIControllerEventKey::OnShareTwitterPressed:
        return &OnShareTwitterPressed;
    case UIControllerEventKey::OnShareOtherPressed:
        return &OnShareOtherPressed;
    case UIControllerEventKey::OnMusicTogglePressed:
        return &OnMusicTogglePressed;
    case UIControllerEventKey::OnSFXTogglePressed:
        return &OnSFXTogglePressed;
    case UIControllerEventKey::OnLeaderboardOpenPressed:
        return &OnLeaderboardOpenPressed;
    case UIControllerEventKey::OnLeaderboardClosePressed:
        return &OnLeaderboardClosePressed;
    }
    // Reached by a number that matches no enumerator, such as 10 cast to the key type; Trigger
    // takes the null as nothing to raise.
    return nullptr;
}
