/*
 * Supplies the palette and maps match types to it. Colours given as 0-255 channels are built
 * through a shared helper on first use, each in a static slot of its own function, so the returned
 * references stay valid for the rest of the program.
 */
#include "game/core/ZMColor.hpp"

#include <optional>

#include "framework/BRVColor.hpp"

namespace {
// The slot must outlive the returned reference, so pass a static one. The channels count only on
// the first call; later calls return what is stored.
const glm::vec4& cached(std::optional<glm::vec4>& slot, int r, int g, int b) {
    if (!slot) slot = BRVColor::RGB(r, g, b);
    return *slot;
}
} // namespace

const glm::vec4& ZMColor::Orange() {
    static std::optional<glm::vec4> c;
    return cached(c, 255, 133, 34);
}
const glm::vec4& ZMColor::Yellow() {
    static std::optional<glm::vec4> c;
    return cached(c, 240, 253, 69);
}
const glm::vec4& ZMColor::Blue() {
    static std::optional<glm::vec4> c;
    return cached(c, 30, 149, 246);
}
const glm::vec4& ZMColor::Red() {
    static std::optional<glm::vec4> c;
    return cached(c, 252, 33, 111);
}
const glm::vec4& ZMColor::Green() {
    static std::optional<glm::vec4> c;
    return cached(c, 41, 189, 121);
}
const glm::vec4& ZMColor::ClearWhite() {
    static const glm::vec4 c{1.0f, 1.0f, 1.0f, 0.0f};
    return c;
}
const glm::vec4& ZMColor::SkyLight() {
    static std::optional<glm::vec4> c;
    return cached(c, 71, 26, 94);
}

glm::vec4 displayColorOf(QXMatchType type) {
    // Switching on the integer lets values outside the listed types, such as 7 or -1, reach the
    // default and show up as magenta.
    switch (static_cast<int>(type)) {
    case 0:
        return ZMColor::Yellow();
    case 1:
        return ZMColor::Red();
    case 2:
        return ZMColor::Blue();
    case 3:
        return ZMColor::Green();
    case 4:
        return ZMColor::Orange();
    default:
        return {1.0f, 0.0f, 1.0f, 1.0f};
    }
}
