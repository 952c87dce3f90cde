// The game's own shader programs (GLSL 330 core kept to the GL ES 3 subset), registered with the
// engine on first use: the rim light that CustomViewNormalSetter aims, the bumped surface that
// QXBumpedSurface scrolls, the heat shimmer whose "_Force", "_Alpha" and "_TimeValue" the scenes set
// on its materials, the tangent colour of ColorTangentMesh, the marble that QVMarbleEffect drives and the
// polaroid's picture developing as its "_Fade" runs from 0 to 1.6. Depends on: eng render.
#pragma once

#include "eng/render.hpp"

namespace game_shaders {

inline constexpr const char* kRimLight = "ZUMI/RimLight";
inline constexpr const char* kBumpedSurface = "ZUMI/BumpedSurface";
inline constexpr const char* kHeatShimmer = "ZUMI/HeatShimmer";
inline constexpr const char* kTangentColor = "ZUMI/TangentColor";
inline constexpr const char* kMarble = "ZUMI/Marble";
inline constexpr const char* kPolaroidDevelop = "ZUMI/PolaroidDevelop";
inline constexpr const char* kSea = "ZUMI/Sea";

// How far a sea vertex rises at a crest, in world units, per unit of "_WaveHeight"; and how far from the
// sea's centre (in world units) the waves start (none under the island) and reach their full height.
inline constexpr float kSeaHeightScale = 0.04f;
inline constexpr float kSeaCalmRadius = 10.0f;
inline constexpr float kSeaFullRadius = 20.0f;

// Registers the shaders once (later calls do nothing).
void Register();

// Each shader, registered first when needed.
const eng::render::Shader* RimLight();
const eng::render::Shader* BumpedSurface();
const eng::render::Shader* HeatShimmer();
const eng::render::Shader* TangentColor();
const eng::render::Shader* Marble();
const eng::render::Shader* PolaroidDevelop();
const eng::render::Shader* Sea();

} // namespace game_shaders
