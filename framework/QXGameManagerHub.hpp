// The game manager's events that layers below the game core listen to: the pre-game quit (pooled
// copies and realtime effects go back before the scene is left) and god mode switching (the particle
// speed-up). QXGameManager inherits them, so `QXGameManager::OnPreGameQuit` names the same event.
// Depends on: eng/events only.
#pragma once

#include "eng/events.hpp"

class QXGameManagerHub {
  public:
    static inline eng::Event<> OnGodModeEnabled;
    static inline eng::Event<> OnGodModeDisabled;
    static inline eng::Event<> OnPreGameQuit;
};
