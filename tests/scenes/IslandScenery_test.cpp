// The island's scenery in the whole game, headless from launch: the turbo lever answers a tap on it
// while the menu camera faces it and no modal is up, turbo follows once the handle arrives, and a game
// played in turbo runs at double speed and keeps its best score under the turbo key; the windmill's sails
// follow the island's spin and the islanders hop about their spots.
#include <gtest/gtest.h>

#include <cmath>

#include "eng/input.hpp"
#include "eng/render.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/BRVPanableRotator.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/ImageSequence.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/world/ZMFlyingShapes.hpp"
#include "game/world/ZMIslander.hpp"
#include "game/world/ZMSea.hpp"
#include "game/world/ZMTurboSwitch.hpp"
#include "game/world/ZMWindmill.hpp"
#include "render/GameShaders.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

struct Counts {
    int on = 0, off = 0;
    eng::Subscription a, b;
    Counts() {
        a = eng::subscribe(ZMTurboManager::OnTurboModeActivated, [this] { ++on; });
        b = eng::subscribe(ZMTurboManager::OnTurboModeDeactivated, [this] { ++off; });
    }
};

// Whether the lever's handle stands turned by `angle` degrees about its x axis.
bool handleAt(const ZMTurboSwitch& lever, float angle) {
    const glm::quat want = eng::eulerToQuat({angle, 0.0f, 0.0f});
    return std::abs(glm::dot(lever.switchHandle->localRotation, want)) > 0.99999f;
}

struct Island : test_player::Launch {
    ZMTurboSwitch* lever = nullptr;
    Island() : test_player::Launch({.data = "island", .perTest = true, .toMenu = true}) {
        lever = eng::FindObjectOfType<ZMTurboSwitch>();
    }
    // The lever's place on the screen, pixels.
    glm::vec2 leverPixel() const {
        const eng::GameObject* box = eng::FindWithTag("TurboSwitch");
        const glm::vec3 p = box->transform().TransformPoint({0.0f, 0.5f, 0.0f});
        const glm::vec3 s = eng::render::Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    void tap(glm::vec2 down, glm::vec2 up) {
        eng::input::touchDown(3, down);
        h.frames(2);
        eng::input::touchMove(3, up);
        h.frame();
        eng::input::touchUp(3, up);
        h.frames(2);
    }
    void tapLever() { tap(leverPixel(), leverPixel()); }
};

TEST(IslandTurboLever, ATapSwingsTheHandleAndTurboFollowsWhenItArrives) {
    Island g;
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    ASSERT_NE(g.lever, nullptr);
    ASSERT_TRUE(g.lever->IsSwitchVisible()) << "the menu camera faces the lever at rest";
    const glm::vec2 px = g.leverPixel();
    ASSERT_TRUE(g.lever->ScreenPositionInBounds(px));
    Counts c;
    g.tapLever();
    EXPECT_TRUE(g.lever->isSwitchEnabled);
    EXPECT_TRUE(g.lever->isAnimating);
    EXPECT_FALSE(ZMTurboManager::TurboMode) << "the flag waits for the handle";
    g.h.seconds(1.3f);
    EXPECT_TRUE(ZMTurboManager::TurboMode);
    EXPECT_EQ(c.on, 1);
    EXPECT_TRUE(handleAt(*g.lever, ZMTurboSwitch::handleOnAngle));
    auto* menu = BRVUI::GetScreen<ZMMainMenuScreen>();
    ASSERT_TRUE(menu && menu->turboImageSequence);
    EXPECT_TRUE(menu->turboImageSequence->GetComponent<ImageSequence>()->isPlaying);
    auto* sea = eng::FindObjectOfType<ZMSea>();
    ASSERT_TRUE(sea && sea->seaMaterial);
    EXPECT_FLOAT_EQ(sea->seaMaterial->GetFloat("_WaveHeight"), 4.5f);

    g.tapLever();
    g.h.seconds(0.8f);
    EXPECT_FALSE(ZMTurboManager::TurboMode);
    EXPECT_EQ(c.off, 1);
    EXPECT_FALSE(menu->turboImageSequence->GetComponent<ImageSequence>()->isPlaying);
    EXPECT_FLOAT_EQ(sea->seaMaterial->GetFloat("_WaveHeight"), 2.5f);
}

TEST(IslandTurboLever, TwoTapsWithinTheSwingLeaveTurboOffWithOneDeactivation) {
    Island g;
    Counts c;
    g.tapLever();
    g.h.seconds(0.5f);
    g.tapLever();
    g.h.seconds(2.0f);
    EXPECT_FALSE(ZMTurboManager::TurboMode);
    EXPECT_EQ(c.on, 0);
    EXPECT_EQ(c.off, 1);
    EXPECT_TRUE(handleAt(*g.lever, ZMTurboSwitch::handleOffAngle));
}

TEST(IslandTurboLever, ATouchEndingOffTheLeverOnlyShowsAndHidesTheGlow) {
    Island g;
    // The finger slides away: the island stays put (a drag would turn it, and the lever with it away).
    if (auto* r = g.lever->camSpin->gameObject().GetComponent<BRVPanableRotator>()) r->setEnabled(false);
    eng::GameObject* glow = g.lever->switchActiveHighlight.get();
    ASSERT_FALSE(glow->activeSelf());
    eng::input::touchDown(3, g.leverPixel());
    g.h.frames(3);
    EXPECT_TRUE(g.lever->touchDown);
    EXPECT_TRUE(glow->activeSelf());
    const glm::vec2 away{40.0f, 40.0f};
    eng::input::touchMove(3, away);
    g.h.frame();
    eng::input::touchUp(3, away);
    g.h.frames(2);
    EXPECT_FALSE(g.lever->touchDown);
    EXPECT_FALSE(g.lever->isSwitchEnabled);
    g.h.seconds(0.5f);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(glow->transform().localScale, ZMTurboSwitch::kGlowSmall);
}

// The lever answers only within 65 degrees of 180 (exclusive) and with no modal up.
TEST(IslandTurboLever, ItIgnoresTouchesWhenTheCameraLooksAwayOrAModalIsUp) {
    Island g;
    eng::Transform* spin = g.lever->camSpin.get();
    ASSERT_NE(spin, nullptr);
    const glm::vec2 px = g.leverPixel();
    struct Case {
        float yaw;
        bool visible;
    };
    for (const Case& k : {Case{180.0f, true}, Case{116.0f, true}, Case{115.0f, false}, Case{245.0f, false},
                          Case{244.0f, true}, Case{0.0f, false}}) {
        spin->setLocalEulerAngles({0.0f, k.yaw, 0.0f});
        EXPECT_EQ(g.lever->IsSwitchVisible(), k.visible) << k.yaw;
    }
    spin->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (auto* r = spin->gameObject().GetComponent<BRVPanableRotator>()) r->setEnabled(false);
    eng::input::touchDown(3, px);
    g.h.frames(2);
    eng::input::touchUp(3, px);
    g.h.frames(2);
    EXPECT_FALSE(g.lever->touchDown);
    EXPECT_FALSE(g.lever->isSwitchEnabled) << "turned away";

    spin->setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    ++BRVModal::modalDisplayCount;
    EXPECT_FALSE(g.lever->IsSwitchVisible());
    eng::input::touchDown(3, px);
    g.h.frames(2);
    eng::input::touchUp(3, px);
    g.h.frames(2);
    EXPECT_FALSE(g.lever->isSwitchEnabled) << "a modal is up";
    --BRVModal::modalDisplayCount;
}

// A player pulls the lever from the menu, plays a game to its end: double speed, and the best score
// is kept under the turbo key while the ordinary one stays untouched.
TEST(IslandTurboLever, AGameInTurboRunsAtDoubleSpeedAndStoresTheTurboHighScore) {
    Island g;
    ZMTutorial::Enabled(false);
    const float normalSpeed = QXGameManager::GameSpeed();
    g.tapLever();
    g.h.seconds(1.3f);
    ASSERT_TRUE(ZMTurboManager::TurboMode);
    g.press("Play");
    g.press("FernhubAdButton"); // the start advert of a returning player's game
    ASSERT_TRUE(g.until(ZMGameStateManager::IsGame, 5.0f));
    ASSERT_TRUE(g.until(test_player::scored, 60.0f, test_player::match));
    EXPECT_FLOAT_EQ(QXGameManager::GameSpeed(), normalSpeed * 2.0f);
    ASSERT_TRUE(g.until([] { return test_player::score() >= 2; }, 30.0f, test_player::match));
    ASSERT_TRUE(g.until([] { return test_player::shown(BRVUI::GetScreen<ZMEndScreenOverlay>()); }, 60.0f,
                        test_player::miss));
    const int final = test_player::score();
    EXPECT_GE(final, 2);
    EXPECT_EQ(BRVBasicData::GetInt(ZUMI::Stat::HighScoreTurbo, 0), final);
    EXPECT_EQ(ZMStats::HighScore(), final) << "read as the turbo one while turbo is on";
    EXPECT_EQ(BRVBasicData::GetInt(ZUMI::Stat::HighScore, 0), 0) << "the ordinary best is untouched";
    const std::string stored = g.storedPrefs();
    EXPECT_NE(stored.find(ZUMI::Stat::HighScoreTurbo), std::string::npos) << stored;
}

TEST(IslandScenery, TheWindmillsSailsTurnWithTheIslandsSpin) {
    Island g;
    auto* mill = eng::FindObjectOfType<ZMWindmill>();
    ASSERT_TRUE(mill && mill->target);
    eng::Transform* spin = mill->target.get();
    if (auto* r = spin->gameObject().GetComponent<BRVPanableRotator>()) r->setEnabled(false);
    g.h.frames(2);
    const float before = mill->transform().localEulerAngles().z;
    g.h.frames(5);
    EXPECT_NEAR(mill->transform().localEulerAngles().z, before, 1e-3f) << "a still spin, still sails";
    const float yaw = spin->localEulerAngles().y;
    spin->setLocalEulerAngles({0.0f, yaw + 20.0f, 0.0f});
    g.h.frame();
    EXPECT_NEAR(mill->rotation.z, 20.0f, 1e-3f);
}

TEST(IslandScenery, TheSeasWavesRunOnItsShaderAndItsStreaksSlideInTheMenu) {
    Island g;
    auto* sea = eng::FindObjectOfType<ZMSea>();
    ASSERT_TRUE(sea && sea->seaMaterial);
    eng::render::Material& m = *sea->seaMaterial;
    EXPECT_EQ(m.shader().name, game_shaders::kSea);
    ASSERT_TRUE(m.mainTexture());
    EXPECT_EQ(m.mainTexture()->wrapMode, eng::render::TextureWrapMode::Repeat);
    EXPECT_FLOAT_EQ(m.GetFloat("_WaveSpeed"), 30.0f);
    const float time = m.GetFloat("_WaveTime");
    const glm::vec2 offset = m.mainTextureOffset();
    g.h.seconds(1.0f);
    EXPECT_NEAR(m.GetFloat("_WaveTime") - time, 0.05f, 0.005f) << "a twentieth of the sea time";
    EXPECT_NE(m.mainTextureOffset(), offset) << "the streaks slide";
}

// The ring of shapes hovers over the island turning a degree a frame, and flies up and away over 3 s
// when the menu is left for a game; back in the menu it rests again.
TEST(IslandScenery, TheRingOfShapesTurnsOverTheIslandAndFliesUpWhenAGameStarts) {
    Island g;
    auto* flying = eng::FindObjectOfType<ZMFlyingShapes>();
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->transform().childCount(), 8);
    EXPECT_FLOAT_EQ(flying->transform().localPosition.y, flying->activeY);
    const glm::quat before = flying->transform().localRotation;
    g.h.frames(10);
    const glm::quat turned = flying->transform().localRotation * glm::inverse(before);
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 10.0f, 0.05f);
    flying->FlyUp(); // as the menu manager does when the menu is left for a game
    g.h.seconds(3.1f);
    EXPECT_FLOAT_EQ(flying->transform().localPosition.y, flying->inactiveY);
    EXPECT_NEAR(flying->transform().localScale.x, 0.5f, 1e-3f);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_FLOAT_EQ(flying->transform().localPosition.y, flying->activeY) << "back at rest in the menu";
    EXPECT_EQ(flying->transform().localScale, glm::vec3(1.0f));
}

TEST(IslandScenery, IslandersHopWithinAUnitOfTheirSpots) {
    Island g;
    auto islanders = eng::FindObjectsOfType<ZMIslander>();
    ASSERT_EQ(islanders.size(), 3u);
    bool hopped = false;
    for (int i = 0; i < 60 * 12; ++i) {
        g.h.frame();
        for (ZMIslander* k : islanders) {
            const glm::vec3 p = k->transform().position();
            const glm::vec2 d{p.x - k->startPosition.x, p.z - k->startPosition.z};
            ASSERT_LE(glm::length(d), k->moveRadius + 1e-4f);
            ASSERT_LE(p.y - k->startPosition.y, k->jumpHeight + 1e-4f);
            hopped = hopped || p.y > k->startPosition.y + 0.5f;
        }
    }
    EXPECT_TRUE(hopped);
}

} // namespace
