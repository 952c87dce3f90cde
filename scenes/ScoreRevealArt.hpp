// The flip-book pictures of the score reveals, made by code: a burst of golden rays that grows from the
// middle frame by frame, in two sets of 16 frames with their "-hd" twins: the half burst that the
// game-over overlay shows mirrored on its left and right ("GameOverAnimation/Score Reveal Half_01".."16")
// and the whole burst of the single-image reveal ("GameOverAnimation/Score Reveal Animation_01".."16").
// Each picture is drawn on its first load. Depends on: eng render and resources.
#pragma once

#include <memory>
#include <string>

#include "eng/render.hpp"

namespace score_reveal_art {

inline constexpr int kFrames = 16;

// Frame n (1 to kFrames) of the half burst or of the whole burst, `height` pixels high.
std::shared_ptr<eng::render::Sprite> DrawFrame(int n, bool half, int height);
// Registers both frame sets and their "-hd" twins (again: nothing new).
void Register();

} // namespace score_reveal_art
