// The big score's flight to its game-over place and its reset to the game.
#include <gtest/gtest.h>

#include "support/harness.hpp"
#include "tests/game/screens/endscreen_helpers.hpp"

using namespace endtest;

TEST(ZMGameScoreUI, FliesToItsGameOverPlaceAndFadesOut) {
    testing_support::Harness h;
    Hud hud = makeHud();
    hud.screen->Show(true); // its big score wakes with the shown screen
    hud.bigText->color = eng::Color(0.5f, 0.2f, 0.1f, 1.0f);
    hud.bigScore->TransitionToGameOver(0.5f, eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    h.seconds(0.25f);
    EXPECT_NEAR(hud.bigScore->transform().localPosition.y, 650.0f, 12.0f);
    EXPECT_NEAR(hud.bigText->color.a, 1.0f - 0.6f, 0.05f);
    EXPECT_NEAR(hud.bigText->material->GetFloat(eng::render::propertyToID("_Offset")), 0.85f - 0.25f * 0.5f,
                0.02f);
    h.seconds(0.3f);
    EXPECT_EQ(hud.bigScore->transform().localPosition, glm::vec3(0.0f, 800.0f, 0.0f));
    EXPECT_FLOAT_EQ(hud.bigText->color.a, 0.0f);
    EXPECT_FLOAT_EQ(hud.bigText->color.r, 0.5f);
    EXPECT_FLOAT_EQ(hud.bigText->material->GetFloat(eng::render::propertyToID("_Offset")), 0.6f);
    hud.bigScore->ResetToGame();
    EXPECT_EQ(hud.bigScore->transform().localPosition, glm::vec3(0.0f, 500.0f, 0.0f));
    EXPECT_FLOAT_EQ(hud.bigText->material->GetFloat(eng::render::propertyToID("_Offset")), 0.85f);
}

TEST(ZMGameScoreUI, ACurvePastOneOvershootsAndIsTransparentFromOneOverOnePointTwo) {
    testing_support::Harness h;
    Hud hud = makeHud();
    hud.screen->Show(true); // its big score wakes with the shown screen
    eng::AnimationCurve up = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    hud.bigScore->TransitionToGameOver(1.0f, up);
    h.seconds(0.5f); // curve at about 1: past the place, fully transparent
    EXPECT_GT(hud.bigScore->transform().localPosition.y, 790.0f);
    EXPECT_FLOAT_EQ(hud.bigText->color.a, 0.0f);
}
