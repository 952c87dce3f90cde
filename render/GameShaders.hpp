// The game's own shader programs (GLSL 330 core kept to the GL ES 3 subset), registered with the
// engine on first use: the rim light that CustomViewNormalSetter aims, the bumped surface that
// QXBumpedSurface scrolls, and the heat shimmer whose "_Force", "_Alpha" and "_TimeValue" the scenes set
// on its materials. Depends on: eng render.
#pragma once

#include "eng/render.hpp"

namespace game_shaders {

inline constexpr const char* kRimLight = "ZUMI/RimLight";
inline constexpr const char* kBumpedSurface = "ZUMI/BumpedSurface";
inline constexpr const char* kHeatShimmer = "ZUMI/HeatShimmer";

// Registers the three shaders once (later calls do nothing).
void Register();

// Each shader, registered first when needed.
const eng::render::Shader* RimLight();
const eng::render::Shader* BumpedSurface();
const eng::render::Shader* HeatShimmer();

} // namespace game_shaders
