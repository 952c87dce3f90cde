// The system font through SDL2_ttf: one open font per (size, style), glyph bitmaps cropped to their ink
// and cached per code point. Runs without a window or SDL video.
#include "eng/font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unordered_map>

#include "eng/log.hpp"

namespace eng::font {
namespace {

// Turns a pixel size and a bold flag into a small handle, then serves metrics, glyph bitmaps and
// text widths for it. get() starts SDL_ttf on first need, opens a font file and records it in one
// shared State; the other calls pass their handle through lookup(), which yields null for a stale
// one, and they answer zero or an empty glyph. Glyphs are rendered on first request and stay with
// their font. shutdown() closes everything and raises the generation, so older handles stop
// resolving while get() can begin afresh.
struct OpenFont {
    TTF_Font* ttf = nullptr;
    int size = 0;
    bool bold = false;
    std::unordered_map<char32_t, std::unique_ptr<Glyph>> glyphs;
};

struct State {
    bool ttfReady = false;
    // Set when a font fails to open; get() then opens no new size until shutdown() clears it, so a
    // missing font is logged once rather than on each request.
    bool failedOnce = false;
    std::uint32_t generation = 1;
    std::vector<std::unique_ptr<OpenFont>> fonts; // slot i+1
    std::map<std::pair<int, bool>, std::uint32_t> bySize;
};

State& state() {
    static auto* s = new State(); // open fonts stay reachable until exit (shutdown() closes them)
    return *s;
}

bool fileExists(const std::string& p) {
    // stat() follows symbolic links, so a link to a font file passes, while a directory of that
    // name does not.
    struct stat st {};
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string findFont(bool bold) {
    static const std::array<const char*, 3> regular = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                                       "/usr/share/fonts/dejavu/DejaVuSans.ttf",
                                                       "/usr/share/fonts/TTF/DejaVuSans.ttf"};
    static const std::array<const char*, 3> heavy = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                                     "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
                                                     "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"};
    for (const char* p : bold ? heavy : regular)
        if (fileExists(p)) return p;
    return {};
}

OpenFont* lookup(Font f) {
    auto& s = state();
    // The generation is compared before the index is used: after shutdown() the same slot number
    // may belong to a different font.
    if (!f || f.gen != s.generation || f.index > s.fonts.size()) return nullptr;
    return s.fonts[f.index - 1].get();
}

bool ensureTtf() {
    auto& s = state();
    if (s.ttfReady) return true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        log::error(std::string("Font: TTF_Init failed: ") + TTF_GetError());
        return false;
    }
    s.ttfReady = true;
    return true;
}

// Copies the alpha of a rendered glyph, cropped to the rows and columns that carry ink.
void takeBitmap(SDL_Surface* rendered, int ascentPx, int originX, Glyph& g) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    SDL_LockSurface(argb);
    const int w = argb->w, h = argb->h;
    auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch;
        // In ARGB8888 alpha is the top byte of the 32-bit pixel, hence the shift by 24. Rows are
        // stepped by pitch because it can exceed width times four.
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    // The box starts inside out, so a glyph without ink, such as a space, fails the test below and
    // keeps its default size and empty bitmap.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alphaAt(x, y) != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 >= x0 && y1 >= y0) {
        g.width = x1 - x0 + 1;
        g.height = y1 - y0 + 1;
        g.bearingX = originX + x0;
        // Distance from the baseline up to the first inked row: with an ascent of 20 and ink
        // starting in row 6, bearingY is 14.
        g.bearingY = ascentPx - y0;
        g.alpha.resize(static_cast<std::size_t>(g.width) * g.height);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.alpha[static_cast<std::size_t>(y) * g.width + x] = alphaAt(x0 + x, y0 + y);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

std::unique_ptr<Glyph> makeGlyph(OpenFont& of, char32_t cp) {
    auto g = std::make_unique<Glyph>();
    // A code point whose metrics fail still gives a glyph, without a bitmap, and glyph() caches it
    // like any other, so the attempt is not repeated.
    if (TTF_GlyphMetrics32(of.ttf, cp, &g->minX, &g->maxX, &g->minY, &g->maxY, &g->advance) != 0) return g;
    const SDL_Color white{255, 255, 255, 255};
    if (SDL_Surface* surf = TTF_RenderGlyph32_Blended(of.ttf, cp, white)) {
        // The rendered box starts at the pen, or at the glyph's left ink when that lies left of it.
        takeBitmap(surf, TTF_FontAscent(of.ttf), std::min(0, g->minX), *g);
        SDL_FreeSurface(surf);
    }
    return g;
}

const Glyph& emptyGlyph() {
    static const Glyph g;
    return g;
}

} // namespace

const std::string& systemFontPath() {
    static const std::string path = findFont(false);
    return path;
}

Font get(int pixelSize, bool bold) {
    auto& s = state();
    // Clamped before the cache lookup, so sizes 0 and 1 share one open font.
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (auto it = s.bySize.find({pixelSize, bold}); it != s.bySize.end())
        return Font{it->second, s.generation};
    if (s.failedOnce || !ensureTtf()) return {};
    std::string path = findFont(bold);
    if (path.empty()) path = systemFontPath();
    TTF_Font* ttf = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (!ttf) {
        log::error("Font: no system font could be loaded (looked for DejaVu Sans): " +
                   std::string(path.empty() ? "no font file" : TTF_GetError()));
        s.failedOnce = true;
        return {};
    }
    // A bold request that fell back to the regular file gets its weight from SDL_ttf; a real bold
    // file is left as it is, or it would be thickened twice.
    if (bold && path == systemFontPath()) TTF_SetFontStyle(ttf, TTF_STYLE_BOLD);
    TTF_SetFontKerning(ttf, 1);
    auto of = std::make_unique<OpenFont>();
    of->ttf = ttf, of->size = pixelSize, of->bold = bold;
    s.fonts.push_back(std::move(of));
    // Read after the push, so the first font gets index 1, matching the minus one in lookup().
    auto index = static_cast<std::uint32_t>(s.fonts.size());
    s.bySize[{pixelSize, bold}] = index;
    return Font{index, s.generation};
}

int lineHeight(Font f) {
    auto* of = lookup(f);
    return of ? TTF_FontLineSkip(of->ttf) : 0;
}

int ascent(Font f) {
    auto* of = lookup(f);
    return of ? TTF_FontAscent(of->ttf) : 0;
}

int descent(Font f) {
    auto* of = lookup(f);
    return of ? TTF_FontDescent(of->ttf) : 0;
}

int pixelSize(Font f) {
    auto* of = lookup(f);
    return of ? of->size : 0;
}

const Glyph& glyph(Font f, char32_t codePoint) {
    auto* of = lookup(f);
    if (!of) return emptyGlyph();
    // The map holds pointers, so a returned reference stays valid when later glyphs make the map
    // rehash; it ends with shutdown().
    auto& slot = of->glyphs[codePoint];
    if (!slot) slot = makeGlyph(*of, codePoint);
    return *slot;
}

int kerning(Font f, char32_t left, char32_t right) {
    auto* of = lookup(f);
    if (!of) return 0;
    return TTF_GetFontKerningSizeGlyphs32(of->ttf, left, right);
}

int measure(Font f, std::string_view utf8) {
    if (!lookup(f)) return 0;
    int width = 0;
    char32_t prev = 0;
    for (char32_t cp : decodeUtf8(utf8)) {
        // Kerning belongs to a pair, so the first code point adds its advance alone.
        if (prev) width += kerning(f, prev, cp);
        width += glyph(f, cp).advance;
        prev = cp;
    }
    return width;
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is enough room for the whole
    // result.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The leading bits give the sequence length; 0 marks a stray continuation byte or an
        // invalid lead.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte; each continuation byte adds six more. C3 A9
        // gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 0x2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses broken and overlong sequences, surrogates and values past Unicode's end. Only
        // one byte is skipped, so decoding resumes at the very next one: the overlong C0 80 gives
        // two replacement characters.
        if (!ok || cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

void shutdown() {
    auto& s = state();
    // OpenFont has no destructor that closes its font, so each is closed here, before the list is
    // cleared and before TTF_Quit() ends the library they depend on.
    for (auto& of : s.fonts)
        if (of && of->ttf) TTF_CloseFont(of->ttf);
    s.fonts.clear();
    s.bySize.clear();
    s.failedOnce = false;
    ++s.generation;
    if (s.ttfReady) TTF_Quit();
    s.ttfReady = false;
}

} // namespace eng::font
