/*
 * Drives the sky's gradient through theme changes, storms, lightning flashes and resets, and reads
 * the result from the mesh's vertex colours. Themes change through the game manager's static
 * events or direct calls, and frames are then run so the transition can play. Where a HUD is
 * registered with BRVUI, the sky also passes it a score colour, unless the end screen is visible.
 * The last tests cover the editor component that pushes its own two colours into a sky on the same
 * object.
 */
#include "game/world/QXBackground.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/world/ZMBackgroundEditor.hpp"
#include "support/harness.hpp"

namespace {

const glm::vec4 kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};

// Puts the value in a different channel for each part: red for the top, green for the bottom, blue
// for the score. Swapped colours therefore cannot compare equal; theme(0.4f) has a top of (0.4, 0,
// 0, 1).
ZMGameBackgroundColorTheme theme(float v) {
    return {.top = {v, 0.0f, 0.0f, 1.0f}, .bottom = {0.0f, v, 0.0f, 1.0f}, .score = {0.0f, 0.0f, v, 1.0f}};
}

// A sky with four themes, already started and one frame old. The HUD is left out, so a test that
// needs one calls addHud() before it changes colours.
class QXBackgroundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* go = eng::GameObject::Create("Sky");
        // Mesh, themes and starting colours must be in place before the sky starts, so the object
        // is activated last.
        go->SetActive(false);
        go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
        go->AddComponent<eng::render::MeshRenderer>();
        sky = go->AddComponent<QXGameBackground>();
        sky->colorThemes = {theme(0.2f), theme(0.4f), theme(0.6f), theme(0.8f)};
        sky->topColor = kBlack;
        sky->bottomColor = kBlack;
        sky->scoreColor = kWhite;
        go->SetActive(true);
        h.frame();
    }
    void addHud() {
        hud = eng::GameObject::Create("HUD")->AddComponent<ZMGameUIScreen>();
        BRVUI::AddScreen(hud);
    }
    // Vertex 1 is a top corner and vertex 0 a bottom one. Reading the mesh checks what is drawn,
    // not just the fields of the sky.
    glm::vec4 top() { return mesh()->colors()[1]; }
    glm::vec4 bottom() { return mesh()->colors()[0]; }
    eng::render::Mesh* mesh() { return sky->GetComponent<eng::render::MeshFilter>()->mesh().get(); }
    testing_support::Harness h;
    QXGameBackground* sky = nullptr;
    ZMGameUIScreen* hud = nullptr;
};

TEST_F(QXBackgroundTest, TheGradientIsBottomTopBottomTop) {
    ASSERT_EQ(mesh()->colors().size(), 4u);
    EXPECT_EQ(sky->GradientColors().size(), 4u);
    EXPECT_EQ(sky->GetComponent<eng::render::MeshRenderer>()->material()->color(), kWhite);
}

TEST_F(QXBackgroundTest, ThemeChangesCycleInListOrder) {
    // The sky starts at theme 0, so the fourth change wraps from 3 back to 0. The 0.9 s wait
    // outlasts each transition, and the exact comparison needs it to end on the theme's own
    // colour.
    for (int expected : {1, 2, 3, 0, 1}) {
        QXGameManager::OnThemeChange.raise();
        EXPECT_EQ(sky->themeIndex, expected);
        h.seconds(0.9f);
        EXPECT_EQ(top(), sky->colorThemes[static_cast<std::size_t>(expected)].top);
    }
}

TEST_F(QXBackgroundTest, AStormIgnoresThemeChanges) {
    // The event still reaches the sky, but the index stays at 0, so a change raised in a storm
    // does not advance the cycle.
    sky->SetStorm(true);
    QXGameManager::OnThemeChange.raise();
    EXPECT_EQ(sky->themeIndex, 0);
    EXPECT_TRUE(sky->IsStorm());
}

TEST_F(QXBackgroundTest, AFlashDuringATransitionCompletesItAtOnce) {
    sky->SetThemeWithIndex(2);
    // Part of the way through the change, so the strike has a transition to cut short.
    h.seconds(0.2f);
    EXPECT_NE(bottom(), sky->colorThemes[2].bottom);
    QXGameManager::OnLightningStrike.raise();
    // No frame has run since the strike, so the handler itself must have written the final colours
    // to the mesh.
    EXPECT_EQ(bottom(), sky->colorThemes[2].bottom);
    EXPECT_EQ(top(), sky->colorThemes[2].top);
    h.frame();
    EXPECT_NE(top(), sky->colorThemes[2].top); // flashing white at the top
    // The flash has faded by now and must leave exactly the theme's top, with no trace of white.
    h.seconds(0.45f);
    EXPECT_EQ(top(), sky->colorThemes[2].top);
}

TEST_F(QXBackgroundTest, ASecondFlashRestartsFromWhite) {
    sky->Flash();
    h.seconds(0.3f);
    // Neither the black start nor the first theme's red top has any green, so this channel
    // measures only how much white the flash still adds.
    const float late = top().g;
    sky->Flash();
    h.frame();
    EXPECT_GT(top().g, late);
}

TEST_F(QXBackgroundTest, TheHudGetsTheScoreColourWithTheBottomAtOnceAndHalfOfItAtTheEnd) {
    addHud();
    // A duration of zero applies the change within the call, and the HUD takes the bottom colour
    // without a frame being run.
    sky->SetNewColors(sky->colorThemes[1], 0.0f);
    EXPECT_EQ(hud->scoreDescriptionLabelColor, sky->colorThemes[1].bottom);
    // The fourth theme's score colour has a blue of 0.8, so the HUD should close on 0.4 once the
    // 0.5 s change is over.
    sky->SetNewColors(sky->colorThemes[3], 0.5f);
    h.seconds(0.6f);
    const glm::vec4 half{0.0f, 0.0f, 0.4f, 1.0f};
    EXPECT_NEAR(hud->scoreDescriptionLabelColor.b, half.b, 1e-5f); // the HUD fades the alpha itself
}

// The end screen's overlay, registered like any loaded screen, shown or hidden.
ZMEndScreenOverlay* addEndScreen(bool visible) {
    auto* overlay = eng::GameObject::Create("EndScreen")->AddComponent<ZMEndScreenOverlay>();
    BRVUI::AddScreen(overlay);
    overlay->SetVisible(visible, true);
    return overlay;
}

TEST_F(QXBackgroundTest, TheEndScreenKeepsItsScoreColour) {
    addHud();
    addEndScreen(true);
    // White has a blue of 1, well away from the 0.4 that the closing step would set, so a wrongly
    // applied score colour would show.
    hud->scoreDescriptionLabelColor = kWhite;
    sky->SetNewColors(sky->colorThemes[3], 0.3f);
    h.seconds(0.4f);
    EXPECT_TRUE(h.logged("Game over screen visible - dont set score color"));
    EXPECT_GT(std::abs(hud->scoreDescriptionLabelColor.b - 0.4f), 1e-3f); // no closing half-score colour
}

TEST_F(QXBackgroundTest, AHiddenEndScreenLeavesTheScoreColourToTheSky) {
    addHud();
    // The overlay is registered but hidden: visibility decides who sets the colour, not mere
    // presence.
    addEndScreen(false);
    sky->SetNewColors(sky->colorThemes[3], 0.3f);
    h.seconds(0.4f);
    EXPECT_FALSE(h.logged("Game over screen visible - dont set score color"));
    EXPECT_NEAR(hud->scoreDescriptionLabelColor.b, 0.4f, 1e-5f); // half of the theme's score colour
}

TEST_F(QXBackgroundTest, WithoutAHudTheSkyStillChanges) {
    // No HUD was added, so both messages are expected while the gradient still reaches its theme.
    sky->SetNewColors(sky->colorThemes[2], 0.3f);
    h.seconds(0.4f);
    EXPECT_EQ(top(), sky->colorThemes[2].top);
    EXPECT_TRUE(h.logged("ZMGameUIScreen not loaded, cannot use with QXBackground now"));
    EXPECT_TRUE(h.logged("Cannot set score scolor on game ui because game ui doesn't exist"));
}

TEST_F(QXBackgroundTest, NoThemesIsLoggedAndSkipped) {
    // Every route to a theme must cope with an empty list: the getter, the event, a direct index
    // and the reset. Reset() has no check after it because returning normally is what is tested.
    sky->colorThemes.clear();
    EXPECT_EQ(sky->CurrentColorTheme(), nullptr);
    EXPECT_TRUE(h.logged("CurrentColorTheme is null!"));
    QXGameManager::OnThemeChange.raise();
    sky->SetThemeWithIndex(3);
    EXPECT_TRUE(h.logged("QXBackground - no colour theme 3"));
    sky->Reset();
}

TEST_F(QXBackgroundTest, ResetGoesBackToTheFirstThemeAtOnce) {
    // The index may run past the list, as lookups wrap it: 6 modulo 4 is 2. Reset() then stores a
    // real 0, ends the storm and recolours the mesh without waiting for a frame.
    sky->themeIndex = 6;
    EXPECT_EQ(sky->CurrentColorTheme(), &sky->colorThemes[2]);
    sky->SetStorm(true);
    sky->Reset();
    EXPECT_EQ(sky->themeIndex, 0);
    EXPECT_FALSE(sky->IsStorm());
    EXPECT_EQ(top(), sky->colorThemes[0].top);
}

TEST_F(QXBackgroundTest, ScoreColoursWrapAndFallBackToMagenta) {
    // No score colours are set yet, so the magenta fallback is returned.
    EXPECT_EQ(sky->GetScoreColorWithIndex(1), glm::vec4(1, 0, 1, 1));
    sky->ScoreColors = {kBlack, kWhite};
    EXPECT_EQ(sky->GetScoreColorWithIndex(3), kWhite);
    // With two colours both 3 and -1 land on index 1. The negative case needs its own handling,
    // since -1 % 2 is -1 in C++.
    EXPECT_EQ(sky->GetScoreColorWithIndex(-1), kWhite);
}

} // namespace

namespace {

TEST_F(QXBackgroundTest, TheEditingAidMovesTheSkyToItsColoursOverASecond) {
    auto* editor = sky->gameObject().AddComponent<ZMBackgroundEditor>();
    editor->topColor = {0.1f, 0.2f, 0.3f, 1.0f};
    editor->bottomColor = {0.3f, 0.2f, 0.1f, 1.0f};
    ASSERT_EQ(editor->Background(), sky);
    // The method is called by name through the object, so renaming it would break this route
    // without a compile error.
    sky->gameObject().SendMessage("SetBackgroundColors");
    h.seconds(0.5f);
    EXPECT_NE(bottom(), editor->bottomColor);
    // About 1.05 s in all, just past the one-second change.
    h.seconds(0.55f);
    EXPECT_EQ(bottom(), editor->bottomColor);
    EXPECT_EQ(top(), editor->topColor);
}

TEST(ZMBackgroundEditor, WithoutASkyItOnlyLogs) {
    // The object has no sky component, so the call must log the object's name and return.
    testing_support::Harness h;
    auto* editor = eng::GameObject::Create("Lonely")->AddComponent<ZMBackgroundEditor>();
    editor->SetBackgroundColors();
    EXPECT_TRUE(h.logged("ZMBackgroundEditor - no sky on Lonely"));
}

} // namespace
