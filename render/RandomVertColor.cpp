#include "render/RandomVertColor.hpp"

#include <algorithm>
#include <vector>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/random.hpp"
#include "framework/BRVColor.hpp"

void RandomVertColor::Awake() {
    MeshController::Awake();
    RandomiseColors();
}

void RandomVertColor::Update() {
    if (eng::app::isDevelopment() && eng::input::getKeyDown(eng::input::Key::R)) RandomiseColors();
}

void RandomVertColor::RandomiseColors() {
    if (!mesh) return; // MeshController has said there is no mesh filter
    // The mesh keeps its colours either as floats or as bytes; its colour array is whichever it has.
    const std::size_t count = std::max(mesh->colors().size(), mesh->colors32().size());
    std::vector<eng::Color> colors(count);
    for (eng::Color& c : colors)
        c = BRVColor::ColorFromHSV(eng::random::range(0.0f, 360.0f), 1.0f, 1.0f, 1.0f);
    mesh->setColors(std::move(colors));
}
