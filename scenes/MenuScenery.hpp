// The living parts of the island menu placed in the game scene: the overlay camera over the game camera,
// the game camera's touches into the 3D world, the heart dust, the islanders' speech bubbles, the creature
// that circles the island, the object kept at a point of the screen and the menu's scene listener.
// Depends on: eng core/render/ui, the menu classes.
#pragma once

#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"

class ZMMenuMessageManager;

namespace menu_scenery {

// The layers of the menu: drawn by the overlay camera ("Overlay", "MonsterUI") or by the game camera
// ("Monster"); named once, the same slots every time.
int OverlayLayer();
int MonsterLayer();
int MonsterUILayer();

// The camera that draws the overlay layers over the game camera's picture, from where the game camera
// shows the menu; the game camera leaves those layers to it.
eng::render::Camera* BuildOverlayCamera(eng::render::Camera& gameCamera, eng::Transform* parent);
// The game camera's physics raycaster: a touch reaches the 3D objects with colliders on the layers the
// game camera draws (call it after BuildOverlayCamera, which takes the overlay layers from that camera).
eng::ui::PhysicsRaycaster* BuildTouchRaycaster(eng::render::Camera& gameCamera);
// The dust the flying heart leaves where it bursts.
eng::ParticleSystem* BuildHeartDust(eng::Transform* parent);
// The bubble manager with its islanders about the island, seen by the game camera.
ZMMenuMessageManager* BuildSpeechBubbles(eng::Transform* island, eng::render::Camera& gameCamera);
// The creature whose orbit takes it in front of and behind the menu.
void BuildOrbitingMonster(eng::Transform* island);
// A small gem kept at the lower right of the screen.
void BuildScreenTracker(eng::render::Camera& gameCamera);

} // namespace menu_scenery
