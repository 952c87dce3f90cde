// The game's table of screen classes: every screen class of the game, known by name before any scene
// loads, so that the screen loader's records can name them. Depends on: BRVUI and the game's screens.
#pragma once

// Adds every screen class of the game to the screen-class table (calling it again is harmless). The scene
// table calls it at start-up, before the first scene loads; the test harness calls it before each test.
void RegisterScreenClasses();
