// A small harness for headless tests: a fresh engine on the virtual clock, frames stepped by hand,
// the log captured. eng::init starts the engine's statics afresh; the game's are reset before each test
// of game_tests by test_main.cpp (ResetGameStatics), so a test need not undo what it set in them, but a
// test's own statics and any listener it adds that captures the test are its to undo.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#ifdef ZUMI_GAME_TESTS
#include "game/screens/ScreenClasses.hpp"
#endif

namespace testing_support {

struct Harness {
    explicit Harness(eng::EngineConfig cfg = {}) {
        eng::init(cfg);
        // The build links data/ next to the test programs, as it does next to zumi.
        if (const std::string assets = eng::app::findAssetFolder(); !assets.empty())
            eng::resources::setAssetFolder(assets);
        eng::log::startCapture();
#ifdef ZUMI_GAME_TESTS
        RegisterScreenClasses(); // as the game's start-up does before its first scene
#endif
    }
    ~Harness() { eng::shutdown(); }
    void frames(int n) { eng::stepFrames(n); }
    void frame() { eng::stepFrame(); }
    // Steps until `seconds` of real (virtual-clock) time have passed.
    void seconds(float s) {
        const int n = static_cast<int>(s / eng::time::virtualFrameSeconds() + 0.5f);
        frames(n);
    }
    bool logged(std::string_view text) const { return eng::log::capturedContains(text); }
};

// How many captured log lines contain `text`.
inline int countLogged(std::string_view text) {
    int n = 0;
    for (const auto& l : eng::log::captured())
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

// How many trace lines kept in memory contain `text`.
inline int traced(std::string_view text) {
    int n = 0;
    for (const auto& l : eng::trace::lines())
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

// A fresh, empty folder under the test output folder.
inline std::string tempFolder(const std::string& name) {
#ifdef ZUMI_TEST_OUTPUT
    std::string base = ZUMI_TEST_OUTPUT;
#else
    std::string base = std::filesystem::temp_directory_path().string();
#endif
    auto dir = std::filesystem::path(base) / "tmp" / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

} // namespace testing_support
