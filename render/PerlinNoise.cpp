#include "render/PerlinNoise.hpp"

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

namespace PerlinNoise {

// stb's noise lies about -1..1 and is 0 on the lattice; shifted to about 0..1 around 0.5.
float Sample(float x, float y) { return 0.5f + 0.5f * stb_perlin_noise3(x, y, 0.0f, 0, 0, 0); }

} // namespace PerlinNoise
