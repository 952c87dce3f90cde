#include "scenes/ScoreRevealArt.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "eng/resources.hpp"

namespace score_reveal_art {
namespace {

const std::string kHalfPath = "GameOverAnimation/Score Reveal Half_";
const std::string kWholePath = "GameOverAnimation/Score Reveal Animation_";
constexpr int kHeight = 256, kHDScale = 2;
constexpr int kRays = 14;
constexpr float kPi = 3.14159265f;

float smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The burst at (x, y) in -1..1 around its middle, `grown` 0..1: rays that reach further and widen as it
// grows, over a glow that swells and settles.
eng::Color burst(float x, float y, float grown) {
    const float r = std::sqrt(x * x + y * y);
    const float a = std::atan2(y, x) + grown * 0.6f; // the rays turn a little as they grow
    const float reach = 0.15f + 0.85f * grown;
    const float ray = std::pow(std::max(0.0f, std::cos(a * kRays * 0.5f)), 6.0f - 4.0f * grown);
    const float rays = ray * (1.0f - smooth(reach * 0.6f, reach, r));
    const float glow = (1.0f - smooth(0.0f, 0.25f + 0.3f * grown, r)) * (0.5f + 0.5f * std::sin(grown * kPi));
    const float alpha = std::clamp(std::max(rays * 0.85f, glow), 0.0f, 1.0f);
    const float white = glow;
    return eng::Color(1.0f, 0.78f + 0.22f * white, 0.25f + 0.75f * white, alpha);
}

} // namespace

std::shared_ptr<eng::render::Sprite> DrawFrame(int n, bool half, int height) {
    if (n < 1 || n > kFrames || height <= 0) return nullptr;
    const int width = half ? height / 2 : height;
    // The first ten frames grow the burst; the last six, which repeat, breathe about its full size.
    const float grown = n <= 10 ? static_cast<float>(n) / 10.0f
                                : 0.92f + 0.08f * std::cos(static_cast<float>(n - 10) / 6.0f * 2.0f * kPi);
    auto tex = std::make_shared<eng::render::Texture>(width, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            // The half is the left of the whole: its right edge is the burst's middle.
            const float u = (static_cast<float>(px) + 0.5f) / static_cast<float>(height);
            const float x = u * 2.0f - 1.0f;
            const float y = (static_cast<float>(py) + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f;
            tex->SetPixel(px, py, burst(x, y, grown));
        }
    tex->Apply();
    tex->name = fmt::format("{}{:02d}", half ? "Score Reveal Half_" : "Score Reveal Animation_", n);
    return eng::render::Sprite::Create(tex);
}

void Register() {
    for (bool half : {true, false})
        for (int n = 1; n <= kFrames; ++n) {
            const std::string path = fmt::format("{}{:02d}", half ? kHalfPath : kWholePath, n);
            eng::resources::registerFactory<eng::render::Sprite>(
                path, [n, half] { return DrawFrame(n, half, kHeight); });
            eng::resources::registerFactory<eng::render::Sprite>(path + "-hd", [n, half] {
                auto s = DrawFrame(n, half, kHeight * kHDScale);
                if (s) s->name += "-hd";
                return s;
            });
        }
}

} // namespace score_reveal_art
