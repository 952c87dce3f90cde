// A set of colour brushes made from textures that the scene gives: the component that owns the set
// calls Setup once, then draws brushes at random. Depends on: BRVBrush, BRVDebug, eng random/render.
#pragma once

#include <memory>
#include <vector>

#include "eng/render.hpp"
#include "render/BRVBrush.hpp"

class BRVBrushSet {
  public:
    std::vector<std::shared_ptr<eng::render::Texture>> brushTextures; // set in the scene
    std::vector<std::unique_ptr<BRVColorBrush>> brushes;

    // A brush per texture, in order; the texture list is then dropped, so a second call adds nothing.
    void Setup();
    int Count() const { return static_cast<int>(brushes.size()); }
    // A brush drawn uniformly from all of them; null (and a log line) when the set has none.
    BRVColorBrush* RandomBrush();
};
