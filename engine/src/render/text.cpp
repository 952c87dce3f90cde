// Text: glyph atlases (one per font size and style, grown on demand), layout into quads, TextMesh.
#include <algorithm>
#include <map>

#include "eng/log.hpp"
#include "render/render_internal.hpp"

namespace eng::render {
namespace {

// Turns UTF-8 text into textured quads, drawing glyphs into one atlas texture for each font handle
// as they are first asked for. Pixel rows are stored bottom first while the packing pen counts
// from the top, so slot positions depend on the current texture height. When an atlas grows, its
// slots are moved and a shared generation counter goes up, which makes texture coordinates built
// earlier stale. appendText therefore places the glyphs before it computes coordinates, and
// TextMesh compares the counter before it reuses its cached mesh.
struct Atlas {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    std::map<char32_t, AtlasSlot> slots;
    int penX = 1, penY = 1, rowHeight = 0; // shelf packing from the top down (in rows-from-top space)
};

struct Atlases {
    // Keyed by index and generation, so a reused font index gets its own atlas. Map nodes stay
    // put, so an Atlas reference survives the adding of other fonts.
    std::map<std::pair<std::uint32_t, std::uint32_t>, Atlas> byFont;
    int generation = 0;
};
Atlases& atlases() {
    static auto* a = new Atlases(); // textures stay until exit
    return *a;
}

constexpr int kStartSize = 256, kMaxSize = 4096;

// Builds the atlas on first use; a null texture marks an entry the map has just created. The fill
// is white with alpha 0, since glyphs differ from it in alpha alone.
Atlas& atlasOf(font::Font f) {
    auto& a = atlases().byFont[{f.index, f.gen}];
    if (!a.texture) {
        a.texture = std::make_shared<Texture>(kStartSize, kStartSize, Color32{255, 255, 255, 0});
        a.texture->name = "Font Atlas " + std::to_string(font::pixelSize(f)) + "px";
        a.material = std::make_shared<Material>(findShader("Sprites/Default"));
        a.material->name = "Font Material";
        a.material->setMainTexture(a.texture);
    }
    return a;
}

// Doubles the atlas height, keeping every glyph where it was (counted from the top).
bool grow(Atlas& a) {
    // The texture object is resized in place, so the material and pointers handed out earlier keep
    // referring to the right one.
    Texture& t = *a.texture;
    const int w = t.width(), h = t.height();
    // A square or tall atlas gets wider, a wide one gets taller: 256 x 256 becomes 512 x 256, then
    // 512 x 512.
    const int nw = h >= w ? w * 2 : w, nh = h >= w ? h : h * 2;
    if (nw > kMaxSize || nh > kMaxSize) return false;
    // Copied first because Resize wipes the pixels.
    std::vector<Color32> old = t.GetPixels32();
    t.Resize(nw, nh);
    for (auto& px : t.pixels())
        px = {255, 255, 255, 0};
    // Rows are stored bottom first; glyphs were packed from the top, so keep their distance to the top.
    for (int y = 0; y < h; ++y)
        std::copy_n(old.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                    t.pixels().begin() + static_cast<std::ptrdiff_t>(y + nh - h) * nw);
    // Slots count y from the bottom, so they rise by the added height: going from 512 x 256 to 512
    // x 512, y 200 becomes 456. Widening adds 0.
    for (auto& [cp, s] : a.slots)
        s.y += nh - h;
    ++atlases().generation;
    return true;
}

bool place(Atlas& a, const font::Glyph& g, AtlasSlot& s) {
    Texture& t = *a.texture;
    // Starts a new shelf below the tallest glyph of the current one when the glyph and its
    // one-pixel gap don't fit in the rest of the row.
    if (a.penX + g.width + 1 > t.width()) a.penX = 1, a.penY += a.rowHeight + 1, a.rowHeight = 0;
    // One growth may not be enough: a square atlas that lacks height first gets wider and only the
    // second round makes it taller.
    while (g.width + 2 > t.width() || a.penY + g.height + 1 > t.height()) {
        if (!grow(a)) return false;
        if (a.penX + g.width + 1 > t.width()) a.penX = 1, a.penY += a.rowHeight + 1, a.rowHeight = 0;
    }
    // Computed after any growth, from the final height. A 20-pixel-high glyph at penY 1 in a
    // 256-pixel atlas gets y = 256 - 1 - 20 = 235 and fills rows 235 to 254.
    s = AtlasSlot{a.penX, t.height() - a.penY - g.height, g.width, g.height, true};
    for (int r = 0; r < g.height; ++r) // glyph rows top first into bottom-first storage
        for (int x = 0; x < g.width; ++x)
            t.SetPixel32(s.x + x, s.y + g.height - 1 - r,
                         {255, 255, 255, g.alpha[static_cast<std::size_t>(r) * g.width + x]});
    // The extra pixel keeps neighbouring glyphs from bleeding into each other under bilinear
    // filtering.
    a.penX += g.width + 1;
    a.rowHeight = std::max(a.rowHeight, g.height);
    t.Apply();
    return true;
}

// There is at least one line, even for empty text, so callers can use size() - 1. A trailing
// newline adds an empty line, and dropping the carriage return makes CRLF break once.
std::vector<std::u32string> splitLines(std::string_view utf8) {
    std::vector<std::u32string> lines(1);
    for (char32_t c : font::decodeUtf8(utf8)) {
        if (c == U'\n')
            lines.emplace_back();
        else if (c != U'\r')
            lines.back().push_back(c);
    }
    return lines;
}

// Sums kerning and advances just as appendText moves its pen, so alignment and measured width
// agree. The result is in unscaled font pixels.
int lineWidth(font::Font f, const std::u32string& line) {
    int w = 0;
    char32_t prev = 0;
    for (char32_t c : line) {
        if (prev) w += font::kerning(f, prev, c);
        w += font::glyph(f, c).advance;
        prev = c;
    }
    return w;
}

} // namespace

// Returns a copy, because a later growth changes the stored y. Blank glyphs and glyphs that found
// no room are cached as well, so a full atlas logs once for each missing character and not at
// every use.
AtlasSlot atlasSlot(font::Font f, char32_t cp) {
    Atlas& a = atlasOf(f);
    if (auto it = a.slots.find(cp); it != a.slots.end()) return it->second;
    const font::Glyph& g = font::glyph(f, cp);
    AtlasSlot s;
    if (g.width > 0 && g.height > 0 && !place(a, g, s)) {
        log::error("Font atlas is full; a glyph is left out");
        s = {};
    }
    a.slots[cp] = s;
    return s;
}

// Expects a valid font, unlike the two functions below, which test the handle and fall back.
Texture* atlasTexture(font::Font f) { return atlasOf(f).texture.get(); }
std::shared_ptr<Texture> glyphAtlas(font::Font f) { return f ? atlasOf(f).texture : nullptr; }
std::shared_ptr<Material> glyphMaterial(font::Font f) { return f ? atlasOf(f).material : spriteMaterial(); }
int atlasGeneration() { return atlases().generation; }

glm::vec2 measureText(std::string_view utf8, const TextStyle& style) {
    const font::Font f = font::get(style.pixelSize, style.bold);
    const auto lines = splitLines(utf8);
    int widest = 0;
    for (const auto& l : lines)
        widest = std::max(widest, lineWidth(f, l));
    const float lh = static_cast<float>(font::lineHeight(f)) * style.lineSpacing;
    // One line takes ascent minus descent, with descent negative below the baseline; further lines
    // add the line step. Ascent 15, descent -5, step 20 and three lines give 20 + 40 = 60.
    const float height =
        static_cast<float>(font::ascent(f) - font::descent(f)) + lh * static_cast<float>(lines.size() - 1);
    return glm::vec2(static_cast<float>(widest), height) * style.scale;
}

// Adds to what the mesh already holds. The origin is on the first baseline, and the alignment
// decides whether lines start at, centre on or end at origin.x. An invalid font leaves the mesh
// untouched.
Rect appendText(Mesh& out, std::string_view utf8, const TextStyle& style, glm::vec2 origin) {
    const font::Font f = font::get(style.pixelSize, style.bold);
    if (!f) return {};
    std::vector<glm::vec3> v = out.vertices();
    std::vector<glm::vec2> uv = out.uv();
    std::vector<Color32> col;
    for (int i = 0; i < out.vertexCount(); ++i)
        col.push_back(out.colorAt(static_cast<std::size_t>(i)));
    std::vector<std::uint32_t> idx = out.GetIndices(0);
    const auto lines = splitLines(utf8);
    // Place every glyph first: a growing atlas moves texture coordinates.
    for (const auto& l : lines)
        for (char32_t c : l)
            atlasSlot(f, c);
    const Texture* tex = atlasTexture(f);
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const float lh = static_cast<float>(font::lineHeight(f)) * style.lineSpacing, sc = style.scale;
    float minX = 1e30f, maxX = -1e30f;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const float w = static_cast<float>(lineWidth(f, lines[li]));
        float pen = style.alignment == TextAlignment::Left     ? 0.0f
                    : style.alignment == TextAlignment::Center ? -w * 0.5f
                                                               : -w;
        minX = std::min(minX, pen), maxX = std::max(maxX, pen + w);
        const float base = -lh * static_cast<float>(li);
        char32_t prev = 0;
        for (char32_t c : lines[li]) {
            if (prev) pen += static_cast<float>(font::kerning(f, prev, c));
            const font::Glyph& g = font::glyph(f, c);
            // A cache hit, since the pass above stored a slot for every character; the atlas can't
            // grow here and tw and th stay right.
            const AtlasSlot s = atlasSlot(f, c);
            if (s.ok) {
                const float x0 = pen + g.bearingX, y1 = base + g.bearingY, x1 = x0 + g.width,
                            y0 = y1 - g.height;
                const auto b = static_cast<std::uint32_t>(v.size());
                // Corners run clockwise from the bottom left with y up, and the texture corners
                // below follow the same order.
                const glm::vec2 q[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
                const float u0 = s.x / tw, v0 = s.y / th, u1 = (s.x + s.w) / tw, v1 = (s.y + s.h) / th;
                const glm::vec2 quv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
                for (int k = 0; k < 4; ++k) {
                    v.emplace_back(origin + q[k] * sc, 0.0f);
                    uv.push_back(quv[k]);
                    col.push_back(style.color);
                }
                idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
            }
            // Applies without a slot too, so spaces and left-out glyphs keep their width.
            pen += static_cast<float>(g.advance);
            prev = c;
        }
    }
    out.setVertices(std::move(v));
    out.setUV(std::move(uv));
    out.setColors32(std::move(col));
    out.setSubmeshTriangles(std::move(idx), 0);
    out.RecalculateBounds();
    // The box comes from font metrics, not from the ink, and so matches measureText: with the
    // numbers 15, -5, 20 and three lines, top is 15 and bottom -45, again 60.
    const float top = static_cast<float>(font::ascent(f)),
                bottom = -lh * static_cast<float>(lines.size() - 1) + font::descent(f);
    if (minX > maxX) minX = maxX = 0;
    return Rect{origin.x + minX * sc, origin.y + bottom * sc, (maxX - minX) * sc, (top - bottom) * sc};
}

// ----- TextMesh -------------------------------------------------------------------------------------
TextMesh::TextMesh() { setSharedMaterial(spriteMaterial()); }

// Relies on extent_ from the last rebuild in collect, so a changed text shows here after the next
// collect. The extent is kept at scale 1 and multiplied by characterSize.
Bounds TextMesh::bounds() const {
    Bounds local;
    const float s = characterSize;
    local.SetMinMax(glm::vec3(extent_.x * s, extent_.y * s, 0),
                    glm::vec3((extent_.x + extent_.width) * s, (extent_.y + extent_.height) * s, 0));
    // Starts as a point at the centre and takes in the four transformed corners, which covers
    // rotated text; bits 0 and 1 of i choose the signs of x and y.
    Bounds out{transform().TransformPoint(local.center), glm::vec3(0.0f)};
    for (int i = 0; i < 4; ++i)
        out.Encapsulate(transform().TransformPoint(
            local.center + local.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, 0)));
    return out;
}

void TextMesh::collect(DrawSink& sink) {
    const font::Font f = font::get(fontSize, bold);
    if (!f || text.empty()) return;
    // The local mesh is rebuilt when something that shapes it changes, or when an atlas has grown.
    // Colour, characterSize and the transform are applied below on each call and need no rebuild.
    if (builtText_ != text || builtSize_ != fontSize || builtBold_ != bold || builtAnchor_ != anchor ||
        builtAlign_ != alignment || builtSpacing_ != lineSpacing || builtAtlas_ != atlasGeneration()) {
        TextStyle st{fontSize, bold, alignment, lineSpacing, 1.0f, {255, 255, 255, 255}};
        const glm::vec2 size = measureText(text, st);
        // Needs the anchor values in rows of three, upper row first and left to right: 5 is column
        // 2, row 1, the right end of the middle row.
        const int a = static_cast<int>(anchor);
        const float left = a % 3 == 0 ? 0.0f : a % 3 == 1 ? -size.x * 0.5f : -size.x;
        const float top = static_cast<float>(font::ascent(f));
        // Finds the first baseline. With ascent 15 and height 60 it is -15, 15 or 45; at 15 the
        // text spans 30 to -30 and is centred.
        const float y = a / 3 == 0 ? -top : a / 3 == 1 ? -top + size.y * 0.5f : -top + size.y;
        // appendText aligns around its origin, so x moves to the matching edge or middle of the
        // block, which keeps the block in place whatever the alignment.
        const float x = alignment == TextAlignment::Left     ? left
                        : alignment == TextAlignment::Center ? left + size.x * 0.5f
                                                             : left + size.x;
        local_.Clear();
        extent_ = appendText(local_, text, st, {x, y});
        builtText_ = text, builtSize_ = fontSize, builtBold_ = bold, builtAnchor_ = anchor,
        builtAlign_ = alignment;
        // Read after appendText, because placing new glyphs may raise the generation; an earlier
        // value would force another rebuild next time.
        builtSpacing_ = lineSpacing, builtAtlas_ = atlasGeneration();
    }
    const glm::mat4 m = transform().localToWorldMatrix();
    const Color32 tint = toColor32(color);
    const Material& mat = *materialFor(0);
    const int first = sink.beginGeometry(), firstIndex = static_cast<int>(sink.indices.size());
    const auto& lv = local_.vertices();
    const auto& luv = local_.uv();
    // With w = 0 the matrix's translation doesn't touch the normal.
    const glm::vec3 n = glm::vec3(m * glm::vec4(0, 0, -1, 0));
    for (std::size_t i = 0; i < lv.size(); ++i) {
        GpuVertex v;
        v.pos = glm::vec3(m * glm::vec4(lv[i] * characterSize, 1.0f));
        v.normal = n;
        v.uv = luv[i];
        v.color = tint;
        sink.vertices.push_back(v);
    }
    const auto& li = local_.GetIndices(0);
    sink.indices.insert(sink.indices.end(), li.begin(), li.end());
    sink.endGeometry(first, firstIndex, mat, this, glm::vec3(m[3]), atlasTexture(f));
}

} // namespace eng::render
