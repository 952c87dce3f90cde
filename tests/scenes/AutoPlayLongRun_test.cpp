// The long run: a returning player's game (the tutorial done) played by the autoplay under the override
// for minutes of game time, headless on the virtual clock, through the game's own flows: the warm-up of
// each game, the override switched on in scored play, and after two minutes of it the colours let go,
// the end screen's Play again and its advert into the next game (the override cannot lose a game by
// itself). Resident memory is read after a warm-up and at the end and may grow only a little;
// the sanitizers of the debug build stop the run at their first report. ZUMI_LONGRUN_MINUTES sets the
// game time (5 by default, as CTest runs it; the README's test section names the 30-minute run).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppScript.hpp"
#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "eng/trace.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "services/publisher/AdvertButtonScreen.hpp"
#include "tests/scenes/test_player.hpp"

#if defined(__SANITIZE_ADDRESS__)
// Empties the address sanitizer's quarantine of freed blocks and gives unused memory back, so that the
// resident figure is the game's memory, not the sanitizer's backlog.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFramesPerMinute = 60 * kFramesPerSecond;
constexpr int kDefaultMinutes = 5;
// The resident memory a long run may gain between the warm-up and its end.
constexpr long kGrowthBoundKiB = 32 * 1024;
// A game is played this long under the override; then the player ends it and plays again.
constexpr int kGameFrames = 2 * kFramesPerMinute;
// The live components a restarted game may start with beyond the second game's (pools that grow).
constexpr std::size_t kComponentSlack = 16;
// Nothing moves for this long: the run is stuck.
constexpr int kStallFrames = 90 * kFramesPerSecond;

// The game time of the run: ZUMI_LONGRUN_MINUTES, a whole number 1..600, else the default.
int minutesToPlay() {
    const char* text = std::getenv("ZUMI_LONGRUN_MINUTES");
    if (!text || !*text) return kDefaultMinutes;
    char* end = nullptr;
    const long minutes = std::strtol(text, &end, 10);
    if (*end != '\0' || minutes < 1 || minutes > 600) {
        std::fprintf(stderr,
                     "ZUMI_LONGRUN_MINUTES must be a whole number of minutes 1..600, not '%s'; playing %d\n",
                     text, kDefaultMinutes);
        return kDefaultMinutes;
    }
    return static_cast<int>(minutes);
}

// The process's resident memory in KiB (the second field of /proc/self/statm, in pages); -1 unread.
long residentKiB() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#endif
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = -1;
    if (!(statm >> size >> resident)) return -1;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

bool endScreenShown() { return test_player::shown(BRVUI::GetScreen<ZMEndScreenOverlay>()); }
bool advertShown() {
    auto* advert = eng::FindObjectOfType<AdvertButtonScreen>();
    return advert && advert->IsVisible();
}
bool menuShown() {
    return ZMGameStateManager::IsMenu() && test_player::shown(BRVUI::GetScreen<ZMMainMenuScreen>());
}

// A returning player's launch to the menu, and the player who keeps games coming: it plays each warm-up,
// switches the override on in scored play, after two minutes of it switches the override off and lets
// the colours go, and presses on through the end screen and the advert into the next game.
struct LongRun : test_player::Launch {
    LongRun() : test_player::Launch({.data = "longrun", .perTest = true, .load = false, .toMenu = true}) {
        ZMTutorial::Enabled(false);
        ZMTutorial::Message_AvoidFireball(false);
        ZMTutorial::Message_TiltToCollect(false);
        load();
    }

    int games = 0;      // scored games the override was switched on in
    int gamesEnded = 0; // ends of a game (OnGameEnd)
    int playAgain = 0;  // presses of Play again, Play and the advert
    long long frames = 0;
    long long scoreOfEndedGames = 0;
    int lastScore = 0;
    int endShownFrames = 0; // frames the element to press has shown
    int sincePress = kFramesPerSecond;
    int framesSinceProgress = 0;
    int framesInGame = 0; // frames of the game in play under the override
    bool losing = false;  // the override is off and the player lets the colours go
    std::string pressFailure;
    std::vector<std::size_t> componentsAtStart; // live components as each game comes under the override
    eng::Subscription ended = eng::subscribe(QXGameManager::OnGameEnd, [this] { ++gamesEnded; });

    long long totalScore() const { return scoreOfEndedGames + lastScore; }

    // One frame of play, the player's move before it.
    void step() {
        move();
        h.frame();
        ++frames;
        const int now = test_player::score();
        if (now >= 0 && now < lastScore) scoreOfEndedGames += lastScore; // a new game starts from 0
        framesSinceProgress = now > lastScore ? 0 : framesSinceProgress + 1;
        if (now >= 0) lastScore = now;
    }

    // The player reads what shows for a second (the end screen two) before pressing, and presses once.
    void move() {
        if (sincePress < kFramesPerSecond) ++sincePress;
        if (advertShown()) return pressAfter(kFramesPerSecond, AdvertButtonScreen::kButtonName);
        if (endScreenShown()) {
            losing = false;
            return pressAfter(2 * kFramesPerSecond, "PlayAgain");
        }
        if (menuShown()) return pressAfter(kFramesPerSecond, "Play");
        endShownFrames = 0;
        if (ZMTutorialManager::IsTutorialRunning()) return test_player::match(); // the warm-up
        if (!test_player::scored()) return;
        if (losing) return test_player::miss();
        if (!QXGameManager::IsAutoPlayOverride()) {
            QXGameManager::ToggleAutoPlayOverride();
            ++games;
            framesInGame = 0;
            componentsAtStart.push_back(eng::allComponents().size());
        } else if (++framesInGame >= kGameFrames) {
            QXGameManager::ToggleAutoPlayOverride(); // the player takes the platform back to end the game
            losing = true;
        }
    }

    void pressAfter(int frames, const std::string& name) {
        if (++endShownFrames < frames || sincePress < kFramesPerSecond) return;
        if (const std::string why = app_script::Press(name); !why.empty() && pressFailure.empty())
            pressFailure = why;
        ++playAgain;
        endShownFrames = sincePress = 0;
    }

    // The test's own records of the game's log and trace are let go, a minute's worth at a time.
    static void dropRecords() {
        eng::log::clearCaptured();
        eng::trace::clear();
    }
};

TEST(AutoPlayLongRun, TheOverridePlaysGameAfterGameForMinutesAndResidentMemoryStaysFlat) {
    const int minutes = minutesToPlay();
    LongRun run;
    ASSERT_TRUE(menuShown()) << "the menu never came";
    ASSERT_TRUE(ZMTutorial::IsComplete());
    ASSERT_FALSE(ZMTutorial::Enabled()) << "a returning player's data";

    // The warm-up minute: the first game reaches scored play and the override takes the platform.
    for (int i = 0; i < kFramesPerMinute; ++i)
        run.step();
    ASSERT_GE(run.games, 1) << "the first game never reached scored play under the override (state "
                            << toString(ZMGameStateManager::GameState()) << ", tutorial running "
                            << ZMTutorialManager::IsTutorialRunning() << ", presses " << run.playAgain << ", "
                            << run.pressFailure << ")";
    ASSERT_TRUE(QXGameManager::IsAutoPlayOverride());
    LongRun::dropRecords();
    const long startKiB = residentKiB();
    ASSERT_GT(startKiB, 0) << "no resident memory figure in /proc/self/statm";

    for (int minute = 1; minute <= minutes; ++minute) {
        const long long scoreBefore = run.totalScore();
        for (int i = 0; i < kFramesPerMinute; ++i) {
            run.step();
            ASSERT_LT(run.framesSinceProgress, kStallFrames)
                << "no point scored for 90 s in minute " << minute << " (game state "
                << toString(ZMGameStateManager::GameState()) << ")";
        }
        ASSERT_EQ(run.pressFailure, "") << "a press of the player failed";
        EXPECT_GT(run.totalScore(), scoreBefore) << "no point scored in minute " << minute;
        LongRun::dropRecords();
        std::printf("[ long run ] minute %d: resident %ld KiB, %zu components, %d games\n", minute,
                    residentKiB(), eng::allComponents().size(), run.games);
        std::fflush(stdout);
    }
    const long endKiB = residentKiB();

    std::printf("[ long run ] %d min of game time: %lld frames, %d games under the override (%d ended, %d "
                "presses to go on), %lld points; resident %ld KiB after the warm-up, %ld KiB at the end "
                "(%+ld KiB)\n",
                minutes, run.frames, run.games, run.gamesEnded, run.playAgain, run.totalScore(), startKiB,
                endKiB, endKiB - startKiB);
    EXPECT_EQ(run.frames, static_cast<long long>(minutes + 1) * kFramesPerMinute);
    EXPECT_GE(run.gamesEnded, minutes / 3) << "a game ends every two minutes and a little";
    EXPECT_GE(run.games, run.gamesEnded) << "every ended game was followed by another under the override";
    EXPECT_GT(run.totalScore(), 20LL * minutes) << "landing after landing scored";
    EXPECT_LE(endKiB - startKiB, kGrowthBoundKiB) << "resident memory grew over the run";
    // The first game comes from the menu, the others from a restart: the restarted games start alike.
    ASSERT_GE(run.componentsAtStart.size(), 3u);
    EXPECT_LE(run.componentsAtStart.back(), run.componentsAtStart[1] + kComponentSlack)
        << "objects stay behind game after game: " << run.componentsAtStart[1] << " components at the start "
        << "of the second game, " << run.componentsAtStart.back() << " at the start of game " << run.games;
}

} // namespace
