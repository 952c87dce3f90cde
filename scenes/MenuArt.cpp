/*
 * Works out shapes from formulas. Heart and ellipse outlines are sampled as points and passed to
 * one shared fan builder, the tail is a single triangle, and the sprites are filled pixel by
 * pixel. Sprites stay in function statics and are shared between callers, while each mesh call
 * builds a new mesh.
 */
#include "scenes/MenuArt.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace menu_art {
namespace {

constexpr float kPi = 3.14159265f;

// The heart curve at t (0..2 pi), about 1 across, its middle near the origin.
glm::vec2 heartPoint(float t) {
    const float s = std::sin(t);
    const float x = 16.0f * s * s * s;
    const float y =
        13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) - 2.0f * std::cos(3.0f * t) - std::cos(4.0f * t);
    // The raw y runs from -17 at t = pi to about 12 in the lobes; adding 2.5 and dividing by 34
    // gives about -0.43 to 0.42.
    return {x / 34.0f, (y + 2.5f) / 34.0f};
}

// A fan about the origin through the outline, both faces, normals along -z (towards a camera looking +z).
std::shared_ptr<eng::render::Mesh> fan(const std::vector<glm::vec2>& outline) {
    std::vector<glm::vec3> v{{0.0f, 0.0f, 0.0f}};
    for (const glm::vec2& p : outline)
        v.emplace_back(p.x, p.y, 0.0f);
    std::vector<std::uint32_t> t;
    const auto n = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t i = 0; i < n; ++i) {
        // Outline point i is vertex 1 + i, and the modulo closes the loop: with 48 points, i = 47
        // gives a = 48, b = 1.
        const std::uint32_t a = 1 + i, b = 1 + (i + 1) % n;
        t.insert(t.end(), {0, a, b, 0, b, a});
    }
    auto m = std::make_shared<eng::render::Mesh>();
    m->setVertices(v);
    m->setNormals(std::vector<glm::vec3>(v.size(), glm::vec3(0.0f, 0.0f, -1.0f)));
    m->setColors(std::vector<eng::Color>(v.size(), eng::Color(1.0f)));
    m->setTriangles(t);
    m->RecalculateBounds();
    return m;
}

} // namespace

std::shared_ptr<eng::render::Sprite> HeartSprite() {
    static std::shared_ptr<eng::render::Sprite> sprite = [] {
        constexpr int kSize = 64;
        auto tex = std::make_shared<eng::render::Texture>(kSize, kSize);
        // Inside the curve when (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float fx = (static_cast<float>(x) + 0.5f) / kSize * 2.6f - 1.3f;
                // Shifted by 1.2, not 1.3, as this curve reaches higher above zero than below.
                const float fy = (static_cast<float>(y) + 0.5f) / kSize * 2.6f - 1.2f;
                const float a = fx * fx + fy * fy - 1.0f;
                if (a * a * a - fx * fx * fy * fy * fy <= 0.0f) tex->SetPixel32(x, y, {255, 255, 255, 255});
            }
        tex->Apply();
        return eng::render::Sprite::Create(tex, {}, {0.5f, 0.5f}, 64.0f);
    }();
    return sprite;
}

std::shared_ptr<eng::render::Mesh> HeartMesh(float size) {
    std::vector<glm::vec2> outline;
    constexpr int kSteps = 48;
    // Stops one step short of a full turn, as fan joins the last point to the first.
    for (int i = 0; i < kSteps; ++i)
        outline.push_back(heartPoint(2.0f * kPi * static_cast<float>(i) / kSteps) * size);
    return fan(outline);
}

std::shared_ptr<eng::render::Mesh> EllipseMesh(float width, float height) {
    std::vector<glm::vec2> outline;
    constexpr int kSteps = 40;
    for (int i = 0; i < kSteps; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kSteps;
        outline.emplace_back(std::cos(a) * width * 0.5f, std::sin(a) * height * 0.5f);
    }
    return fan(outline);
}

std::shared_ptr<eng::render::Mesh> TailMesh(float width, float from, float length) {
    // Both distances count down from the origin: from 0.1 and length 0.5 give a wedge 0.4 high.
    std::vector<glm::vec3> v{
        {-width * 0.5f, -from, 0.0f}, {width * 0.5f, -from, 0.0f}, {0.0f, -length, 0.0f}};
    auto m = std::make_shared<eng::render::Mesh>();
    m->setVertices(v);
    m->setNormals(std::vector<glm::vec3>(3, glm::vec3(0.0f, 0.0f, -1.0f)));
    m->setColors(std::vector<eng::Color>(3, eng::Color(1.0f)));
    m->setTriangles({0, 1, 2, 0, 2, 1});
    return m;
}

} // namespace menu_art

namespace menu_art {

std::vector<std::shared_ptr<eng::render::Sprite>> TurboStreakFrames(int count) {
    static std::vector<std::shared_ptr<eng::render::Sprite>> frames;
    // Only one count is cached; another count rebuilds the list. Callers get a copy, so their
    // frames outlive the clear.
    if (static_cast<int>(frames.size()) == count) return frames;
    frames.clear();
    constexpr int kSize = 64;
    for (int f = 0; f < count; ++f) {
        auto tex = std::make_shared<eng::render::Texture>(kSize, kSize);
        // Diagonal streaks along the screen's edges, stepping inwards frame by frame.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const int edge = std::min(std::min(x, kSize - 1 - x), std::min(y, kSize - 1 - y));
                // Lines of equal x + y, 3 wide in every 16, kept to the outer 10 pixels. Each
                // frame lowers the lit sums by 6: 16 to 18 in frame 0 become 10 to 12 in frame 1.
                const bool streak = ((x + y + f * 6) % 16) < 3 && edge < 10;
                tex->SetPixel32(x, y, streak ? eng::Color32{255, 255, 255, 230} : eng::Color32{0, 0, 0, 0});
            }
        tex->Apply();
        frames.push_back(eng::render::Sprite::Create(tex, {}, {0.5f, 0.5f}, 64.0f));
    }
    return frames;
}

} // namespace menu_art
