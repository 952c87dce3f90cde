// The system font through SDL2_ttf: sizes, metrics, measuring and glyph bitmaps with a cache. Works
// without a window, so text layout is the same headless and windowed. Depends on: handle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "eng/handle.hpp"

namespace eng::font {

struct FontTag;
using Font = Handle<FontTag>;

// The font file used (DejaVu Sans from the system; "" when none was found).
const std::string& systemFontPath();
// The system font at a pixel size (cached per size and style). An absent handle (and one log line)
// when no font can be loaded; every call below then answers zeros.
Font get(int pixelSize, bool bold = false);

int lineHeight(Font f); // recommended distance between baselines, pixels
int ascent(Font f);     // above the baseline, pixels
int descent(Font f);    // below the baseline, pixels (negative)
int pixelSize(Font f);  // the size the font was opened at (0 when absent)

struct Glyph {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0; // pixels, as the font gives them
    int width = 0, height = 0;                               // bitmap size
    int bearingX = 0, bearingY = 0;                          // bitmap top-left from pen and baseline
    std::vector<std::uint8_t> alpha;                         // width * height coverage, rows top first
};
// A glyph of a code point, made once and cached.
const Glyph& glyph(Font f, char32_t codePoint);
// Horizontal advance between two code points (kerning), pixels.
int kerning(Font f, char32_t left, char32_t right);
// The width of a single line of UTF-8 text, pixels.
int measure(Font f, std::string_view utf8);

// Decodes UTF-8 (invalid bytes become U+FFFD).
std::u32string decodeUtf8(std::string_view utf8);

void shutdown();

} // namespace eng::font
