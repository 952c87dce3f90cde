// The run's random source: a PCG32 generator, the same on every machine.
#include "eng/random.hpp"

namespace eng::random {

namespace {
// Keeps one generator for the process, which next() advances and the other draws build on. Drawing
// before any seed() call seeds with 1, so runs repeat either way. The state has no lock, so calls
// must not overlap between threads.
struct Pcg {
    std::uint64_t state = 0, inc = 0, seed = 0;
};
Pcg& g() {
    static Pcg p = [] {
        Pcg q;
        return q;
    }();
    return p;
}
bool& seeded() {
    static bool s = false;
    return s;
}
} // namespace

std::uint32_t next() {
    if (!seeded()) seed(1);
    auto& p = g();
    const std::uint64_t old = p.state;
    p.state = old * 6364136223846793005ULL + p.inc;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // With rot 0 the mask makes the left shift 0 instead of an undefined shift by 32.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

void seed(std::uint64_t s) {
    // Set before next() runs, which would otherwise call seed(1) and recurse.
    seeded() = true;
    auto& p = g();
    p.seed = s;
    p.state = 0;
    // The increment must be odd for the generator to reach its full period.
    p.inc = (s << 1u) | 1u;
    next();
    p.state += 0x853c49e6748fea9bULL ^ s;
    next();
}
std::uint64_t currentSeed() { return g().seed; }

float value() {
    // 24 random bits over 2^24 - 1: both 0 and 1 can come.
    return static_cast<float>(next() >> 8) / static_cast<float>(0xFFFFFF);
}

int range(int lo, int hi) {
    if (hi <= lo) return lo;
    // `hi` is excluded: range(0, 10) with a draw of 0x80000000 gives 10 * 2^31 >> 32 = 5. 64 bits
    // hold even the widest span.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo +
                            static_cast<std::int64_t>((static_cast<std::uint64_t>(next()) * span) >> 32));
}

float range(float lo, float hi) { return lo + (hi - lo) * value(); }

} // namespace eng::random
