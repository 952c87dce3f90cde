// The menu's drawn pieces, made in code: the heart (a sprite for the Play button's containers, a flat
// mesh for the heart that flies), the speech bubble's body and tail, and the
// turbo sequence's streaks. Depends on: eng render.
#pragma once

#include <memory>
#include <vector>

#include "eng/render.hpp"

namespace menu_art {

// The heart's colour.
inline const eng::Color kHeartRed{0.93f, 0.16f, 0.27f, 1.0f};

// A white heart on a clear square (tinted by the image that shows it).
std::shared_ptr<eng::render::Sprite> HeartSprite();
// A flat heart in the x-y plane, `size` across, seen from both sides.
std::shared_ptr<eng::render::Mesh> HeartMesh(float size);
// A flat ellipse in the x-y plane, width by height, seen from both sides.
std::shared_ptr<eng::render::Mesh> EllipseMesh(float width, float height);
// The bubble's tail: a wedge from the bubble's middle pointing down (-y) to `length`, `width` wide.
std::shared_ptr<eng::render::Mesh> TailMesh(float width, float from, float length);

// The turbo image sequence's frames: white streaks about the screen's edges, moving inwards.
std::vector<std::shared_ptr<eng::render::Sprite>> TurboStreakFrames(int count);

} // namespace menu_art
