/*
 * Checks a lightning strike: a sprite flip-book that fades, an optional light that flashes with
 * it, and a trigger that turns turbo mode in the menu into a strike. The fixture builds a bolt
 * with six frames; the tests start a strike through Flash or a turbo event, step time with the
 * harness and read the renderer's enabled flag, its alpha and the light.
 */
#include "game/world/ZMLightning.hpp"

#include <gtest/gtest.h>

#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMTurboManager.hpp"
#include "support/harness.hpp"

namespace {

class ZMLightningTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* go = eng::GameObject::Create("Lightning");
        // Stays inactive until the tag, the renderer and the six frames are in place, so the bolt
        // becomes active fully set up.
        go->SetActive(false);
        go->tag = "Lightning";
        renderer = go->AddComponent<eng::render::SpriteRenderer>();
        bolt = go->AddComponent<ZMLightning>();
        auto tex = std::make_shared<eng::render::Texture>(4, 4);
        for (int i = 0; i < 6; ++i)
            bolt->spriteFrames.push_back(eng::render::Sprite::Create(tex));
        go->SetActive(true);
        h.frame();
    }
    void withLight() {
        light = eng::GameObject::Create("Flash")->AddComponent<eng::render::Light>();
        bolt->flashLight = eng::Ref<eng::render::Light>(light);
    }
    testing_support::Harness h;
    eng::render::SpriteRenderer* renderer = nullptr;
    ZMLightning* bolt = nullptr;
    eng::render::Light* light = nullptr;
};

TEST_F(ZMLightningTest, StartsHiddenAndClear) {
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FLOAT_EQ(renderer->color.a, 0.0f);
    EXPECT_EQ(bolt->currentSpriteFrameIndex, -1);
}

TEST_F(ZMLightningTest, SixFramesAfterABlankThenAFade) {
    bolt->Flash(1.0f); // no light: the flip-book alone
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FLOAT_EQ(renderer->color.a, 1.0f);
    h.seconds(0.04f);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(bolt->currentSpriteFrameIndex, 0);
    h.seconds(0.18f); // 0.22 s: the last frame (5) shows from 0.18 s (waits end on whole frames)
    EXPECT_EQ(bolt->currentSpriteFrameIndex, 5);
    EXPECT_EQ(renderer->sprite, bolt->spriteFrames[5]);
    h.seconds(0.4f);
    EXPECT_FALSE(bolt->spriteAnimation);
    // 0.62 s into the one-second strike the flip-book is over and the fade is about halfway.
    EXPECT_LT(renderer->color.a, 0.7f);
    EXPECT_GT(renderer->color.a, 0.3f);
    h.seconds(0.4f);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.0f);
}

TEST_F(ZMLightningTest, TheLightFlashesOverAThirdOfTheDuration) {
    withLight();
    light->intensity = 0.0f;
    bolt->Flash(1.0f);
    h.seconds(0.15f);
    // A third of the second is 0.33 s, and 0.15 s is 45 % of that; the tolerance of 0.06 takes in
    // both 0.45 and 0.55.
    EXPECT_NEAR(light->intensity, 0.5f, 0.06f);
    h.seconds(0.2f);
    EXPECT_FLOAT_EQ(light->intensity, 0.0f);
}

TEST_F(ZMLightningTest, ARestartClearsTheStrike) {
    withLight();
    bolt->Flash(1.0f);
    h.seconds(0.1f);
    BRVGameEventManager::TriggerGameRestart();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FLOAT_EQ(renderer->color.a, 0.0f);
    // Right after the restart a trace of 0.01 is left on the light; it takes one more frame to
    // reach zero.
    EXPECT_FLOAT_EQ(light->intensity, 0.01f);
    h.frame();
    EXPECT_FLOAT_EQ(light->intensity, 0.0f);
    // Longer than the rest of the strike, so a flip-book still running would have shown the
    // renderer again.
    h.seconds(1.0f);
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(ZMLightningTest, TurboOutsideTheMenuStrikesNothing) {
    bolt->gameObject().AddComponent<ZMLightningTrigger>();
    ZMGameStateManager::currentGameState = ZMGameState::Game;
    ZMTurboManager::TriggerTurboModeActivated();
    h.seconds(2.0f);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FLOAT_EQ(renderer->color.a, 0.0f);
    // The activation above set this static flag, so the test puts it back itself.
    ZMTurboManager::TurboMode = false;
}

TEST_F(ZMLightningTest, TurboInTheMenuStrikesHalfASecondLaterAndStopsWhenOff) {
    bolt->gameObject().AddComponent<ZMLightningTrigger>();
    ZMGameStateManager::currentGameState = ZMGameState::Menu;
    ZMTurboManager::TriggerTurboModeActivated();
    // The two waits, 0.45 s and then 0.1 s, sit on either side of the half second before the
    // strike.
    h.seconds(0.45f);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.0f);
    h.seconds(0.1f);
    EXPECT_FLOAT_EQ(renderer->color.a, 1.0f);
    ZMTurboManager::TriggerTurboModeDeactivated();
    h.seconds(13.0f);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.0f);
}

} // namespace
