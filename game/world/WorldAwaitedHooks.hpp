// The world's calls that wait for an owner not built yet, listed in one table.
#pragma once

// Registers each of them in the awaited-hook table (AwaitedHooks); a second call changes nothing.
void RegisterWorldAwaitedHooks();
