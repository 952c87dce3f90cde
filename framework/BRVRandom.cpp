/*
 * Draws chances, spreads, vectors, indices and random texts from the engine's shared random
 * source. Each draw advances that source, so adding, removing or reordering draws changes what a
 * seeded run produces afterwards.
 */
#include "framework/BRVRandom.hpp"

#include <cstdint>

#include "eng/log.hpp"
#include "eng/random.hpp"

bool BRVRandom::FiftyFifty() { return eng::random::value() <= 0.5f; }
bool BRVRandom::ProbabilityChance(float p) { return p >= eng::random::value(); }
// The percentage is scaled to a unit value: 25 succeeds for draws up to 0.25.
bool BRVRandom::PercentChance(float percent) { return eng::random::value() <= percent * 0.01f; }
float BRVRandom::Spread(float variance) { return eng::random::range(-variance, variance); }

glm::vec3 BRVRandom::Vector3(float x, float y, float z) {
    const float rx = eng::random::range(-x, x);
    const float ry = eng::random::range(-y, y);
    const float rz = eng::random::range(-z, z);
    return {rx, ry, rz};
}

int BRVRandom::RandomIndex(int upper, int lower, std::optional<int> exclude) {
    if (upper <= lower) {
        eng::log::warning("BRVRandom.RandomIndex: empty range");
        return exclude ? *exclude : -1;
    }
    if (exclude) {
        const bool inside = *exclude >= lower && *exclude < upper;
        // With a single index in range and that one excluded, the redraw loop below could never
        // end.
        if (inside && upper - lower == 1) return *exclude; // nothing else to draw
    }
    int i = eng::random::range(lower, upper);
    // Redrawing keeps the remaining indices equally likely. An exclusion outside the range never
    // matches, so the first draw stands.
    while (exclude && i == *exclude)
        i = eng::random::range(lower, upper);
    return i;
}

std::string BRVRandom::CreateString(int length) {
    static const std::string alphabet = "ABCDEFGHJKLMNOPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz0123456789!@$?_-";
    // A generator of its own for the call, seeded from the run's source so a seeded run repeats.
    std::uint64_t state = (static_cast<std::uint64_t>(eng::random::next()) << 32) | eng::random::next() | 1u;
    std::string out;
    for (int i = 0; i < length; ++i) {
        // A xorshift step: a zero state would stay zero and repeat the first character, which the
        // low bit set in the seed prevents.
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        out += alphabet[static_cast<std::size_t>(state % alphabet.size())];
    }
    return out;
}
