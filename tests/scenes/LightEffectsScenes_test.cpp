// The development scene of the light and mesh effects: it is in the table, loads, and shows its light
// flickering, its tile in random bright colours (new ones on R) and its fan mesh drawn (rebuilt on Space).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "eng/input.hpp"
#include "eng/render.hpp"
#include "render/LightFlicker.hpp"
#include "render/QXFireTrail.hpp"
#include "render/RandomVertColor.hpp"
#include "scenes/LightEffectsScenes.hpp"
#include "scenes/SceneTable.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

namespace lfx = light_effects_scenes;

// Sums the vertices of every draw in the last frame whose material has this name, so a mesh drawn
// twice counts twice and an absent material gives 0. A frame must have run since the change being
// checked.
int drawnVertices(const std::string& material) {
    int n = 0;
    for (const auto& d : eng::render::lastFrameDraws())
        if (d.material == material) n += d.vertices;
    return n;
}

TEST(LightEffectsScene, LoadsAndShowsTheFlickerTheColoursAndTheFan) {
    // Launched without loading a scene, because the test loads the development scene itself and
    // checks that this succeeds.
    test_player::Launch l({.development = true, .load = false});
    const auto dev = zumi::developmentScenes();
    EXPECT_NE(std::find(dev.begin(), dev.end(), lfx::kLightEffects), dev.end());
    ASSERT_TRUE(eng::scene::load(lfx::kLightEffects));
    l.h.frame();

    eng::GameObject* lightGo = eng::FindGameObject(lfx::kFlickerLight);
    eng::GameObject* tile = eng::FindGameObject(lfx::kColorTile);
    eng::GameObject* fanGo = eng::FindGameObject(lfx::kFireTrail);
    ASSERT_TRUE(lightGo && tile && fanGo);
    auto* light = lightGo->GetComponent<eng::render::Light>();
    auto* flicker = lightGo->GetComponent<LightFlicker>();
    ASSERT_TRUE(light && flicker);
    EXPECT_EQ(flicker->light(), light);
    // A set keeps distinct values only: a steady light would leave one entry after 60 frames and a
    // two-level blink two, both short of the eight required.
    std::set<float> intensities;
    for (int i = 0; i < 60; ++i) {
        l.h.frame();
        EXPECT_GE(light->intensity, flicker->minIntensity);
        EXPECT_LE(light->intensity, flicker->maxIntensity);
        intensities.insert(light->intensity);
    }
    EXPECT_GE(intensities.size(), 8u) << "the light flickers over a second";
    EXPECT_GT(drawnVertices("FlickerLit"), 0);

    auto* colours = tile->GetComponent<RandomVertColor>();
    ASSERT_TRUE(colours && colours->mesh);
    // A copy, not a reference, so it still holds the old colours when compared after R is pressed.
    const std::vector<eng::Color> first = colours->mesh->colors();
    ASSERT_EQ(first.size(), static_cast<std::size_t>(colours->mesh->vertexCount()));
    std::set<float> hues;
    for (const eng::Color& c : first) {
        EXPECT_FLOAT_EQ(std::max({c.r, c.g, c.b}), 1.0f);
        // Folds a colour into one number: (1, 0.5, 0) gives 5 and (0.5, 1, 0) gives 4. Different
        // colours may share a number, which can only lower the count, so ten numbers mean at least
        // ten colours.
        hues.insert(c.r * 4.0f + c.g * 2.0f + c.b);
    }
    EXPECT_GE(hues.size(), 10u);
    EXPECT_EQ(drawnVertices("RandomColorTile"), colours->mesh->vertexCount());
    eng::input::pressKey(eng::input::Key::R);
    l.h.frame();
    EXPECT_NE(colours->mesh->colors(), first) << "R gives the tile new colours";

    auto* fan = fanGo->GetComponent<QXFireTrail>();
    ASSERT_TRUE(fan && fan->mesh);
    // One vertex more than there are points, and three indices per point: six points give 7
    // vertices and 18 indices.
    EXPECT_EQ(fan->mesh->vertexCount(), fan->pointCount + 1);
    EXPECT_EQ(fan->mesh->triangles().size(), static_cast<std::size_t>(3 * fan->pointCount));
    EXPECT_EQ(drawnVertices("FireTrailFan"), fan->pointCount + 1);
    fan->pointCount = 6;
    eng::input::pressKey(eng::input::Key::Space);
    // Two frames here, where R had one: this check also reads the last frame's draws, not just the
    // mesh, so the rebuilt fan must have been drawn as well.
    l.h.frame();
    l.h.frame();
    EXPECT_EQ(fan->mesh->vertexCount(), 7) << "Space builds the fan again";
    EXPECT_EQ(drawnVertices("FireTrailFan"), 7);
}

} // namespace
