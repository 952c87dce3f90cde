// The game core's calls that wait for an owner not in the game yet (the tutorial's first-run lessons),
// registered in the table of awaited calls. Depends on: nothing.
#pragma once

// Adds the core's awaited hooks to the table (calling it again is harmless). The scene table calls it
// at start-up.
void RegisterCoreAwaitedHooks();
