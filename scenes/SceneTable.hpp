// The game's scenes, listed in one table: names, build indices and their builders.
#pragma once

#include <string>

namespace zumi {

// Registers every scene of the game with the engine, in build-index order.
void registerScenes();
// The scene a run starts with.
std::string firstScene();

} // namespace zumi
