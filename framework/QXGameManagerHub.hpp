// The game manager's events and answers that layers below the game core need: the pre-game quit
// (pooled copies and realtime effects go back before the scene is left), god mode switching (the
// particle speed-up, the god-mode music), a mask's collection and completion (the music falls silent
// in between), and whether god mode is on now. QXGameManager inherits them, so
// `QXGameManager::OnPreGameQuit` names the same event. Depends on: eng/events only.
#pragma once

#include "eng/events.hpp"

class QXGameManagerHub {
  public:
    // Puts the query back to unset (the events are cleared with QXGameManager's statics).
    static void ResetStatics() { GodModeEnabledQuery = nullptr; }

    static inline eng::Event<> OnGodModeEnabled;
    static inline eng::Event<> OnGodModeDisabled;
    static inline eng::Event<> OnPreGameQuit;
    static inline eng::Event<> OnMaskCollect;
    static inline eng::Event<> OnMaskComplete;

    // QXGameManager::GodModeEnabled, set by the game scene (the game core is above this layer).
    static inline bool (*GodModeEnabledQuery)() = nullptr;
    // Whether god mode is on; false while no game manager answers.
    static bool IsGodModeEnabled() { return GodModeEnabledQuery && GodModeEnabledQuery(); }
};
