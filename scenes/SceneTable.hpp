// The game's scenes, listed in one table: names, build indices and their builders.
#pragma once

#include <string>

namespace zumi {

// Registers every scene of the game with the engine, in build-index order, and the game's screen classes
// by name; the first call of a run also logs one line for each hook still waiting for its owner.
void registerScenes();
// The scene a run starts with.
std::string firstScene();

} // namespace zumi
