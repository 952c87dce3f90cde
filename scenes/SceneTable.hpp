// The game's scenes, listed in one table: names, build indices and their builders.
#pragma once

#include <string>
#include <vector>

namespace zumi {

// Registers every scene of the game with the engine, in build-index order, and the game's screen classes
// by name; the first call of a run also logs one line for each hook still waiting for its owner.
void registerScenes();
// The scene a run starts with.
std::string firstScene();
// The development scenes of the table, in build-index order: the scenes the development registrations
// of registerScenes added (components that nothing in the game creates, placed as a developer would).
// `zumi --dev --scene NAME` opens one of these over the menu.
std::vector<std::string> developmentScenes();
bool isDevelopmentScene(const std::string& name);
// Forgets the development scenes found so far (the engine forgets its table on every start).
void ResetSceneTableStatics();

} // namespace zumi
