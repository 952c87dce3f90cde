// The development scene of the value grids: it loads, its emitters attach themselves, and both grids
// draw heat as several bands of colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "eng/render.hpp"
#include "render/TriGrid.hpp"
#include "render/TriGridAffector.hpp"
#include "render/TriGridSpriteRenderer.hpp"
#include "scenes/SceneTable.hpp"
#include "scenes/ValueGridScenes.hpp"
#include "tests/scenes/test_player.hpp"

TEST(ValueGridScene, LoadsRunsAndDrawsBands) {
    test_player::Launch l({.load = false});
    const auto dev = zumi::developmentScenes();
    EXPECT_NE(std::find(dev.begin(), dev.end(), value_grid_scenes::kValueGrid), dev.end());
    ASSERT_TRUE(eng::scene::load(value_grid_scenes::kValueGrid));
    l.h.seconds(3.0f);
    auto* grid = eng::FindObjectOfType<TriGrid32>();
    auto* tiles = eng::FindObjectOfType<TriGridSpriteRenderer>();
    ASSERT_TRUE(grid && tiles);
    ASSERT_EQ(grid->affectors.size(), 1u);
    ASSERT_EQ(tiles->affectors.size(), 1u);
    EXPECT_GT(static_cast<TriGridEmitter*>(grid->affectors[0].get())->activePointCount, 40);

    // The mesh: several bands, contours rather than one blob.
    auto mesh = grid->gameObject().GetComponent<eng::render::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    std::set<int> bands;
    for (int b : grid->colorIndices)
        bands.insert(b);
    EXPECT_GE(bands.size(), 4u);
    std::set<std::uint32_t> colours;
    for (const eng::Color32& c : mesh->colors32())
        colours.insert(c.r << 16 | c.g << 8 | c.b);
    EXPECT_GE(colours.size(), 3u);
    bool drawn = false;
    for (const auto& d : eng::render::lastFrameDraws())
        drawn = drawn || (d.material == value_grid_scenes::kBandsMaterial && d.vertices > 0);
    EXPECT_TRUE(drawn);

    // The tiles: shown in more than one colour.
    std::set<float> greens;
    for (auto& t : tiles->activeTriGridSprites)
        if (t && t->Enabled()) greens.insert(t->spriteRenderer()->color.g);
    EXPECT_GE(greens.size(), 2u);
}
