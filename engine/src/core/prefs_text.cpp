// Text helpers of the preference store: UTF-8 checks, the hex form of raw bytes, log-safe quoting.
#include "core/prefs_internal.hpp"

namespace eng::prefs::detail {

namespace {
// The length of the UTF-8 sequence starting at s[i], or 0 when it is not a well-formed one (overlong
// forms, surrogates and code points past U+10FFFF are not).
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    // Bytes are compared as unsigned, since a plain char may be signed and would make 0x80 and
    // above negative.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    // Only the second byte's range depends on the lead byte. E0 80 80 is refused because 80 is
    // below A0 (overlong), and ED A0 80 because A0 is above 9F (a surrogate).
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else
        return 0;
    // Must come before the continuation bytes are read, or a sequence cut off at the end would be
    // read past the view.
    if (i + n > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}
const char* kHex = "0123456789abcdef";
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = sequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string printable(std::string_view s) {
    constexpr std::size_t kLimit = 120;
    std::string out = "'";
    std::size_t i = 0;
    while (i < s.size() && i < kLimit) {
        const auto c = static_cast<unsigned char>(s[i]);
        // 0 marks a byte that starts no valid sequence: it is escaped alone, and decoding tries
        // again at the next byte.
        const std::size_t n = sequenceLength(s, i);
        // Whole sequences are copied, so the cut never splits a character: a four-byte one
        // starting at byte 119 is kept and ends at 123. The limit counts input bytes, not the
        // longer escaped output.
        if (n > 1) {
            out.append(s.substr(i, n));
            i += n;
            continue;
        }
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\' || c == '\'') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (n == 0 || c < 0x20 || c == 0x7F) {
            // A stray byte 0xFF comes out as \xff: 255 >> 4 and 255 & 15 are both 15, the digit f.
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else
            out += static_cast<char>(c);
        ++i;
    }
    out += '\'';
    if (i < s.size()) out += "... (" + std::to_string(s.size()) + " bytes)";
    return out;
}

std::string toHex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

// Accepts both letter cases, and an empty input gives an empty result. After false, `out` may hold
// the bytes decoded before the bad digit, so it must not be used.
bool fromHex(std::string_view hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    out.clear();
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // "4a" becomes 4 * 16 + 10 = 74, the letter J.
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

} // namespace eng::prefs::detail
