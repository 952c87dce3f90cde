// The preference store killed while its background writer saves, and two games saving into one folder:
// the file always parses, and a save whose trace line was written is never lost.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "eng/log.hpp"
#include "eng/prefs.hpp"
#include "eng/random.hpp"
#include "eng/trace.hpp"
#include "engine/core/prefs_support.hpp"
#include "support/harness.hpp"

using namespace eng;
using prefs_test::parsed;
using prefs_test::readFile;

namespace {
// A child that saves as fast as it can, each save's "generation" one less than the store's save number,
// tracing to `traceFile`. Never returns.
pid_t startSaver(const std::string& dir, const std::string& traceFile, int round) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    eng::log::setEcho(false);
    trace::open(traceFile);
    prefs::reset();
    prefs::load(dir);
    for (int gen = 0;; ++gen) {
        for (int k = 0; k < 300; ++k)
            prefs::setString("key" + std::to_string(k), std::string(40, 'a' + gen % 26));
        prefs::setInt("generation", gen);
        prefs::setInt("round", round);
        prefs::save();
    }
}

// The highest save number in complete "prefs saved" trace lines (0 when none).
int lastTracedSave(const std::string& traceFile) {
    std::istringstream in(readFile(traceFile));
    std::string line;
    int last = 0;
    while (std::getline(in, line)) {
        if (in.eof()) break; // a line cut by the kill
        const auto at = line.rfind("(save ");
        if (line.find(" prefs saved ") != std::string::npos && at != std::string::npos)
            last = std::max(last, std::stoi(line.substr(at + 6)));
    }
    return last;
}

int tempFiles(const std::string& dir) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.json.tmp", 0) == 0) ++n;
    return n;
}

void killAndWait(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}
} // namespace

// Killed at random moments, the writer leaves the old file or a newer one, and never loses a traced save.
// Even rounds kill at any moment from the start; odd rounds wait for a first traced save, then kill.
TEST(PrefsKill, BackgroundSavesKilledAtRandomMomentsLoseNothingTraced) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-kill");
    const std::string traceFile = dir + "/../prefs-kill-" + std::to_string(::getpid()) + ".trace";
    prefs::reset();
    eng::random::seed(7);
    int traced = 0;
    for (int round = 0; round < 60; ++round) {
        std::filesystem::remove(traceFile); // a child killed before it opens it must not show old lines
        const pid_t pid = startSaver(dir, traceFile, round);
        ASSERT_GE(pid, 0);
        if (round % 2 == 1)
            for (int waited = 0; waited < 5000 && lastTracedSave(traceFile) == 0; ++waited)
                ::usleep(1000);
        ::usleep(static_cast<useconds_t>(200 + eng::random::range(0, 20000)));
        killAndWait(pid);
        const int last = lastTracedSave(traceFile);
        const std::string text = readFile(dir + "/prefs.json");
        if (text.empty()) {
            ASSERT_EQ(last, 0) << "round " << round << ": a traced save is missing";
            continue; // killed before the first rename
        }
        const auto j = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "round " << round;
        ASSERT_TRUE(j.contains("generation")) << "round " << round;
        if (last > 0) {
            EXPECT_EQ(j["round"]["int"], round) << "round " << round << ": a traced save is missing";
            EXPECT_GE(j["generation"]["int"].get<int>(), last - 1) << "round " << round;
        }
        EXPECT_LE(tempFiles(dir), 1) << "round " << round; // the next load clears what a kill left
        traced += last > 0;
    }
    EXPECT_GE(traced, 30);
    std::filesystem::remove(traceFile);
}

// Two games on one folder at once: the folder's lock lets one of them save, and the file always parses.
TEST(PrefsKill, TwoProcessesSavingAtOnceNeverBreakTheFile) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-two");
    const std::string traceA = dir + "/../prefs-two-a-" + std::to_string(::getpid()) + ".trace";
    const std::string traceB = dir + "/../prefs-two-b-" + std::to_string(::getpid()) + ".trace";
    prefs::reset();
    eng::random::seed(11);
    int rounds = 0;
    for (int round = 0; round < 20; ++round) {
        std::filesystem::remove(traceA);
        std::filesystem::remove(traceB);
        const pid_t a = startSaver(dir, traceA, round);
        const pid_t b = a < 0 ? -1 : startSaver(dir, traceB, round);
        if (b < 0 && a > 0) killAndWait(a);
        ASSERT_GE(b, 0) << "fork failed";
        for (int waited = 0; waited < 5000 && lastTracedSave(traceA) + lastTracedSave(traceB) == 0; ++waited)
            ::usleep(1000);
        ::usleep(static_cast<useconds_t>(eng::random::range(0, 20000)));
        killAndWait(a);
        killAndWait(b);
        const int lastA = lastTracedSave(traceA), lastB = lastTracedSave(traceB);
        EXPECT_FALSE(lastA > 0 && lastB > 0) << "round " << round << ": both saved";
        const std::string text = readFile(dir + "/prefs.json");
        if (text.empty()) continue;
        const auto j = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "round " << round;
        if (std::max(lastA, lastB) > 0) {
            EXPECT_EQ(j["round"]["int"], round) << "round " << round << ": a traced save is missing";
            EXPECT_GE(j["generation"]["int"].get<int>(), std::max(lastA, lastB) - 1) << "round " << round;
        }
        ++rounds;
    }
    EXPECT_EQ(rounds, 20);
    std::filesystem::remove(traceA);
    std::filesystem::remove(traceB);
}
