/*
 * Draws flag pictures in code: a painter gives the colour of one point on the field, and Draw
 * samples it for every pixel of a texture. The table in painters() is the one source: Names lists
 * its keys and Register walks through Names, so a new entry is registered without further changes.
 * Painters that lay shapes over each other return at the first hit, so the order of their tests
 * decides what covers what. Register stores factories only; a flag is drawn when its factory runs.
 */
#include "scenes/LocaleFlags.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <map>

#include <glm/glm.hpp>

#include "eng/resources.hpp"

using eng::Color;

namespace locale_flags {
namespace {

// A flag is painted on a field 3 wide and 2 high, x to the right, y downwards from the top left.
using Painter = std::function<Color(float x, float y)>;

constexpr float kPi = 3.14159265f;
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kBlack(0.05f, 0.05f, 0.05f, 1.0f);
const Color kGold(1.0f, 0.8f, 0.0f, 1.0f);

bool disc(float x, float y, float cx, float cy, float r) {
    const float dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}

// A five-pointed star, a point upwards, through its ten corners (even-odd rule).
bool star(float x, float y, float cx, float cy, float outer) {
    std::array<glm::vec2, 10> p;
    for (int i = 0; i < 10; ++i) {
        // Even corners are the points and odd ones the notches between them; 0.382 is the inner to
        // outer ratio of a regular five-pointed star. The angle starts at -90 degrees, which is
        // upwards here because y grows downwards.
        const float r = (i % 2 == 0) ? outer : outer * 0.382f;
        const float a = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
        p[static_cast<std::size_t>(i)] = {cx + r * std::cos(a), cy + r * std::sin(a)};
    }
    bool inside = false;
    // Each edge that a level line from the point crosses on its right flips `inside`, so an odd
    // number of crossings means inside. The first test also protects the division: it holds only
    // when the edge's two ends differ in y.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            inside = !inside;
    return inside;
}

// The distance from the line through the two corners (0, 0)-(3, 2) or (0, 2)-(3, 0).
float fromDiagonal(float x, float y, bool rising) {
    // Turning y over maps the rising diagonal onto the falling one, 2x - 3y = 0, so one formula
    // serves both. The corner (0, 2) becomes (0, 0) and has distance 0. The root of 13 is the
    // length of (2, -3) and turns the value into field units.
    const float yy = rising ? 2.0f - y : y;
    return std::abs(2.0f * x - 3.0f * yy) / std::sqrt(13.0f);
}

Color stripes3(float t, const Color& a, const Color& b, const Color& c) {
    // Each boundary belongs to the later stripe. `t` runs from 0 to 1 across the stripes, so
    // callers divide by the field's height or width first.
    return t < 1.0f / 3.0f ? a : (t < 2.0f / 3.0f ? b : c);
}

Color us(float x, float y) {
    const Color red(0.7f, 0.13f, 0.2f, 1.0f), blue(0.24f, 0.23f, 0.43f, 1.0f);
    // The blue corner is 14/13 high, exactly seven of the thirteen stripes of 2/13 each, so its
    // lower edge falls on a stripe boundary.
    if (x < 1.2f && y < 14.0f / 13.0f) {
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 6; ++col)
                if (disc(x, y, 0.1f + 0.2f * static_cast<float>(col) + (row % 2) * 0.1f,
                         0.12f + 0.21f * static_cast<float>(row), 0.045f))
                    return kWhite;
        return blue;
    }
    // Stripes are numbered 0 to 12 from the top and the even ones are red: y = 0.2 gives 1.3, so
    // stripe 1, which is white. The first and the last are both red.
    return static_cast<int>(y / 2.0f * 13.0f) % 2 == 0 ? red : kWhite;
}

Color gb(float x, float y) {
    const Color red(0.78f, 0.06f, 0.18f, 1.0f), blue(0.0f, 0.14f, 0.49f, 1.0f);
    // The distance to the nearer of the two centre lines. Red up to 0.12 makes a bar 0.24 wide,
    // and white up to 0.22 edges it. Both are tested before the diagonals, so the upright cross
    // lies on top of them.
    const float cross = std::min(std::abs(x - 1.5f), std::abs(y - 1.0f));
    if (cross < 0.12f) return red;
    if (cross < 0.22f) return kWhite;
    const float diag = std::min(fromDiagonal(x, y, false), fromDiagonal(x, y, true));
    if (diag < 0.06f) return red;
    if (diag < 0.17f) return kWhite;
    return blue;
}

Color ko(float x, float y) {
    const Color red(0.8f, 0.05f, 0.2f, 1.0f), blue(0.0f, 0.2f, 0.6f, 1.0f);
    const float r = 0.48f;
    if (disc(x, y, 1.5f, 1.0f, r)) {
        // The two half-size discs come before the split at y = 1: they carry red below the middle
        // on the left and blue above it on the right, which bends the straight border into a wave.
        if (disc(x, y, 1.5f - r / 2.0f, 1.0f, r / 2.0f)) return red;
        if (disc(x, y, 1.5f + r / 2.0f, 1.0f, r / 2.0f)) return blue;
        return y < 1.0f ? red : blue;
    }
    // The four trigrams, three bars each, in the corners.
    for (const glm::vec2 c :
         {glm::vec2(0.55f, 0.45f), glm::vec2(2.45f, 0.45f), glm::vec2(0.55f, 1.55f), glm::vec2(2.45f, 1.55f)})
        for (int bar = -1; bar <= 1; ++bar)
            if (std::abs(x - c.x) < 0.22f && std::abs(y - (c.y + 0.13f * static_cast<float>(bar))) < 0.04f)
                return kBlack;
    return kWhite;
}

Color zh(float x, float y) {
    if (star(x, y, 0.5f, 0.5f, 0.3f)) return kGold;
    for (const glm::vec2 c :
         {glm::vec2(1.0f, 0.2f), glm::vec2(1.2f, 0.4f), glm::vec2(1.2f, 0.7f), glm::vec2(1.0f, 0.9f)})
        if (star(x, y, c.x, c.y, 0.1f)) return kGold;
    return {0.93f, 0.11f, 0.14f, 1.0f};
}

Color zhTW(float x, float y) {
    const Color blue(0.0f, 0.0f, 0.58f, 1.0f);
    if (x >= 1.5f || y >= 1.0f) return {0.99f, 0.0f, 0.0f, 1.0f};
    const float dx = x - 0.75f, dy = y - 0.5f, d = std::sqrt(dx * dx + dy * dy);
    // The length of the rays by direction: |cos(6a)| peaks every 30 degrees, which gives twelve
    // rays reaching out to 0.34, and the sixth power narrows them. Between rays the white ends at
    // 0.2. The blue ring from 0.15 to 0.18 parts them from the middle disc.
    const float rays = 0.2f + 0.14f * std::pow(std::abs(std::cos(6.0f * std::atan2(dy, dx))), 6.0f);
    if (d < 0.15f) return kWhite;
    if (d < 0.18f) return blue;
    return d < rays ? kWhite : blue;
}

Color zhHK(float x, float y) {
    for (int k = 0; k < 5; ++k) {
        const float a = -kPi / 2.0f + static_cast<float>(k) * 2.0f * kPi / 5.0f;
        // Five overlapping discs, 72 degrees apart with the first one at the top, form the petals.
        // Their centres lie 0.27 out and their radius is 0.22, so the very middle keeps the
        // field's colour.
        if (disc(x, y, 1.5f + 0.27f * std::cos(a), 1.0f + 0.27f * std::sin(a), 0.22f)) return kWhite;
    }
    return {0.87f, 0.16f, 0.06f, 1.0f};
}

const std::map<std::string, Painter>& painters() {
    // A map keeps its keys sorted, so Names returns them in alphabetical order whatever the order
    // here.
    static const std::map<std::string, Painter> p = {
        {"DE",
         [](float, float y) {
             return stripes3(y / 2.0f, kBlack, {0.87f, 0.0f, 0.0f, 1.0f}, kGold);
         }},
        {"US", us},
        {"GB", gb},
        {"ES",
         [](float, float y) {
             return (y < 0.5f || y >= 1.5f) ? Color(0.67f, 0.08f, 0.11f, 1.0f)
                                            : Color(0.98f, 0.77f, 0.0f, 1.0f);
         }},
        {"FR",
         [](float x, float) {
             return stripes3(x / 3.0f, {0.0f, 0.14f, 0.58f, 1.0f}, kWhite, {0.93f, 0.16f, 0.22f, 1.0f});
         }},
        {"JA",
         [](float x, float y) {
             return disc(x, y, 1.5f, 1.0f, 0.6f) ? Color(0.74f, 0.0f, 0.18f, 1.0f) : kWhite;
         }},
        {"KO", ko},
        {"SV",
         [](float x, float y) {
             const bool cross = (x >= 0.9f && x < 1.3f) || (y >= 0.8f && y < 1.2f);
             return cross ? kGold : Color(0.0f, 0.42f, 0.66f, 1.0f);
         }},
        {"ZH", zh},
        {"ZH_TW", zhTW},
        {"ZH_HK", zhHK},
    };
    return p;
}

} // namespace

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, painter] : painters())
            n.push_back(name);
        return n;
    }();
    return names;
}

std::shared_ptr<eng::render::Sprite> Draw(const std::string& name, int width, int height) {
    const auto it = painters().find(name);
    // An unknown name or a size of zero or less gives null, so callers have to check the result.
    if (it == painters().end() || width <= 0 || height <= 0) return nullptr;
    auto tex = std::make_shared<eng::render::Texture>(width, height);
    // Four samples a pixel keep the edges smooth. Row 0 of the texture is its bottom.
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            Color sum(0.0f, 0.0f, 0.0f, 0.0f);
            for (int s = 0; s < 4; ++s) {
                const float u = (static_cast<float>(px) + 0.25f + 0.5f * static_cast<float>(s % 2)) /
                                static_cast<float>(width);
                const float v = (static_cast<float>(py) + 0.25f + 0.5f * static_cast<float>(s / 2)) /
                                static_cast<float>(height);
                // The samples lie at 0.25 and 0.75 of the pixel each way. Since painters count y
                // from the top, v is turned over: in a texture 2 high, row 0 has v = 0.125 for its
                // first sample, which is y = 1.75, near the flag's lower edge.
                sum += it->second(u * 3.0f, (1.0f - v) * 2.0f);
            }
            tex->SetPixel(px, py, sum / 4.0f);
        }
    tex->Apply();
    tex->name = name;
    return eng::render::Sprite::Create(tex);
}

void Register() {
    for (const std::string& name : Names()) {
        // Each factory keeps its own copy of the name, as it runs after the loop has moved on. The
        // second path, ending in \"-hd\", paints the flag afresh at kHDScale times the size rather
        // than enlarging the small one.
        eng::resources::registerFactory<eng::render::Sprite>(kFolder + name,
                                                             [name] { return Draw(name, kWidth, kHeight); });
        eng::resources::registerFactory<eng::render::Sprite>(kFolder + name + "-hd", [name] {
            auto s = Draw(name, kWidth * kHDScale, kHeight * kHDScale);
            if (s) s->name = name + "-hd";
            return s;
        });
    }
}

} // namespace locale_flags
