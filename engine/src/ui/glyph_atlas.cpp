// The glyph atlas: glyph coverage bitmaps of the system font packed in rows into one alpha image.
#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

#include "eng/font.hpp"
#include "eng/log.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui::detail {

namespace {
constexpr int kAtlasSize = 1024;
constexpr int kPad = 1;
constexpr int kWhite = 4; // the opaque block in the bottom right corner, below the glyph rows

struct Atlas {
    std::vector<std::uint8_t> alpha =
        std::vector<std::uint8_t>(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    std::map<std::tuple<int, bool, char32_t>, AtlasGlyph> entries;
    int penX = kPad, penY = kPad, rowHeight = 0;
    std::uint64_t version = 1;
    std::uint64_t generation = 1; // changes only when the atlas starts again (every glyph moves)
    bool warned = false;
};

void fillWhite(Atlas& a) {
    for (int y = kAtlasSize - kWhite; y < kAtlasSize; ++y)
        std::fill_n(&a.alpha[static_cast<std::size_t>(y) * kAtlasSize + kAtlasSize - kWhite], kWhite,
                    std::uint8_t{255});
}

Atlas& atlas() {
    static Atlas a = [] {
        Atlas fresh;
        fillWhite(fresh);
        return fresh;
    }();
    return a;
}

void clearAtlas(Atlas& a) {
    std::fill(a.alpha.begin(), a.alpha.end(), 0);
    fillWhite(a);
    a.entries.clear();
    a.penX = a.penY = kPad;
    a.rowHeight = 0;
    ++a.version;
    ++a.generation;
}

// Finds room for a w x h bitmap; false when the atlas is full.
bool place(Atlas& a, int w, int h, int& x, int& y) {
    if (w + 2 * kPad > kAtlasSize || h + 2 * kPad > kAtlasSize) return false;
    if (a.penX + w + kPad > kAtlasSize) {
        a.penX = kPad;
        a.penY += a.rowHeight + kPad;
        a.rowHeight = 0;
    }
    if (a.penY + h + kPad > kAtlasSize - kWhite - kPad) return false;
    x = a.penX;
    y = a.penY;
    a.penX += w + kPad;
    a.rowHeight = std::max(a.rowHeight, h);
    return true;
}
} // namespace

const AtlasGlyph& atlasGlyph(int pixelSize, bool bold, char32_t cp) {
    Atlas& a = atlas();
    const auto key = std::make_tuple(pixelSize, bold, cp);
    if (auto it = a.entries.find(key); it != a.entries.end()) return it->second;
    const font::Glyph& g = font::glyph(font::get(pixelSize, bold), cp);
    AtlasGlyph e;
    if (g.width > 0 && g.height > 0) {
        int x = 0, y = 0;
        if (!place(a, g.width, g.height, x, y)) {
            if (!a.warned) log::warning("UI: glyph atlas full, starting it again");
            a.warned = true;
            clearAtlas(a);
            place(a, g.width, g.height, x, y);
        }
        for (int row = 0; row < g.height; ++row)
            std::memcpy(&a.alpha[static_cast<std::size_t>(y + row) * kAtlasSize + x],
                        &g.alpha[static_cast<std::size_t>(row) * g.width], static_cast<std::size_t>(g.width));
        const float inv = 1.0f / static_cast<float>(kAtlasSize);
        // In the texture's own convention: rows bottom first, so v = 0 is the atlas's last row.
        e.uv = Rect{x * inv, 1.0f - (y + g.height) * inv, g.width * inv, g.height * inv};
        e.size = {static_cast<float>(g.width), static_cast<float>(g.height)};
        e.bearing = {static_cast<float>(g.bearingX), static_cast<float>(g.bearingY)};
        ++a.version;
    }
    return a.entries.emplace(key, e).first->second;
}

const std::vector<std::uint8_t>& atlasAlpha() { return atlas().alpha; }
int atlasSize() { return kAtlasSize; }
std::uint64_t atlasVersion() { return atlas().version; }
std::uint64_t atlasGeneration() { return atlas().generation; }
glm::vec2 atlasWhiteUv() {
    // Rows go bottom first in the texture, so the atlas's last rows are at v = 0.
    const float c = (static_cast<float>(kAtlasSize) - kWhite * 0.5f) / static_cast<float>(kAtlasSize);
    return {c, 1.0f - c};
}

void resetAtlas() { clearAtlas(atlas()); }

} // namespace eng::ui::detail
