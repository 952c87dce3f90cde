/*
 * Drives the two music components through the game's static events and checks what sounds on a
 * null audio device. Each fixture sets up audio, trace and the Menu state; a test then changes the
 * state or raises god-mode, pause, mask or settings events and looks at the sources. State and
 * settings are static and outlast a fixture, so SetUp puts them back. Starts and stops are counted
 * from the trace through musicLines, which sees what came after the last clear.
 */
#include "framework/ZMGameMusic.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/audio.hpp"
#include "eng/trace.hpp"
#include "framework/BRVAudioSource.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/GameMusicTracks.hpp"
#include "framework/QXGameManagerHub.hpp"
#include "framework/ZMBackgroundMusic.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSettings.hpp"
#include "support/harness.hpp"

namespace {

// Answer given by the god-mode query that SetUp installs. The lambda reads it at call time, so
// writing here changes the answer at once.
bool godOn = false;

// Moves the game-state machine as the game core's SetGameState does.
void setState(ZMGameState s) {
    if (s == ZMGameStateManager::currentGameState) return;
    // Both fields are written before the event goes out, so a handler that reads the manager finds
    // the new state with the old one beside it. A repeated state returned above and raises
    // nothing.
    ZMGameStateManager::previousGameState = ZMGameStateManager::currentGameState;
    ZMGameStateManager::currentGameState = s;
    ZMGameStateManager::OnGameStateChange.raise(s);
}

// The text of the "music" trace lines since the last clear.
std::vector<std::string> musicLines() {
    std::vector<std::string> out;
    // " music " has 7 characters, so at + 7 is where the text begins: a line ending in " music god
    // stop" gives "god stop".
    for (const std::string& l : eng::trace::lines())
        if (const auto at = l.find(" music "); at != std::string::npos) out.push_back(l.substr(at + 7));
    return out;
}

class ZMGameMusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::audio::init(eng::audio::DeviceKind::Null);
        eng::trace::keepInMemory(true);
        godOn = false;
        QXGameManagerHub::GodModeEnabledQuery = [] { return godOn; };
        ZMSettings::BackgroundMusic(true);
        setState(ZMGameState::Menu);
        auto* root = eng::GameObject::Create("GameMusic");
        // The root stays inactive until the tracks exist and both references are filled in, so
        // activation finds the component complete.
        root->SetActive(false);
        main = track("MainMusic", root, GameMusicTracks::Track::Main, 1.0f);
        god = track("GodModeMusic", root, GameMusicTracks::Track::God, 0.0f);
        music = root->AddComponent<ZMGameMusic>();
        music->mainBackgroundMusic = eng::Ref<BRVAudioSource>(main);
        music->godModeMusic = eng::Ref<BRVAudioSource>(god);
        root->SetActive(true);
        eng::trace::clear();
    }
    void TearDown() override {
        eng::trace::keepInMemory(false);
        eng::audio::shutdown();
    }
    // Configures the source before wrapping it. With playOnAwake off the track is silent until
    // ZMGameMusic starts it; the god track begins at volume 0, from which its fade rises.
    BRVAudioSource* track(const char* name, eng::GameObject* parent, GameMusicTracks::Track t, float volume) {
        auto* go = eng::GameObject::Create(name, &parent->transform());
        auto* a = go->AddComponent<eng::AudioSource>();
        a->playOnAwake = false;
        a->loop = true;
        a->volume = volume;
        a->clip = GameMusicTracks::Clip(t);
        return go->AddComponent<BRVAudioSource>();
    }
    void enterGame() {
        setState(ZMGameState::Game);
        // Drops the line written when the main track starts, so tests count from their own first
        // event.
        eng::trace::clear();
    }
    void startGod() {
        // The flag changes before the event, so a handler that asks the query gets the new answer.
        godOn = true;
        QXGameManagerHub::OnGodModeEnabled.raise();
    }
    void stopGod() {
        godOn = false;
        QXGameManagerHub::OnGodModeDisabled.raise();
    }
    // With frames of 0.05 s, half a second is about 10 frames, and a fade of 1 s moves the volume
    // by 0.05 a frame.
    testing_support::Harness h{{.frameSeconds = 0.05f}};
    BRVAudioSource* main = nullptr;
    BRVAudioSource* god = nullptr;
    ZMGameMusic* music = nullptr;
};

TEST_F(ZMGameMusicTest, SetUpLogsAndWaitsForTheNextEvent) {
    // Still found after SetUp cleared the trace, so this message is kept apart from the trace
    // lines.
    EXPECT_TRUE(h.logged("Game Music Setup"));
    EXPECT_FALSE(main->IsPlaying());
    std::vector<std::string> unset;
    music->UnsetReferences(unset);
    EXPECT_TRUE(unset.empty());
}

TEST_F(ZMGameMusicTest, PlaysOnlyInTheGameState) {
    struct Step {
        ZMGameState state;
        bool plays;
    };
    // Game stands before Menu, CoinRush, MoonReached and Loading, so these four must stop a
    // playing track. Neighbouring states differ throughout, since setState would ignore a repeat.
    const Step steps[] = {
        {ZMGameState::Game, true},      {ZMGameState::Menu, false},    {ZMGameState::Game, true},
        {ZMGameState::CoinRush, false}, {ZMGameState::Game, true},     {ZMGameState::MoonReached, false},
        {ZMGameState::Game, true},      {ZMGameState::Loading, false}, {ZMGameState::EndScreen, false}};
    for (const Step& s : steps) {
        setState(s.state);
        h.seconds(0.5f);
        EXPECT_EQ(main->IsPlaying(), s.plays) << toString(s.state);
        EXPECT_FALSE(god->IsPlaying()) << toString(s.state);
    }
}

TEST_F(ZMGameMusicTest, EachStartAndStopIsOneTraceLine) {
    // Not enterGame, which would clear the line looked for here. The track has not played yet,
    // hence position 0.000.
    setState(ZMGameState::Game);
    h.seconds(1.0f);
    setState(ZMGameState::Menu);
    EXPECT_EQ(musicLines(), (std::vector<std::string>{"play main at 0.000", "stop"}));
}

TEST_F(ZMGameMusicTest, TheMusicSettingSilencesAtOnceAndBringsItBack) {
    enterGame();
    ASSERT_TRUE(main->IsPlaying());
    startGod();
    ASSERT_TRUE(god->IsPlaying());
    // No frame runs before the checks, so the music must react inside the setter call.
    ZMSettings::BackgroundMusic(false);
    EXPECT_FALSE(main->IsPlaying());
    EXPECT_FALSE(god->IsPlaying());
    ZMSettings::BackgroundMusic(true);
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_TRUE(god->IsPlaying());
}

TEST_F(ZMGameMusicTest, WithTheSettingOffNothingEverSounds) {
    ZMSettings::BackgroundMusic(false);
    eng::trace::clear();
    setState(ZMGameState::Game);
    startGod();
    BRVGameEventManager::TriggerGamePaused();
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    QXGameManagerHub::OnMaskComplete.raise();
    h.seconds(1.0f);
    EXPECT_FALSE(main->IsPlaying());
    EXPECT_FALSE(god->IsPlaying());
    EXPECT_TRUE(musicLines().empty());
}

TEST_F(ZMGameMusicTest, GodModeStartsAtTheMainTracksPositionAndFadesIn) {
    enterGame();
    h.seconds(1.5f);
    const float at = main->Time();
    ASSERT_GT(at, 1.0f);
    startGod();
    EXPECT_NEAR(god->Time(), at, 1e-3f);
    EXPECT_TRUE(god->IsPlaying());
    EXPECT_FLOAT_EQ(god->Volume(), 0.0f);
    h.seconds(0.5f);
    // Ten frames of 0.05 give about 0.5, and 0.06 leaves room for one frame more or less. The next
    // 0.6 s end at 1.1 s, past the fade.
    EXPECT_NEAR(god->Volume(), 0.5f, 0.06f);
    h.seconds(0.6f);
    EXPECT_FLOAT_EQ(god->Volume(), 1.0f);
    // Both loops run on one clock: after a few turns they are still in step.
    h.seconds(9.0f);
    EXPECT_NEAR(god->Time(), main->Time(), 1e-3f);
    const auto lines = musicLines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a prefix test; the
    // digits after 1.5 stay open. One line in total means that neither the fade's end nor a loop
    // turn is traced.
    EXPECT_EQ(lines[0].rfind("god fade in over 1.00 s at 1.5", 0), 0u) << lines[0];
}

TEST_F(ZMGameMusicTest, GodModeEndStopsItsTrackAtOnce) {
    enterGame();
    startGod();
    h.seconds(2.0f);
    stopGod();
    EXPECT_FALSE(god->IsPlaying());
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_EQ(musicLines().back(), "god stop");
}

TEST_F(ZMGameMusicTest, ASecondGodModeStartFadesFromTheCurrentVolume) {
    enterGame();
    startGod();
    h.seconds(0.5f);
    stopGod();
    // Stopping leaves the volume where the fade had got to, about 0.5, and the next fade starts
    // from it. The range rules out a reset to 0 or a jump to 1.
    const float left = god->Volume();
    ASSERT_GT(left, 0.3f);
    ASSERT_LT(left, 0.7f);
    startGod();
    EXPECT_FLOAT_EQ(god->Volume(), left);
    h.seconds(1.1f);
    stopGod();
    startGod(); // from 1 to 1: held at 1
    h.seconds(0.3f);
    EXPECT_FLOAT_EQ(god->Volume(), 1.0f);
}

TEST_F(ZMGameMusicTest, APauseDuringGodModePausesBothAndTheCountdownEndPlaysBoth) {
    enterGame();
    startGod();
    // Outlasts the 1 s fade. The three trace lines expected below are the fade in, the pause and
    // the play.
    h.seconds(1.2f);
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_FALSE(main->IsPlaying());
    EXPECT_FALSE(god->IsPlaying());
    EXPECT_TRUE(h.logged("Pause God Music"));
    const float at = main->Time();
    h.seconds(2.0f);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_TRUE(god->IsPlaying());
    EXPECT_TRUE(h.logged("Play God Music"));
    EXPECT_NEAR(main->Time(), at, 1e-3f);
    EXPECT_NEAR(god->Time(), main->Time(), 1e-3f);
    const auto lines = musicLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].rfind("pause main+god", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("play main+god", 0), 0u) << lines[2];
}

TEST_F(ZMGameMusicTest, ARestartEndsThePauseForTheMusicToo) {
    enterGame();
    startGod();
    BRVGameEventManager::TriggerGamePaused();
    ASSERT_FALSE(main->IsPlaying());
    BRVGameEventManager::TriggerGameRestart();
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_TRUE(god->IsPlaying());
}

TEST_F(ZMGameMusicTest, TheCountdownEndOutsideTheActiveStatePlaysNothing) {
    enterGame();
    BRVGameEventManager::TriggerGamePaused();
    // The state changes during the pause, so the countdown's end must check the state and not just
    // resume what was playing.
    setState(ZMGameState::Menu);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    EXPECT_FALSE(main->IsPlaying());
}

TEST_F(ZMGameMusicTest, NothingBringsTheMusicBackBetweenAMasksCollectionAndItsCompletion) {
    enterGame();
    // Collecting a mask clears soundCanPlay, which holds back the main track. The countdown's end
    // and a re-entry into Game must both respect the flag; completion sets it and starts main
    // without a further state change.
    QXGameManagerHub::OnMaskCollect.raise();
    EXPECT_FALSE(main->IsPlaying());
    EXPECT_FALSE(music->soundCanPlay);
    BRVGameEventManager::TriggerGamePaused();
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    EXPECT_FALSE(main->IsPlaying());
    setState(ZMGameState::Menu);
    setState(ZMGameState::Game);
    EXPECT_FALSE(main->IsPlaying());
    startGod(); // the god-mode track still fades in
    EXPECT_TRUE(god->IsPlaying());
    QXGameManagerHub::OnMaskComplete.raise();
    EXPECT_TRUE(music->soundCanPlay);
    EXPECT_TRUE(main->IsPlaying());
}

TEST_F(ZMGameMusicTest, OnceDestroyedItHearsNothing) {
    eng::Destroy(&music->gameObject());
    // Runs a frame after Destroy and before the events; a handler still subscribed by then could
    // leave a music line.
    h.frame();
    setState(ZMGameState::Game);
    ZMSettings::BackgroundMusic(false);
    ZMSettings::BackgroundMusic(true);
    startGod();
    EXPECT_TRUE(musicLines().empty());
}

TEST_F(ZMGameMusicTest, UnsetTracksAreNamedAndSkipped) {
    music->godModeMusic = {};
    std::vector<std::string> out;
    music->UnsetReferences(out);
    EXPECT_EQ(out, (std::vector<std::string>{"ZMGameMusic::godModeMusic is unset"}));
    enterGame();
    startGod();
    EXPECT_TRUE(main->IsPlaying());
}

// ----- ZMBackgroundMusic ----------------------------------------------------------------------

class ZMBackgroundMusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::audio::init(eng::audio::DeviceKind::Null);
        eng::trace::keepInMemory(true);
        ZMSettings::BackgroundMusic(true);
        setState(ZMGameState::Menu);
    }
    void TearDown() override {
        eng::trace::keepInMemory(false);
        eng::audio::shutdown();
    }
    // An object whose source would play at once, given the background music.
    eng::AudioSource* make() {
        auto* go = eng::GameObject::Create("Ambience");
        auto* a = go->AddComponent<eng::AudioSource>();
        a->loop = true;
        a->clip = GameMusicTracks::Clip(GameMusicTracks::Track::LavaAmbience);
        a->playOnAwake = true;
        // Added after the source is configured, because the component takes over the source beside
        // it and switches its playOnAwake off.
        go->AddComponent<ZMBackgroundMusic>();
        return a;
    }
    testing_support::Harness h{{.frameSeconds = 0.05f}};
};

TEST_F(ZMBackgroundMusicTest, ItAppliesTheStateAtOnceAndFollowsIt) {
    eng::AudioSource* a = make();
    EXPECT_FALSE(a->playOnAwake);
    EXPECT_FALSE(a->isPlaying()) << "the Menu state stops it at once";
    setState(ZMGameState::Game);
    EXPECT_TRUE(a->isPlaying());
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_TRUE(a->isPaused());
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    EXPECT_TRUE(a->isPlaying());
    ZMSettings::BackgroundMusic(false);
    EXPECT_FALSE(a->isPlaying());
    ZMSettings::BackgroundMusic(true);
    EXPECT_TRUE(a->isPlaying());
    setState(ZMGameState::EndScreen);
    EXPECT_FALSE(a->isPlaying());
    // Six lines for the six changes from Game onwards: the silence in Menu at creation leaves no
    // "stop" line.
    EXPECT_EQ(musicLines(),
              (std::vector<std::string>{"background play Ambience", "background pause Ambience",
                                        "background play Ambience", "background stop Ambience",
                                        "background play Ambience", "background stop Ambience"}));
}

TEST_F(ZMBackgroundMusicTest, ARestartEndsItsPauseToo) {
    setState(ZMGameState::Game);
    eng::AudioSource* a = make();
    BRVGameEventManager::TriggerGamePaused();
    ASSERT_TRUE(a->isPaused());
    BRVGameEventManager::TriggerGameRestart();
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(ZMBackgroundMusicTest, InTheGameStateItStartsWhenCreated) {
    // The state is set before the object exists, so no event reaches the component; it has to read
    // the current state itself.
    setState(ZMGameState::Game);
    EXPECT_TRUE(make()->isPlaying());
}

TEST_F(ZMBackgroundMusicTest, WithoutASourceItDoesNothing) {
    auto* go = eng::GameObject::Create("Bare");
    auto* m = go->AddComponent<ZMBackgroundMusic>();
    eng::trace::clear();
    setState(ZMGameState::Game);
    BRVGameEventManager::TriggerGamePaused();
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    // AudioActive answers for the state and the setting, not for the presence of a source.
    EXPECT_TRUE(m->AudioActive());
    EXPECT_TRUE(musicLines().empty());
}

TEST_F(ZMBackgroundMusicTest, TheControllerDoesNothingWithTheSourceBesideIt) {
    setState(ZMGameState::Game);
    auto* go = eng::GameObject::Create("Controller");
    auto* a = go->AddComponent<eng::AudioSource>();
    a->playOnAwake = false;
    a->clip = GameMusicTracks::Clip(GameMusicTracks::Track::LavaAmbience);
    go->AddComponent<ZMBackgroundMusicController>();
    eng::trace::clear();
    h.frames(3);
    EXPECT_FALSE(a->isPlaying());
    // Looks at the whole trace, not just the music lines: three frames must leave no line of
    // whatever category.
    EXPECT_TRUE(eng::trace::lines().empty());
}

} // namespace
