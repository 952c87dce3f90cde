// The reset of every mutable static of the game, layer by layer. Depends on: nothing.
#pragma once

// Puts the statics of every game layer back to their start state, from the top layer down (the
// engine's own are reset by eng::init and eng::shutdown). The tests call it before each test.
void ResetGameStatics();
