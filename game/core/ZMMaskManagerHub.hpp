// The mask manager's state that the game core reads, and the reactions that the core sets off (the
// scene's mask manager answers each event with its operation of the same name). The mask manager
// (ZMMaskManager, in the world) inherits it, so `ZMMaskManager::IsEquipped` names the same flag.
// Depends on: eng/events only.
#pragma once

#include "eng/events.hpp"

class ZMMaskManagerHub {
  public:
    // Whether the player wears a mask now (the ball then holds its sideways offset).
    static inline bool IsEquipped = false;
    // Raised by the game manager when the number of live colours changed; the scene's mask manager
    // answers with ZMMaskManager::OnShapeCountChanged.
    static inline eng::Event<> OnShapeCountChangedEvent;
    // ZMMaskManager::Reset (a game starts), OnShapeBounce (a landing), OnMaskEquipped (a mask was
    // collected) and OnMaskComplete (an equipped mask did its work).
    static inline eng::Event<> OnResetEvent;
    static inline eng::Event<> OnShapeBounceEvent;
    static inline eng::Event<> OnMaskEquippedEvent;
    static inline eng::Event<> OnMaskCompleteEvent;
};
