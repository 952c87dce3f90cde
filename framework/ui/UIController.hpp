// UI button presses turned into static events for the game, one per key. Depends on: eng events.
#pragma once

#include <cstdint>
#include <functional>

#include "eng/core.hpp"
#include "eng/events.hpp"

enum class UIControllerEventKey : std::int32_t {
    OnPauseButtonPressed = 0,
    OnRestartButtonPressed = 1,
    OnQuitButtonPressed = 2,
    OnShareFacebookPressed = 3,
    OnShareTwitterPressed = 4,
    OnShareOtherPressed = 5,
    OnMusicTogglePressed = 6,
    OnSFXTogglePressed = 7,
    OnLeaderboardOpenPressed = 8,
    OnLeaderboardClosePressed = 9,
};

class UIController {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        OnPauseButtonPressed.clear();
        OnRestartButtonPressed.clear();
        OnQuitButtonPressed.clear();
        OnShareFacebookPressed.clear();
        OnShareTwitterPressed.clear();
        OnShareOtherPressed.clear();
        OnMusicTogglePressed.clear();
        OnSFXTogglePressed.clear();
        OnLeaderboardOpenPressed.clear();
        OnLeaderboardClosePressed.clear();
    }

    using UIControllerEvent = eng::Event<>;

    static inline UIControllerEvent OnPauseButtonPressed;
    static inline UIControllerEvent OnRestartButtonPressed;
    static inline UIControllerEvent OnQuitButtonPressed;
    static inline UIControllerEvent OnShareFacebookPressed;
    static inline UIControllerEvent OnShareTwitterPressed;
    static inline UIControllerEvent OnShareOtherPressed;
    static inline UIControllerEvent OnMusicTogglePressed;
    static inline UIControllerEvent OnSFXTogglePressed;
    static inline UIControllerEvent OnLeaderboardOpenPressed;
    static inline UIControllerEvent OnLeaderboardClosePressed;

    // Raises the handlers of an event (an empty list does nothing).
    static void Trigger(const UIControllerEvent& uiEvent) {
        if (!uiEvent.empty()) uiEvent.raise();
    }
    // Raises the event of a key; keys outside 0..9 raise nothing.
    static void Trigger(UIControllerEventKey uiEventKey) {
        if (const UIControllerEvent* e = GetEventWithKey(uiEventKey)) Trigger(*e);
    }

  private:
    static const UIControllerEvent* GetEventWithKey(UIControllerEventKey key);
};

// On a button's object: its click raises the event of `uiEvent`.
class UIControllerEventHelper : public eng::Behaviour {
  public:
    UIControllerEventHelper() { setWantsUpdate(false); }
    UIControllerEventKey uiEvent = UIControllerEventKey::OnPauseButtonPressed;
    // Bound as the button's click handler.
    void Trigger() { UIController::Trigger(uiEvent); }
    const eng::MessageTable& messageTable() const override {
        static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                             {
                                                 {"Trigger", &UIControllerEventHelper::Trigger},
                                             });
        return table;
    }
};
