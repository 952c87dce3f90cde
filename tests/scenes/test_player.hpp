// The player of the tests that play the real game from launch: it reads the game as a person sees it
// (the manager's state, the score, the screens shown) and, before each landing, turns the platform so
// that the ball's colour is at the front, or so that another colour takes the landing. `Launch` starts the
// game from its first scene and steps it, presses its elements and reads its trace.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/AppScript.hpp"
#include "eng/input.hpp"
#include "eng/prefs.hpp"
#include "eng/scene.hpp"
#include "eng/trace.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace test_player {

inline QXGameManager* gm() { return QXGameManager::Exists() ? QXGameManager::Instance() : nullptr; }
// Scored play runs: the tutorial or warm-up has handed over.
inline bool scored() { return gm() && gm()->gameState == ZMGameState::Game; }
inline int score() { return gm() && gm()->scoreManager ? gm()->scoreManager->Score() : -1; }
inline bool shown(BRVScreen* s) { return s && s->IsVisible(); }

// The ball's colour to the front, a little off its middle (a match that is not perfect).
inline void match() {
    QXPlatform* p = QXGameManager::Platform();
    QXShape* s = QXGameManager::Ball() ? QXGameManager::Ball()->CurrentShape() : nullptr;
    if (!p || !s || s->type == QXMatchType::Fire) return;
    QXPlatformPiece* piece = p->GetPieceWithType(s->type);
    if (piece && piece->IsRaised() && p->CurrentPlatformPiece() != piece)
        p->SetPlatformAngle(static_cast<float>(piece->pieceIndex) * 90.0f + 15.0f, false);
}

// Another colour to the front, so that the landing is lost.
inline void miss() {
    QXPlatform* p = QXGameManager::Platform();
    QXShape* s = QXGameManager::Ball() ? QXGameManager::Ball()->CurrentShape() : nullptr;
    if (!p || !s || s->type == QXMatchType::Fire || QXGameManager::IsGameOverSegueRunning()) return;
    QXPlatformPiece* front = p->CurrentPlatformPiece();
    if (!front || front->type == s->type) p->SetActivePlatform(s->type, 1);
}

// A fresh data folder named after the running test.
inline std::string testFolder(const std::string& prefix) {
    return testing_support::tempFolder(prefix + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// How a launch starts.
struct Start {
    std::string data;         // a fresh data folder of this name, its stored values loaded; "": the default
    bool perTest = false;     // the data folder's name ends with the running test's name
    bool development = false; // as --dev
    bool headless = true;     // false: the test opens a window before `load`
    bool load = true;         // false: the test sets things up, then calls `load`
    bool toMenu = false;      // after the load, up to 10 s of frames until the menu
};

// The game from launch, headless on the virtual clock by default, with the trace kept in memory.
struct Launch {
    std::string data; // before the harness that uses it
    testing_support::Harness h;

    explicit Launch(const Start& start = {})
        : data(folder(start)), h(config(start, data)), toMenu_(start.toMenu) {
        eng::trace::keepInMemory(true);
        if (!data.empty()) (void)eng::prefs::load(data);
        zumi::registerScenes();
        if (start.load) load();
    }
    ~Launch() {
        eng::trace::keepInMemory(false);
        eng::trace::clear();
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // The first scene of the game, and the menu when the start asks for it.
    void load() {
        eng::scene::load(zumi::firstScene());
        if (toMenu_) until(ZMGameStateManager::IsMenu, 10.0f);
    }
    // Frames until `done`, at most `seconds` of them, the player's move before each; the frames it took,
    // -1 when it never came.
    int framesUntil(const std::function<bool()>& done, float seconds,
                    const std::function<void()>& move = nullptr) {
        const int most = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < most; ++i) {
            if (done()) return i;
            if (move) move();
            h.frame();
        }
        return done() ? most : -1;
    }
    bool until(const std::function<bool()>& done, float seconds,
               const std::function<void()>& move = nullptr) {
        return framesUntil(done, seconds, move) >= 0;
    }
    // Presses the named element as a script does and lets the press and the release through.
    void press(const std::string& name, int frames = 3) {
        EXPECT_EQ(app_script::Press(name), "") << name;
        h.frames(frames);
    }
    static int traced(const std::string& text) { return testing_support::traced(text); }
    // The stored values as the disk holds them.
    std::string storedPrefs() const {
        (void)eng::prefs::flush();
        std::ifstream in(std::filesystem::path(data) / "prefs.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

  private:
    static std::string folder(const Start& start) {
        if (start.data.empty()) return "";
        return start.perTest ? testFolder(start.data) : testing_support::tempFolder(start.data);
    }
    static eng::EngineConfig config(const Start& start, const std::string& data) {
        eng::EngineConfig c;
        c.dataFolder = data;
        c.development = start.development;
        c.headless = start.headless;
        return c;
    }
    bool toMenu_;
};

// The platform lesson's sub-stage, Idle without a manager.
inline ZMTutorialManager::ZMPlatformStage platformStage() {
    return ZMTutorialManager::Exists() ? ZMTutorialManager::Instance()->platformStage
                                       : ZMTutorialManager::ZMPlatformStage::Idle;
}

// Plays the platform lesson of a full tutorial with real touches, as a player does: waits for the
// platform to spin up, taps it to a stop, swipes (the first swipe after the stop only moves the lesson
// on), swipes fast the other way, waits for the spin to settle, taps it to a stop, and waits for the
// reward to hand over to shape matching. `frame` steps the game one frame. False (with the failure
// reported) when a step never came.
inline bool PlayPlatformLesson(const std::function<void()>& frame) {
    using Stage = ZMTutorialManager::ZMPlatformStage;
    const float w = static_cast<float>(eng::input::screenWidth());
    const float y = 700.0f;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            frame();
    };
    auto until = [&](const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i)
            frame();
        return done();
    };
    auto tap = [&] {
        eng::input::touchDown(0, {0.5f * w, y});
        frames(2);
        eng::input::touchUp(0, {0.5f * w, y});
        frame();
    };
    auto swipe = [&](float x0, float x1) {
        eng::input::touchDown(0, {x0 * w, y});
        frame();
        for (int i = 1; i <= 3; ++i) {
            eng::input::touchMove(0, {(x0 + (x1 - x0) * static_cast<float>(i) / 3.0f) * w, y});
            frame();
        }
        eng::input::touchUp(0, {x1 * w, y});
        frame();
    };
    auto reached = [&](Stage s, float seconds, const char* what) {
        const bool ok = until([s] { return platformStage() == s; }, seconds);
        EXPECT_TRUE(ok) << what;
        return ok;
    };
    const bool started =
        until([] { return ZMTutorialManager::TutorialStage() == ZMTutorialStage::PlatformControl; }, 20.0f);
    EXPECT_TRUE(started) << "the platform lesson begins";
    if (!started || !reached(Stage::TapInstruction, 3.0f, "the platform spins up")) return false;
    tap();
    if (!reached(Stage::TapInstructionComplete, 0.5f, "the tap stops the platform")) return false;
    frames(66); // the swipe instruction fades in at the tap loop's next step
    swipe(0.2f, 0.8f);
    if (!reached(Stage::SwipeInstruction, 0.5f, "the first swipe moves the lesson on")) return false;
    swipe(0.8f, 0.2f);
    if (!reached(Stage::SwipedFastEnoughComplete, 3.0f, "the fast swipe settles")) return false;
    frames(30);
    tap();
    const bool done =
        until([] { return ZMTutorialManager::TutorialStage() == ZMTutorialStage::ShapeMatch; }, 3.0f);
    EXPECT_TRUE(done) << "the final tap and the reward lead into shape matching";
    return done;
}
inline bool PlayPlatformLesson(Launch& e) {
    return PlayPlatformLesson([&e] { e.h.frame(); });
}

// ----- the fire lesson ---------------------------------------------------------------------------------
inline QXShape* shape() { return QXGameManager::Ball() ? QXGameManager::Ball()->CurrentShape() : nullptr; }
inline bool fireball() { return shape() && shape()->IsFireball(); }
inline int missing() {
    return QXGameManager::Platform() ? QXGameManager::Platform()->MissingPlatformPieceCount() : 0;
}
// Matches, and steers a fireball over a gap.
inline void steer() {
    QXPlatform* p = QXGameManager::Platform();
    if (!p) return;
    if (!fireball()) return match();
    QXPlatformPiece* gap = p->GetRandomFallenPlatformPiece();
    QXPlatformPiece* front = p->CurrentPlatformPiece();
    if (gap && front && front->IsRaised()) p->SetActivePlatform(gap->type, 0);
}
// The ball's colour exactly to the front: a perfect landing (fireballs steered as by any player).
inline void perfect() {
    QXPlatform* p = QXGameManager::Platform();
    QXShape* s = shape();
    if (!p || !s || s->IsFireball() || s->type == QXMatchType::Fire) return steer();
    QXPlatformPiece* piece = p->GetPieceWithType(s->type);
    if (piece && piece->IsRaised() &&
        (p->CurrentPlatformPiece() != piece || p->PerfectAngleDifference() > 0.5f))
        p->SetPlatformAngle(static_cast<float>(piece->pieceIndex) * 90.0f, false);
}
// As steer, but loses a landing while no piece is missing: the game's own chance of a fireball needs a gap.
inline void steerWithAGap() { return missing() == 0 && !fireball() ? miss() : steer(); }
inline int fireballMessages() { return testing_support::countLogged("ShowFireballInstructionMessage"); }
inline bool tutorialStage(ZMTutorialStage s) { return ZMTutorialManager::TutorialStage() == s; }
// The stored boolean of a key as the disk holds it (an integer 1 or 0; -1 when missing).
inline int storedFlag(const Launch& e, const std::string& key) {
    const nlohmann::json stored = nlohmann::json::parse(e.storedPrefs(), nullptr, false);
    if (!stored.is_object() || !stored.contains(key) || !stored[key].contains("int")) return -1;
    return stored[key]["int"].get<int>();
}

} // namespace test_player
