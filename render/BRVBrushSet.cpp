/*
 * Builds colour brushes from a list of textures and hands out one at random. Missing textures are
 * skipped, so a brush's index can differ from its texture's.
 */
#include "render/BRVBrushSet.hpp"

#include "eng/random.hpp"
#include "framework/BRVDebug.hpp"

void BRVBrushSet::Setup() {
    for (const auto& texture : brushTextures) {
        if (!texture) {
            BRVDebug::Log("BRVBrushSet - a brush texture is missing, skipped");
            continue;
        }
        brushes.push_back(std::make_unique<BRVColorBrush>(texture.get()));
    }
    brushTextures.clear();
    brushTextures.shrink_to_fit();
}

BRVColorBrush* BRVBrushSet::RandomBrush() {
    if (brushes.empty()) {
        BRVDebug::Log("BRVBrushSet - no brushes to choose from");
        return nullptr;
    }
    // The set keeps ownership; the pointer is valid only while the set holds that brush.
    return brushes[static_cast<std::size_t>(eng::random::range(0, Count()))].get();
}
