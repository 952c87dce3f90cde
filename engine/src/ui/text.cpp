// Text: rich-text colour tags, wrapping and alignment from the real font's metrics, and glyph geometry.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "eng/font.hpp"
#include "eng/ui.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui {

namespace {
struct NamedColor {
    const char* name;
    glm::vec4 c;
};
// Names have to be lower case, since parseColor lowers its input and then compares exactly.
// Components run from 0 to 1, so green is the half-bright {0, 0.5, 0} and lime the full {0, 1, 0}.
constexpr NamedColor kNames[] = {
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"navy", {0, 0, 0.5f, 1}},
    {"teal", {0, 0.5f, 0.5f, 1}},
    {"olive", {0.5f, 0.5f, 0, 1}},
    {"maroon", {0.5f, 0, 0, 1}},
    {"silver", {0.75f, 0.75f, 0.75f, 1}},
    {"darkblue", {0, 0, 0.627f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
};

// Returns 0 to 15, or -1 for anything else, which parseColor takes as failure. The cast to
// unsigned char is needed because std::tolower is undefined for negative char values.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One character of the text with the style the tags gave it.
struct Styled {
    char32_t cp;
    glm::vec4 color;
    bool bold;
};

// Strips recognised tags and styles the characters between them.
std::vector<Styled> styleText(std::string_view text, bool rich, glm::vec4 base, bool bold) {
    std::vector<Styled> out;
    const std::u32string u = font::decodeUtf8(text);
    // A stack with the base colour at the bottom: an opening tag pushes, a closing one returns to
    // the colour around it. The base is never popped, so a stray closing tag does nothing and
    // colors.back() stays valid.
    std::vector<glm::vec4> colors{base};
    int boldDepth = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        // An opening angle bracket with no closing one after it, or one that starts an unknown
        // tag, is kept as an ordinary character and shows as written.
        if (rich && u[i] == U'<') {
            const std::size_t close = u.find(U'>', i);
            if (close != std::u32string::npos) {
                std::string tag;
                for (std::size_t k = i + 1; k < close; ++k)
                    tag.push_back(u[k] < 128 ? static_cast<char>(u[k]) : '?');
                glm::vec4 c;
                bool known = true;
                if (tag.rfind("color=", 0) == 0) {
                    std::string v = tag.substr(6);
                    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\''))
                        v = v.substr(1, v.size() - 2);
                    if (parseColor(v, c))
                        colors.push_back(c);
                    else
                        known = false;
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "b") {
                    ++boldDepth;
                } else if (tag == "/b") {
                    boldDepth = std::max(0, boldDepth - 1);
                } else {
                    known = false;
                }
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({u[i], colors.back(), bold || boldDepth > 0});
    }
    return out;
}

struct Line {
    std::size_t begin = 0, end = 0; // characters [begin, end), trailing blanks excluded from the width
    float width = 0.0f;
};

// Kerning is added only when both characters use the same face. layoutText applies the same rule
// when it places glyphs; if the two differed, the measured widths used for alignment would no
// longer match what is drawn.
float advanceOf(font::Font regular, font::Font heavy, const Styled& s, const Styled* prev) {
    const font::Font f = s.bold ? heavy : regular;
    float a = static_cast<float>(font::glyph(f, s.cp).advance);
    if (prev && prev->bold == s.bold) a += static_cast<float>(font::kerning(f, prev->cp, s.cp));
    return a;
}

bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// Breaks the characters into lines at newlines and, with maxWidth >= 0, at blanks (or inside a word
// that is wider than the line on its own).
std::vector<Line> breakLines(const std::vector<Styled>& s, font::Font regular, font::Font heavy,
                             float maxWidth) {
    std::vector<Line> lines;
    Line cur;
    float pen = 0.0f;
    std::size_t lastBreak = std::string::npos; // index of the blank after which the line may break
    // Measures afresh instead of using pen, because trailing blanks must not count towards the
    // width. They stay inside the line's range all the same.
    auto widthOf = [&](std::size_t b, std::size_t e) {
        float w = 0.0f;
        while (e > b && isBlank(s[e - 1].cp))
            --e;
        for (std::size_t k = b; k < e; ++k)
            w += advanceOf(regular, heavy, s[k], k > b ? &s[k - 1] : nullptr);
        return w;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i].cp == U'\n') {
            cur.end = i;
            cur.width = widthOf(cur.begin, cur.end);
            lines.push_back(cur);
            // The newline itself belongs to no line. Text ending in one therefore yields a last
            // empty line, which counts towards the height.
            cur = Line{i + 1, i + 1, 0.0f};
            pen = 0.0f;
            lastBreak = std::string::npos;
            continue;
        }
        const float adv = advanceOf(regular, heavy, s[i], i > cur.begin ? &s[i - 1] : nullptr);
        // Wraps only at a visible character, so blanks may run past the edge, and only when the
        // line already holds something, so even a width of 0 places at least one character on each
        // line. The 0.001 absorbs rounding when the box is exactly as wide as the text.
        if (maxWidth >= 0.0f && !isBlank(s[i].cp) && pen + adv > maxWidth + 0.001f && i > cur.begin) {
            // With every advance 1 and maxWidth 5, "abc defg" overflows at 'e' (index 5). The last
            // blank is at 3, so the cut is 4: the first line has width 3 and the next starts at
            // 'd' with pen 2 after 'e'. Without a blank the cut is at i, inside the word.
            const std::size_t cut =
                (lastBreak != std::string::npos && lastBreak >= cur.begin) ? lastBreak + 1 : i;
            cur.end = cut;
            cur.width = widthOf(cur.begin, cur.end);
            lines.push_back(cur);
            std::size_t next = cut;
            while (next < s.size() && isBlank(s[next].cp))
                ++next;
            cur = Line{next, next, 0.0f};
            lastBreak = std::string::npos;
            pen = 0.0f;
            for (std::size_t k = next; k <= i && k < s.size(); ++k)
                pen += advanceOf(regular, heavy, s[k], k > next ? &s[k - 1] : nullptr);
            continue;
        }
        if (isBlank(s[i].cp)) lastBreak = i;
        pen += adv;
    }
    // The last line is pushed even when empty, so there is at least one line and empty text still
    // has the height of one.
    cur.end = s.size();
    cur.width = widthOf(cur.begin, cur.end);
    lines.push_back(cur);
    return lines;
}
} // namespace

// After '#' only 6 or 8 hex digits are accepted, and with 6 alpha stays 1: "#FF8000" gives 1,
// 128/255, 0 and 1. Anything else is looked up by name, ignoring case. On failure out is left
// untouched.
bool parseColor(std::string_view v, glm::vec4& out) {
    if (!v.empty() && v.front() == '#') {
        const std::string_view h = v.substr(1);
        if (h.size() != 6 && h.size() != 8) return false;
        float ch[4] = {1, 1, 1, 1};
        for (std::size_t k = 0; k < h.size() / 2; ++k) {
            const int hi = hexDigit(h[2 * k]), lo = hexDigit(h[2 * k + 1]);
            if (hi < 0 || lo < 0) return false;
            ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    std::string lower(v);
    for (auto& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& n : kNames)
        if (lower == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

TextLayout Text::layoutText(std::string_view text, int fontSize, bool bold, bool richText, float maxWidth,
                            float lineSpacing, glm::vec4 baseColor) {
    TextLayout out;
    const int px = std::max(1, fontSize);
    const font::Font regular = font::get(px, false), heavy = font::get(px, true);
    const std::vector<Styled> s = styleText(text, richText, baseColor, bold);
    const std::vector<Line> lines = breakLines(s, regular, heavy, maxWidth);
    const float lineHeight = static_cast<float>(font::lineHeight(regular));
    const float ascent = static_cast<float>(font::ascent(regular));
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        // y grows upwards from the block's top at 0, so baselines are negative: with ascent 15,
        // line height 20 and spacing 1, the line with index 2 sits at -55.
        const float baseline = -ascent - static_cast<float>(li) * lineHeight * lineSpacing;
        float pen = 0.0f;
        for (std::size_t k = l.begin; k < l.end; ++k) {
            if (k > l.begin) {
                const font::Font f = s[k].bold ? heavy : regular;
                if (s[k - 1].bold == s[k].bold)
                    pen += static_cast<float>(font::kerning(f, s[k - 1].cp, s[k].cp));
            }
            out.glyphs.push_back({s[k].cp, {pen, baseline}, s[k].color, s[k].bold, static_cast<int>(li)});
            pen += static_cast<float>(font::glyph(s[k].bold ? heavy : regular, s[k].cp).advance);
        }
        out.lineWidths.push_back(l.width);
        out.width = std::max(out.width, l.width);
    }
    const auto n = static_cast<float>(lines.size());
    // Spacing stretches only the distance between lines: three lines of 20 at spacing 1.5 give 20
    // * (2 * 1.5 + 1) = 80.
    out.height = lineHeight * ((n - 1.0f) * lineSpacing + 1.0f);
    return out;
}

float Text::preferredWidth() {
    // lineSpacing and color are not part of the key because neither affects the width of unwrapped
    // text.
    if (prefSize_ == fontSize && prefBold_ == bold && prefRich_ == supportRichText && prefText_ == text)
        return prefWidth_;
    prefWidth_ = layoutText(text, fontSize, bold, supportRichText, -1.0f, lineSpacing, color).width;
    prefText_ = text;
    prefSize_ = fontSize;
    prefBold_ = bold;
    prefRich_ = supportRichText;
    return prefWidth_;
}

// Wrapped height depends on the rectangle's present width, so that width must be settled before
// this is called. Nothing is cached; each call lays the text out again.
float Text::preferredHeight() {
    const float w = horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform().rect().width : -1.0f;
    return layoutText(text, fontSize, bold, supportRichText, w, lineSpacing, color).height;
}

// Rebuilds the layout only when an input differs, so a new property that layoutText uses must also
// join this comparison. The returned reference is to cached_, which a later call may overwrite.
const TextLayout& Text::layout() {
    const Rect r = rectTransform().rect();
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    if (cachedText_ == text && cachedSize_ == fontSize && cachedWidth_ == r.width && cachedBold_ == bold &&
        cachedRich_ == supportRichText && cachedWrap_ == wrap && cachedSpacing_ == lineSpacing &&
        cachedColor_ == color)
        return cached_;
    cached_ = layoutText(text, fontSize, bold, supportRichText, wrap ? r.width : -1.0f, lineSpacing, color);
    cachedText_ = text;
    cachedSize_ = fontSize;
    cachedWidth_ = r.width;
    cachedBold_ = bold;
    cachedRich_ = supportRichText;
    cachedWrap_ = wrap;
    cachedSpacing_ = lineSpacing;
    cachedColor_ = color;
    return cached_;
}

void Text::populateMesh(UIMesh& mesh) {
    const TextLayout& lay = layout();
    if (lay.glyphs.empty()) return;
    const Rect r = rectTransform().rect();
    const int px = std::max(1, fontSize);
    const float lineHeight = static_cast<float>(font::lineHeight(font::get(px)));
    // Lines that fit (vertical truncation), and the block's top.
    std::size_t lineCount = lay.lineWidths.size();
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        // Drops whole lines from the bottom until the rest fits, with half a unit of tolerance. At
        // line height 20, spacing 1 and a rectangle 50 high, three lines (60) shrink to two (40).
        // If not even one fits, nothing is drawn.
        while (lineCount > 0 &&
               lineHeight * ((static_cast<float>(lineCount) - 1.0f) * lineSpacing + 1.0f) > r.height + 0.5f)
            --lineCount;
        if (lineCount == 0) return;
    }
    const float blockHeight = lineHeight * ((static_cast<float>(lineCount) - 1.0f) * lineSpacing + 1.0f);
    const int row = detail::anchorRow(alignment), col = detail::anchorColumn(alignment);
    // The upper edge of the block, with y up. Centred, a block of 40 in a rectangle of 100 starts
    // at r.y + 70 and ends at r.y + 30.
    const float top =
        row == 0 ? r.y + r.height : (row == 1 ? r.y + (r.height + blockHeight) * 0.5f : r.y + blockHeight);
    // Glyphs are rasterised at the canvas's pixel size so that they stay sharp; placed in canvas units.
    Canvas* cv = canvas();
    const float scale = cv ? cv->scaleFactor() : 1.0f;
    const int rasterPx = std::max(1, static_cast<int>(std::lround(static_cast<float>(px) * scale)));
    // Turns bitmap pixels back into canvas units using the rounded size: 15 at scale 1.5
    // rasterises at 23, so k is 15 / 23. The layout stays measured at px, so line breaks do not
    // depend on the canvas scale.
    const float k = static_cast<float>(px) / static_cast<float>(rasterPx);
    for (const PlacedGlyph& g : lay.glyphs) {
        const auto li = static_cast<std::size_t>(g.line);
        if (li >= lineCount) continue;
        const float lw = lay.lineWidths[li];
        // Each line is aligned by its own width, which leaves out trailing blanks, so
        // right-aligned text ends at its last visible character.
        const float x0 = col == 0 ? r.x : (col == 1 ? r.x + (r.width - lw) * 0.5f : r.x + r.width - lw);
        const detail::AtlasGlyph& ag = detail::atlasGlyph(rasterPx, g.bold, g.codePoint);
        if (ag.size.x <= 0.0f || ag.size.y <= 0.0f) continue;
        const float gx = x0 + g.pen.x + ag.bearing.x * k, gy = top + g.pen.y + ag.bearing.y * k;
        const float w = ag.size.x * k, h = ag.size.y * k;
        const Rect uv = ag.uv;
        mesh.addQuad(UIVertex{{gx, gy - h, 0}, g.color, {uv.x, uv.y}},
                     UIVertex{{gx, gy, 0}, g.color, {uv.x, uv.y + uv.height}},
                     UIVertex{{gx + w, gy, 0}, g.color, {uv.x + uv.width, uv.y + uv.height}},
                     UIVertex{{gx + w, gy - h, 0}, g.color, {uv.x + uv.width, uv.y}});
    }
}

std::shared_ptr<render::Texture> Text::mainTexture() const { return detail::atlasTexture(); }

} // namespace eng::ui
