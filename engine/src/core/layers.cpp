// Layer names.
#include <array>

#include "eng/core.hpp"
#include "eng/log.hpp"

namespace eng {

namespace {
// Keeps a table of 32 layer names that starts with the built-in ones and can be renamed during a
// run, until resetLayerNames restores it. An empty string marks a layer without a name.
std::array<std::string, 32> builtinNames() {
    std::array<std::string, 32> a;
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "Ignore Raycast";
    a[4] = "Water";
    a[5] = "UI";
    return a;
}
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n = builtinNames();
    return n;
}
} // namespace

// A new run starts with the built-in layer names only.
void resetLayerNames() { names() = builtinNames(); }

// Case matters, and with duplicate names the lowest layer wins. Unnamed layers are skipped, so an
// empty name gives -1.
int layerFromName(std::string_view name) {
    for (std::size_t i = 0; i < names().size(); ++i)
        if (!names()[i].empty() && names()[i] == name) return static_cast<int>(i);
    return -1;
}

std::string layerName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return names()[static_cast<std::size_t>(layer)];
}

void setLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        log::error("There is no layer " + std::to_string(layer) + " to name '" + name + "'");
        return;
    }
    names()[static_cast<std::size_t>(layer)] = std::move(name);
}

} // namespace eng
