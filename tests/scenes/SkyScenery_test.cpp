// The sky and its lightning as the game builds them: the strikes over the sky with their frames and
// lights, the stars and clouds on the sky, the development scene of the storm pieces, and a game played
// from launch to 100 points, where the sky moves to its next theme over 0.8 s, and in god mode strikes
// lightning and flashes.
#include "scenes/SkyScenery.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "eng/input.hpp"
#include "eng/particles.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMComponentControllers.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/world/QXBackground.hpp"
#include "game/world/QXBackgroundStar.hpp"
#include "game/world/QXCloud.hpp"
#include "game/world/QXCloudSystem.hpp"
#include "game/world/ZMBackgroundEditor.hpp"
#include "game/world/ZMLightning.hpp"
#include "game/world/ZMLightningBolt.hpp"
#include "game/world/ZMLightningCloudSpawner.hpp"
#include "game/world/ZMLightningLight.hpp"
#include "scenes/SceneTable.hpp"
#include "tests/game/core/GameWorld.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

using test_player::Launch;

// Searches afresh on each call, so the tests see the strikes of the scene as it is now. A tagged
// object without a ZMLightning component is left out.
std::vector<ZMLightning*> strikes() {
    std::vector<ZMLightning*> out;
    for (eng::GameObject* go : eng::FindGameObjectsWithTag("Lightning"))
        if (auto* l = go->GetComponent<ZMLightning>()) out.push_back(l);
    return out;
}

TEST(SkyScenery, TheGameHasThreeStrikesWithTheirFramesAndLightsAndOneMenuTrigger) {
    GameWorld w;
    const auto all = strikes();
    ASSERT_EQ(all.size(), 3u);
    int triggers = 0;
    for (ZMLightning* l : all) {
        EXPECT_EQ(l->spriteFrames.size(), static_cast<std::size_t>(sky_scenery::kStrikeFrameCount));
        ASSERT_TRUE(l->flashLight);
        EXPECT_NE(l->flashLight->GetComponent<ZMLightController>(), nullptr);
        // An idle strike is hidden through its renderer, so an enabled renderer is what the later
        // tests count as a strike showing.
        EXPECT_FALSE(l->spriteRenderer()->enabled()) << "idle strikes are hidden";
        if (l->GetComponent<ZMLightningTrigger>()) ++triggers;
    }
    EXPECT_EQ(triggers, 1);
    // Each frame draws something, and the bolt grows from frame to frame until it is whole.
    int lastInk = 0;
    // Compares the first four frames by their ink, the pixels more than half opaque. Starting from
    // 0 with a strict comparison, frame 0 must draw at least one such pixel and each next frame
    // more than the one before.
    for (int i = 0; i < 4; ++i) {
        const auto& tex = *sky_scenery::StrikeFrames()[static_cast<std::size_t>(i)]->texture;
        int ink = 0;
        for (const eng::Color32& c : tex.GetPixels32())
            ink += c.a > 128 ? 1 : 0;
        EXPECT_GT(ink, lastInk) << "frame " << i;
        lastInk = ink;
    }
}

TEST(SkyScenery, TheSkyCarriesItsStarsCloudsAndRing) {
    GameWorld w;
    w.h.frame();
    auto* field = eng::FindObjectOfType<ZMBackgroundStarParticleController>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetComponent<eng::ParticleSystem>()->particleCount(), 35);
    EXPECT_EQ(eng::FindObjectsOfType<QXBackgroundStar>().size(), 7u);
    EXPECT_EQ(eng::FindObjectsOfType<QXCloud>().size(), 4u);
    auto* ring = eng::FindObjectOfType<QXCloudSystem>();
    ASSERT_NE(ring, nullptr);
    for (auto* c : eng::FindObjectsOfType<QXCloud>())
        EXPECT_NE(c->GetComponentInParent<QXBackground>(), nullptr) << "hung on the sky";
    // Held by value: a reference would follow the turning ring and always compare equal to it.
    const glm::quat before = ring->transform().localRotation;
    w.h.frames(30);
    // The dot product of two unit quaternions is the cosine of half the angle between them, so it
    // is 1 while nothing turns. A turn of one degree already gives a difference of about 4e-5, far
    // above the threshold.
    EXPECT_GT(std::abs(glm::dot(before, ring->transform().localRotation) - 1.0f), 1e-9f) << "the ring turns";
}

TEST(SkyScenery, GodModeStrikesAStrikeAndFlashesTheSky) {
    GameWorld w;
    QXGameManager* gm = QXGameManager::Instance();
    ASSERT_NE(gm, nullptr);
    // The start must come first, since it is when the manager gathers the bolts that the strike
    // below picks from.
    gm->TriggerGameStart();
    w.h.frame();
    ASSERT_EQ(gm->lightningBolts.size(), 3u) << "gathered at the start of the game";
    auto* sky = eng::FindObjectOfType<QXGameBackground>();
    ASSERT_NE(sky, nullptr);
    // Set directly to skip the run of perfect landings that earns god mode in a real game, which
    // the last test plays through.
    gm->godModeEnabled = true;
    gm->TriggerLightningStrikeEffect();
    // The effect and the event are set off by hand, one after the other, so both the bolt and the
    // sky's reaction are covered without a landing.
    QXGameManager::OnLightningStrike.raise();
    w.h.frames(4);
    int showing = 0;
    for (ZMLightning* l : strikes())
        showing += l->spriteRenderer()->enabled() ? 1 : 0;
    // Exactly one: with three bolts available, a strike must not light them all.
    EXPECT_EQ(showing, 1) << "one strike flashes";
    EXPECT_GT(sky->flashTimer, 0.0f);
    // Entry 1 of the gradient is the top and entry 0 the bottom. White raises the green channel
    // above the theme's own top colour, and 0.2 keeps a slight drift from passing as a flash.
    EXPECT_GT(sky->GradientColors()[1].g, sky->topColor.g + 0.2f) << "the top of the sky flashes white";
}

TEST(SkyScenery, TheSkyLabIsADevelopmentSceneWhosePiecesRun) {
    testing_support::Harness h;
    // Makes draws from the engine's random generator repeat from run to run, so the timed checks
    // below do not vary.
    eng::random::seed(8);
    // Comes before the list of development scenes is read and before the load by name, as both
    // need the scenes registered.
    zumi::registerScenes();
    const auto dev = zumi::developmentScenes();
    ASSERT_NE(std::find(dev.begin(), dev.end(), std::string(sky_scenery::kSkyLab)), dev.end());
    ASSERT_TRUE(eng::scene::load(sky_scenery::kSkyLab));
    h.frame();
    auto* spawner = eng::FindObjectOfType<ZMLightningCloudSpawner>();
    ASSERT_NE(spawner, nullptr);
    // The pool must still be unused after one frame, so that the pieces counted a second later are
    // known to come from the animation's start.
    EXPECT_EQ(spawner->cloudPiecePool->InUseCount(), 0);
    h.seconds(1.0f);
    EXPECT_TRUE(h.logged("RUN")) << "its animation starts it";
    EXPECT_GT(spawner->cloudPiecePool->InUseCount(), 0);

    auto* editor = eng::FindObjectOfType<ZMBackgroundEditor>();
    ASSERT_NE(editor, nullptr);
    QXBackground* sky = editor->Background();
    ASSERT_NE(sky, nullptr);
    // One second has already passed, so this looks about 2.6 s after the load, with the change
    // still running. A second later, at about 3.6 s, the colours must equal the editor's exactly,
    // not just come near.
    h.seconds(1.6f); // the editing aid's colours are on their way
    EXPECT_NE(sky->GradientColors()[0], editor->bottomColor);
    h.seconds(1.0f);
    EXPECT_EQ(sky->GradientColors()[0], editor->bottomColor);
    EXPECT_EQ(sky->GradientColors()[1], editor->topColor);

    auto* bolt = eng::FindObjectOfType<ZMLightningBolt>();
    ASSERT_NE(bolt, nullptr);
    eng::input::pressKey(eng::input::Key::H);
    // The key press is only queued up to here; the bolt reacts when a frame runs.
    h.frame();
    EXPECT_EQ(bolt->startPoint, glm::vec3(2.0f, 10.0f, 13.0f));

    auto* storm = eng::FindObjectOfType<ZMLightningLight>();
    ASSERT_NE(storm, nullptr);
    bool flashed = false;
    // Allows 540 frames, nine seconds at 60 a second, which leaves a margin over the 8 s named in
    // the message. It stops at the first frame brighter than 1, as a flash may be over a few
    // frames later.
    for (int i = 0; i < 60 * 9 && !flashed; ++i) {
        h.frame();
        flashed = storm->light()->intensity > 1.0f;
    }
    EXPECT_TRUE(flashed) << "the storm light flashes within 8 s";
}

TEST(SkyScenery, AGameToAHundredPointsMovesTheSkyToItsNextThemeOverPointEightSeconds) {
    Launch e({.data = "sky-hundred", .toMenu = true});
    e.press("Play");
    ASSERT_TRUE(test_player::PlayPlatformLesson(e));
    ASSERT_TRUE(e.until(test_player::scored, 60.0f, test_player::match)) << "the tutorial never handed over";
    auto* sky = eng::FindObjectOfType<QXGameBackground>();
    ASSERT_NE(sky, nullptr);
    ASSERT_GE(sky->colorThemes.size(), 2u);
    EXPECT_EQ(sky->themeIndex, 0);

    // Perfect landings: god mode comes, and with it lightning on every landing and a flash of the sky.
    const int before = testing_support::countLogged("QXGameManager - lightning bolt");
    ASSERT_TRUE(e.until([] { return QXGameManager::GodModeEnabled(); }, 30.0f, test_player::perfect))
        << "no god mode";
    bool struck = false, flashed = false;
    // The result is ignored on purpose: the two expectations after it tell which of strike and
    // flash was missing. Both flags latch, because the bolt and the flash need not be visible in
    // the same frame.
    e.until(
        [&] {
            for (ZMLightning* l : strikes())
                struck = struck || l->spriteRenderer()->enabled();
            flashed = flashed || sky->flashTimer > 0.0f;
            return struck && flashed;
        },
        5.0f, test_player::perfect);
    EXPECT_TRUE(struck) << "god mode strikes lightning";
    EXPECT_TRUE(flashed) << "and the sky flashes with it";
    // The count taken before god mode must not have moved: these strikes show without writing that
    // log line.
    EXPECT_EQ(testing_support::countLogged("QXGameManager - lightning bolt"), before);

    // Most of the way to 100 on perfect landings, the rest on plain ones (no flash to cut the change short).
    ASSERT_TRUE(e.until([] { return test_player::score() >= 85; }, 240.0f, test_player::perfect))
        << "score " << test_player::score();
    // The wait ends as soon as the index changes, so the 0.4 s and 0.45 s below are measured from
    // the start of the colour change.
    ASSERT_TRUE(e.until([&] { return sky->themeIndex == 1; }, 120.0f, test_player::steer))
        << "score " << test_player::score();
    // Not an equality, since a landing can add more than one point and step over 100.
    EXPECT_GE(test_player::score(), 100);
    EXPECT_FALSE(QXGameManager::GodModeEnabled());
    const ZMGameBackgroundColorTheme& from = sky->colorThemes[0];
    const ZMGameBackgroundColorTheme& to = sky->colorThemes[1];
    e.h.seconds(0.4f);
    const glm::vec4 midway = sky->GradientColors()[0];
    EXPECT_NE(midway, from.bottom);
    EXPECT_NE(midway, to.bottom);
    // Half of 0.8 s should give the mean of both colours: from 0.2 to 0.6 it would be 0.4. The
    // margin of 0.06 absorbs a frame or so of timing.
    EXPECT_NEAR(midway.r, (from.bottom.r + to.bottom.r) * 0.5f, 0.06f) << "halfway after 0.4 s";
    // Brings the total to 0.85 s, just past the end of the change, where the colours must match
    // the new theme exactly.
    e.h.seconds(0.45f);
    EXPECT_EQ(sky->GradientColors()[0], to.bottom) << "the new theme after 0.8 s";
    EXPECT_EQ(sky->GradientColors()[1], to.top);
}

} // namespace
