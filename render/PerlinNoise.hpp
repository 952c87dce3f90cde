// Smooth 2D gradient noise (Perlin's, from stb) with values about 0 to 1, 0.5 at
// every whole-number point; the same everywhere and on every run. Depends on: nothing.
#pragma once

namespace PerlinNoise {

float Sample(float x, float y);

} // namespace PerlinNoise
