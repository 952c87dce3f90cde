// Chance tests, spreads, random vectors and indices on the engine's one seeded random source.
// Depends on: eng random, glm.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

class BRVRandom {
  public:
    // A unit value <= 0.5.
    static bool FiftyFifty();
    // p >= a unit value (p >= 1 always holds, p < 0 never).
    static bool ProbabilityChance(float p);
    // A unit value <= percent * 0.01.
    static bool PercentChance(float percent);
    // Uniform in -variance..variance (both ends included).
    static float Spread(float variance);
    static float Spread(float center, float variance) { return center + Spread(variance); }
    static glm::vec3 Vector3(float xyz) { return Vector3(xyz, xyz, xyz); }
    static glm::vec3 Vector3(float x, float y, float z);
    static glm::vec3 Vector3(const glm::vec3& v) { return Vector3(v.x, v.y, v.z); }
    // lower <= i < upper, differing from `exclude` when given. With nothing left after the exclusion
    // it returns the excluded index (or -1 for an empty range) instead of drawing for ever.
    static int RandomIndex(int upper, int lower = 0, std::optional<int> exclude = std::nullopt);
    // `length` characters of "ABCDEFGHJKLMNOPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz0123456789!@$?_-".
    static std::string CreateString(int length);
};
