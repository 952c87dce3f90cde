// The world's side of the game manager's resets: the sky's theme (at once, or over its colour change),
// the mask manager, and a scene without a sky.
#include "game/world/ZMGameWorldResets.hpp"

#include <gtest/gtest.h>

#include "eng/render.hpp"
#include "game/world/QXBackground.hpp"
#include "game/world/ZMMaskManager.hpp"
#include "support/harness.hpp"

namespace {
// The value v goes into a different channel for top, bottom and score, so a mix-up of the three
// colours, or of two themes, cannot compare equal.
ZMGameBackgroundColorTheme theme(float v) {
    return {.top = {v, 0.0f, 0.0f, 1.0f}, .bottom = {0.0f, v, 0.0f, 1.0f}, .score = {0.0f, 0.0f, v, 1.0f}};
}

QXGameBackground* makeSky() {
    auto* go = eng::GameObject::Create("Sky");
    // The object stays inactive until mesh, renderer and themes are in place, so the sky finds
    // them all when it is activated.
    go->SetActive(false);
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
    go->AddComponent<eng::render::MeshRenderer>();
    auto* sky = go->AddComponent<QXGameBackground>();
    sky->colorThemes = {theme(0.2f), theme(0.4f), theme(0.6f)};
    go->SetActive(true);
    return sky;
}
// Reads the colour of vertex 1, which the tests take for a top corner of the quad; another vertex
// order in makeQuadMesh would break the comparisons.
glm::vec4 drawnTop(QXGameBackground* sky) {
    return sky->GetComponent<eng::render::MeshFilter>()->mesh()->colors()[1];
}
} // namespace

TEST(ZMGameWorldResets, TheSkyGoesBackToThemeZeroAtOnceOrOverItsColourChange) {
    testing_support::Harness h;
    QXGameBackground* sky = makeSky();
    auto* resets = eng::GameObject::Create("World")->AddComponent<ZMGameWorldResets>();
    h.frame();
    sky->themeIndex = 2;
    sky->isStorm = true;
    resets->ResetBackgroundTheme();
    EXPECT_EQ(sky->themeIndex, 0);
    EXPECT_FALSE(sky->IsStorm());
    h.frame();
    EXPECT_EQ(drawnTop(sky), sky->colorThemes[0].top) << "at once";

    // Puts theme 2 on show with a zero duration, so the next change has a different colour to
    // start from. That change must still run after 0.4 s and be over after 0.9 s.
    sky->SetNewColors(sky->colorThemes[2], 0.0f);
    h.frame();
    resets->SetBackgroundThemeWithIndex(0);
    h.seconds(0.4f);
    EXPECT_NE(drawnTop(sky), sky->colorThemes[0].top) << "still changing";
    h.seconds(0.5f);
    EXPECT_EQ(drawnTop(sky), sky->colorThemes[0].top);
}

TEST(ZMGameWorldResets, WithoutASkyTheThemeStaysAndTheMaskManagerStillResets) {
    testing_support::Harness h;
    auto* resets = eng::GameObject::Create("World")->AddComponent<ZMGameWorldResets>();
    ZMMaskManager::SummonCount = 4;
    resets->ResetMaskManager();
    EXPECT_EQ(ZMMaskManager::SummonCount, 0);
    resets->ResetBackgroundTheme();
    EXPECT_TRUE(h.logged("ZMGameWorldResets: no in-game sky in the scene; its theme stays"));
    resets->RemoveCoins();
    resets->ResetGodRocks();
    resets->ResetMaskCarrier();
    // A count of one shows that the three resets above add no message of their own.
    EXPECT_EQ(testing_support::countLogged("no in-game sky"), 1);
}
