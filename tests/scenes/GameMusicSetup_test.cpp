// The game scene's music: one in-game music with both tracks, the lava rumble as background music, and
// the god-mode question answered by the game manager.
#include "scenes/GameMusicSetup.hpp"

#include <gtest/gtest.h>

#include "eng/audio.hpp"
#include "eng/scene.hpp"
#include "eng/trace.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/GameMusicTracks.hpp"
#include "framework/QXGameManagerHub.hpp"
#include "framework/ZMBackgroundMusic.hpp"
#include "framework/ZMGameMusic.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace {

// Gives null for an empty reference, so the tests can assert on the result before they use it.
eng::AudioSource* sourceOf(const eng::Ref<BRVAudioSource>& r) {
    return r ? r->GetComponent<eng::AudioSource>() : nullptr;
}

// Loads the scene on the null audio device, checks how both tracks are wired, then drives the game
// state and reads which sources play.
TEST(GameMusicSetup, TheGameSceneCarriesTheMusicThatPlaysInTheGameState) {
    testing_support::Harness h;
    eng::audio::init(eng::audio::DeviceKind::Null);
    // The scenes are registered before the load, which asks for one by name.
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(game_scene::kName));
    h.frame();
    auto* music = eng::FindObjectOfType<ZMGameMusic>();
    ASSERT_NE(music, nullptr);
    eng::AudioSource* main = sourceOf(music->mainBackgroundMusic);
    eng::AudioSource* god = sourceOf(music->godModeMusic);
    // Stops the test here if either source is absent, since the checks below dereference both.
    ASSERT_TRUE(main && god);
    EXPECT_EQ(main->clip->name, "MainTheme");
    EXPECT_EQ(god->clip->name, "GodTheme");
    EXPECT_TRUE(main->loop && god->loop);
    EXPECT_EQ(main->group, eng::AudioGroup::Music);
    // Compares function addresses, so a wrapper that gives the same answer would still fail.
    EXPECT_EQ(QXGameManagerHub::GodModeEnabledQuery, &QXGameManager::GodModeEnabled);
    auto* ambience = eng::FindObjectOfType<ZMBackgroundMusic>();
    ASSERT_NE(ambience, nullptr);

    // Starting from the menu shows the main track silent first, so its playing afterwards comes
    // from the switch to play.
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_FALSE(main->isPlaying());
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_TRUE(main->isPlaying());
    EXPECT_FALSE(god->isPlaying());
    EXPECT_TRUE(ambience->GetComponent<eng::AudioSource>()->isPlaying());
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_FALSE(main->isPlaying());
    eng::audio::shutdown();
}

// The game manager's mask and god-mode events are the ones the music hears, and its god-mode answer is
// the one the music asks.
TEST(GameMusicSetup, TheMusicHearsTheGameManagersMaskAndGodModeEvents) {
    testing_support::Harness h;
    eng::audio::init(eng::audio::DeviceKind::Null);
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(game_scene::kName));
    h.frame();
    auto* music = eng::FindObjectOfType<ZMGameMusic>();
    auto* gm = eng::FindObjectOfType<QXGameManager>();
    ASSERT_TRUE(music && gm);
    eng::AudioSource* main = sourceOf(music->mainBackgroundMusic);
    eng::AudioSource* god = sourceOf(music->godModeMusic);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    // The mask checks need a playing track: without it, the silence after the collect event would
    // prove nothing.
    ASSERT_TRUE(main->isPlaying());

    // The events are raised directly, with no mask collected in the world: the first silences the
    // main track, the second brings it back.
    QXGameManager::OnMaskCollect.raise();
    EXPECT_FALSE(main->isPlaying());
    QXGameManager::OnMaskComplete.raise();
    EXPECT_TRUE(main->isPlaying());

    // The flag is set by hand beside the event, because the resume after the pause below depends
    // on the manager's answer and not on a second event.
    gm->godModeEnabled = true;
    QXGameManager::OnGodModeEnabled.raise();
    EXPECT_TRUE(god->isPlaying());
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_FALSE(god->isPlaying());
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    EXPECT_TRUE(god->isPlaying()) << "the manager says god mode is still on";
    gm->godModeEnabled = false;
    QXGameManager::OnGodModeDisabled.raise();
    EXPECT_FALSE(god->isPlaying());
    EXPECT_TRUE(main->isPlaying());
    eng::audio::shutdown();
}

// Audio is not started here, as only the number and identity of the objects are checked.
TEST(GameMusicSetup, AReloadOfTheGameSceneKeepsOneGameMusic) {
    testing_support::Harness h;
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(game_scene::kName));
    h.frame();
    ZMGameMusic* first = eng::FindObjectOfType<ZMGameMusic>();
    ASSERT_TRUE(eng::scene::load(game_scene::kName));
    // The frames run before the count, leaving time for a duplicate from the second load to go.
    h.frames(2);
    EXPECT_EQ(eng::FindObjectsOfType<ZMGameMusic>().size(), 1u);
    // The count alone would also pass if the new object had replaced the old one; the pointer
    // shows that the first survives.
    EXPECT_EQ(eng::FindObjectOfType<ZMGameMusic>(), first);
    EXPECT_EQ(eng::FindObjectsOfType<ZMBackgroundMusic>().size(), 1u);
}

} // namespace
