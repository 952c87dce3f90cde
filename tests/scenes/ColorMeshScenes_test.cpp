// The development scene of the animated colour meshes: it loads, its slabs boil in lava colours that
// change from step to step, the masked hole stays clear, the fade from black ends, the state switch
// follows the game state, and the slabs are drawn with their material.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "eng/render.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/ZMComponentControllers.hpp"
#include "render/ColorMesh.hpp"
#include "scenes/ColorMeshScenes.hpp"
#include "scenes/SceneTable.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

eng::GameObject* object(const char* name) {
    eng::GameObject* go = eng::FindGameObject(name);
    EXPECT_NE(go, nullptr) << name;
    return go;
}

TEST(ColorMeshScene, LoadsAndItsSlabsBoil) {
    test_player::Launch l({.load = false});
    const auto dev = zumi::developmentScenes();
    EXPECT_NE(std::find(dev.begin(), dev.end(), color_mesh_scenes::kColorMesh), dev.end());
    ASSERT_TRUE(eng::scene::load(color_mesh_scenes::kColorMesh));
    l.h.seconds(2.5f);
    eng::GameObject* lava32 = object("LavaColor32");
    eng::GameObject* lava = object("LavaColor");
    eng::GameObject* tangent = object("LavaTangent");
    ASSERT_TRUE(lava32 && lava && tangent);
    auto* c32 = lava32->GetComponent<Color32Mesh>();
    auto* cm = lava->GetComponent<ColorMesh>();
    auto* ct = tangent->GetComponent<ColorTangentMesh>();
    ASSERT_TRUE(c32 && cm && ct);

    // Many lava colours over the byte slab, and they move on at the next step.
    auto mesh32 = lava32->GetComponent<eng::render::MeshFilter>()->sharedMesh();
    std::set<int> greens;
    for (const eng::Color32& c : mesh32->colors32()) {
        EXPECT_GE(c.r, 191);
        greens.insert(c.g);
    }
    EXPECT_GE(greens.size(), 5u);
    const auto before = mesh32->colors32();
    l.h.seconds(0.1f);
    EXPECT_NE(mesh32->colors32(), before);
    EXPECT_EQ(ct->tangents.size(),
              static_cast<std::size_t>(
                  tangent->GetComponent<eng::render::MeshFilter>()->sharedMesh()->vertexCount()));

    // The hole in the float slab stays clear; the fade from black is over and the rest is lava.
    EXPECT_TRUE(cm->HasMask());
    EXPECT_EQ(cm->fadeDuration, -1.0f);
    int clear = 0, lit = 0;
    const float r2 = color_mesh_scenes::kHoleRadius * color_mesh_scenes::kHoleRadius;
    for (std::size_t i = 0; i < cm->verts.size(); i += 3) {
        const glm::vec3 p = cm->verts[i];
        if (p.x * p.x + p.z * p.z < r2) {
            EXPECT_EQ(cm->colors[i], eng::Color(0.0f));
            ++clear;
        } else {
            EXPECT_GE(cm->colors[i].r, 0.74f);
            ++lit;
        }
    }
    EXPECT_GT(clear, 0);
    EXPECT_GT(lit, clear);

    // The switched slab is on exactly while the menu's state is active.
    eng::GameObject* switched = object("SwitchedLava");
    ASSERT_TRUE(switched);
    EXPECT_EQ(switched->GetComponent<Color32Mesh>()->enabled(),
              ZMGameStateManager::IsActiveState(ZMGameState::Menu));
    ASSERT_NE(switched->GetComponent<ZMColor32MeshController>(), nullptr);

    int drawn = 0;
    for (const auto& d : eng::render::lastFrameDraws())
        if (d.material == color_mesh_scenes::kLavaMaterial && d.vertices > 0) ++drawn;
    EXPECT_GE(drawn, 1);
}

TEST(ColorMeshScene, TheFloatSlabFadesInFromBlack) {
    test_player::Launch l({.load = false});
    ASSERT_TRUE(eng::scene::load(color_mesh_scenes::kColorMesh));
    l.h.frames(2);
    auto* cm = object("LavaColor")->GetComponent<ColorMesh>();
    ASSERT_NE(cm, nullptr);
    auto brightest = [&] {
        float m = 0.0f;
        for (const eng::Color& c : cm->colors)
            m = std::max(m, c.r);
        return m;
    };
    EXPECT_LT(brightest(), 0.1f);
    l.h.seconds(1.0f);
    EXPECT_GT(brightest(), 0.3f);
    EXPECT_LT(brightest(), 0.7f);
    l.h.seconds(1.2f);
    EXPECT_GT(brightest(), 0.9f);
}

} // namespace
