// The island's two volcanoes. The menu volcano stands off to the side behind the platform and erupts in a
// 1.7 s loop driven by its animation (smoke and lava sparks, a lava plume whose edge flickers, thrown
// stones, a flaring light, the eruption sound, the menu camera shaken) until a game loads. The game
// volcano stands right behind the platform and holds it (a restart parks the platform in it); at game
// over it sinks while its eruption throws the dead shape at the screen, and it rises again on Play again.
// Depends on: eng core/render/particles/animation, the volcano classes, the debris chunk template.
#pragma once

#include "eng/core.hpp"
#include "eng/particles.hpp"

class ZMVolcanoTrigger;
class ZMGameVolcano;
class ZMEruption;

namespace volcano_scenery {

inline constexpr const char* kMenuVolcano = "MenuVolcano";
inline constexpr const char* kGameVolcano = "GameVolcano";
inline constexpr float kEruptionCycle = 1.7f;  // seconds of the menu volcano's animation
inline constexpr float kEruptMoment = 0.5f;    // when in the cycle it erupts
inline constexpr float kShapeLaunchHit = 1.1f; // when the launched dead shape reaches the screen

// The menu volcano under the island, shaking `camSpin` when it erupts; returns its eruption trigger.
ZMVolcanoTrigger* BuildMenuVolcano(eng::Transform* island, eng::GameObject* camSpin);

struct GameVolcano {
    ZMGameVolcano* volcano = nullptr;
    ZMEruption* eruption = nullptr;
    eng::ParticleSystem* eruptionEffect = nullptr;
};
// The game volcano in the platform's frame (at the depth a restart parks the platform from) and its
// eruption; the dead shape's launch runs in the game wrapper's frame, where the camera is.
GameVolcano BuildGameVolcano(eng::Transform* wrapper, eng::Transform* platformParent);

} // namespace volcano_scenery
