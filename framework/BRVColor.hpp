// Colour construction, blending and conversion. Float colours are (r, g, b, a) in 0..1 (glm::vec4);
// byte colours are glm::u8vec4. Depends on: glm.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

using BRVColor32 = glm::u8vec4;

class BRVColor {
  public:
    // Per channel a + (b - a) t, each clamped to 0..1 (t itself is not clamped).
    static glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t);
    // c with each given channel replaced.
    static glm::vec4 Set(glm::vec4 c, std::optional<float> r = std::nullopt,
                         std::optional<float> g = std::nullopt, std::optional<float> b = std::nullopt,
                         std::optional<float> a = std::nullopt);
    // By index % 4: red, blue, yellow, cyan; magenta for a negative remainder.
    static glm::vec4 ColorWithIndex(int index);
    // (r/255, g/255, b/255, 1) from the numbers under "r", "g", "b"; a missing or non-number channel is
    // logged and reads 0.
    static glm::vec4 ColorWithRGBDictionary(const std::map<std::string, std::any>& dict);
    static glm::vec4 RGB(int r, int g, int b);
    static glm::vec4 RGB(float r, float g, float b);
    static glm::vec4 ColorRGB(float r, float g, float b) { return RGB(r, g, b); }
    static glm::vec4 RGB(float r, float g, float b, float a);
    // "FF8000" (or "FF8000FF" with alpha): two upper-case hex digits per byte.
    static std::string ToHex(const BRVColor32& c, bool includeAlpha);
    // Byte colours from groups of four bytes; a length that is not a multiple of 4 is logged and the
    // last partial group dropped.
    static std::vector<BRVColor32> Color32Array(const std::vector<std::uint8_t>& bytes);
    // Element-wise byte interpolation over the shorter array, progress clamped to 0..1.
    static std::vector<BRVColor32> Color32ArrayLerp(const std::vector<BRVColor32>& a,
                                                    const std::vector<BRVColor32>& b, float progress);
    static void Color32ArrayLerp(const std::vector<BRVColor32>& a, const std::vector<BRVColor32>& b,
                                 float progress, std::vector<BRVColor32>& result);
    // Hue in degrees (not wrapped), saturation and value 0..1.
    static glm::vec4 ColorFromHSV(float h, float s, float v, float a);
    // h in degrees (-1 for a grey), s and v 0..1.
    static void ColorToHSV(const glm::vec4& c, float& h, float& s, float& v);
    // The foreground over the background by their alphas.
    static BRVColor32 Blend(const BRVColor32& background, const BRVColor32& foreground);

    // Byte and float forms: a byte is its float times 255, rounded; a float is its byte / 255.
    static BRVColor32 ToColor32(const glm::vec4& c);
    static glm::vec4 ToColor(const BRVColor32& c);
    // Byte interpolation as the engine does it (truncating).
    static BRVColor32 Lerp32(const BRVColor32& a, const BRVColor32& b, float t);
};
