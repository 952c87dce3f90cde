#include "game/world/WorldAwaitedHooks.hpp"

// Every call of the world has its owner in the game now: nothing waits.
void RegisterWorldAwaitedHooks() {}
