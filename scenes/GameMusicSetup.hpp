// The game scene's music: the persistent in-game music with its main and god-mode tracks, and the lava
// rumble as the scene's background music, all synthesized by GameMusicTracks.
// Depends on: ZMGameMusic, ZMBackgroundMusic, GameMusicTracks, QXGameManager, eng scene.
#pragma once

namespace eng {
class Scene;
}

namespace game_music {
// Adds the music objects to the scene being built and lets the framework ask the game manager whether
// god mode is on.
void AddGameMusic(eng::Scene& scene);
} // namespace game_music
