// The game's scenes, listed in one table: names, build indices and their builders.
#pragma once

#include <string>

namespace zumi {

// Registers every scene of the game with the engine, in build-index order, and the game's screen classes
// by name.
void registerScenes();
// The scene a run starts with.
std::string firstScene();

} // namespace zumi
