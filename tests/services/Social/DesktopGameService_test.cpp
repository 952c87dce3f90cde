// The desktop game service: the signed-in local player without friends, scores and achievements kept
// in the data folder across a reload, damaged files kept aside and logged, answers exactly once on the
// next frame, and one trace line per call.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "eng/app.hpp"
#include "eng/trace.hpp"
#include "services/Social/DesktopGameService.hpp"
#include "support/harness.hpp"

namespace fs = std::filesystem;

namespace {
// Reads the bytes unchanged, so they can be compared with what writeFile wrote. A file that cannot
// be opened gives an empty string, which fails against the non-empty texts used here.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
void writeFile(const fs::path& p, const std::string& text) {
    // The stream is closed when the function returns, so the text is on hand for a service created
    // afterwards.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}
// Looks for the text anywhere in a kept trace line, so it also matches when more follows:
// "ReportProgress hat_red 100" would be found in a line ending in 1000. It finds something only
// while the trace is kept in memory.
bool traced(const std::string& text) {
    for (const std::string& l : eng::trace::lines())
        if (l.find("gameservice " + text) != std::string::npos) return true;
    return false;
}
} // namespace

TEST(DesktopGameService, TheLocalPlayerIsSignedInWithoutFriends) {
    testing_support::Harness h;
    DesktopGameService s(testing_support::tempFolder("gs-player"));
    EXPECT_TRUE(s.LocalUser().authenticated);
    EXPECT_FALSE(s.LocalUser().profile.id.empty());
    int answers = 0;
    s.LoadFriends([&](bool ok) {
        EXPECT_TRUE(ok);
        ++answers;
    });
    // The answer waits for a frame; without this call answers would still be 0.
    h.frame();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(s.LocalUser().friends.empty());
}

TEST(DesktopGameService, ScoresAndAchievementsSurviveAReload) {
    testing_support::Harness h;
    const std::string dir = testing_support::tempFolder("gs-reload");
    {
        // Each service lives in its own scope, so the next one has to take its values from the
        // folder and not from memory.
        DesktopGameService s(dir);
        s.ReportScore(42, "leaderboard_normal", nullptr);
        s.ReportScore(7, "leaderboard_turbo", nullptr);
        s.ReportProgress("hat_red", 100.0, nullptr);
        s.ReportProgress("hat_blue", 30.0, nullptr);
    }
    {
        DesktopGameService s(dir);
        EXPECT_EQ(s.BestScore("leaderboard_normal"), 42);
        EXPECT_EQ(s.BestScore("leaderboard_turbo"), 7);
        EXPECT_EQ(s.AchievementProgress("hat_red"), 100.0);
        EXPECT_EQ(s.AchievementProgress("hat_blue"), 30.0);
        // A board that was never reported to gives no value, which is different from a best of 0.
        EXPECT_EQ(s.BestScore("leaderboard_other"), std::nullopt);
        s.ReportScore(10, "leaderboard_normal", nullptr); // lower: the best stays
        // 20 is below the kept 30, so progress does not go backwards either.
        s.ReportProgress("hat_blue", 20.0, nullptr);
    }
    // The third service reads the files after the lower reports, so a lower value written to disk
    // would show here.
    DesktopGameService s(dir);
    EXPECT_EQ(s.BestScore("leaderboard_normal"), 42);
    EXPECT_EQ(s.AchievementProgress("hat_blue"), 30.0);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << "no temporary file is left behind";
}

TEST(DesktopGameService, ADamagedFileIsKeptAsideLoggedAndTheRecordStartsEmpty) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Three kinds of damage: text that breaks off, valid JSON that is an array instead of an
    // object, and a file one byte over the size limit.
    const Case cases[] = {
        {"not JSON", "{\"leaderboard_normal\": 4"},
        {"no object", "[1, 2, 3]"},
        {"too large", std::string(GameServiceRecord::kMaxBytes + 1, ' ')},
    };
    for (const Case& c : cases) {
        testing_support::Harness h;
        const fs::path dir = testing_support::tempFolder("gs-damaged");
        writeFile(dir / "scores.json", c.text);
        DesktopGameService s(dir.string());
        EXPECT_EQ(s.BestScore("leaderboard_normal"), std::nullopt) << c.name;
        // The harness is made anew for each case, and the damage is logged once, not again at each
        // access.
        EXPECT_EQ(testing_support::countLogged("is damaged"), 1) << c.name;
        EXPECT_EQ(readFile(dir / "scores.json.bad"), c.text) << c.name << ": the damaged file is kept";
        // Starts false, so only a true answer from the callback can pass.
        bool answer = false;
        s.ReportScore(5, "leaderboard_normal", [&](bool ok) { answer = ok; });
        h.frame();
        EXPECT_TRUE(answer) << c.name;
        // A fresh service reads the 5 from disk, so a new scores.json was written after the
        // damaged one was moved aside. The kept copy must come through that write unchanged.
        EXPECT_EQ(DesktopGameService(dir.string()).BestScore("leaderboard_normal"), 5) << c.name;
        EXPECT_EQ(readFile(dir / "scores.json.bad"), c.text) << c.name;
    }
}

TEST(DesktopGameService, ASecondDamagedFileNeverReplacesTheFirstKeptOne) {
    testing_support::Harness h;
    const fs::path dir = testing_support::tempFolder("gs-damaged-twice");
    writeFile(dir / "achievements.json", "first");
    // The temporary service is gone at the end of the statement, so the second file is met by a
    // new one.
    EXPECT_EQ(DesktopGameService(dir.string()).AchievementProgress("a"), std::nullopt);
    writeFile(dir / "achievements.json", "second");
    EXPECT_EQ(DesktopGameService(dir.string()).AchievementProgress("a"), std::nullopt);
    EXPECT_EQ(readFile(dir / "achievements.json.bad"), "first");
    // The name .bad is taken by then, so the second file gets a number instead of overwriting the
    // first.
    EXPECT_EQ(readFile(dir / "achievements.json.bad.1"), "second");
}

TEST(DesktopGameService, AMemberOfTheWrongShapeIsIgnoredAndTheOthersKept) {
    testing_support::Harness h;
    const fs::path dir = testing_support::tempFolder("gs-member");
    // The file as a whole is valid; only one member has text where a number belongs. That member
    // counts as absent and is logged, and the file is not set aside.
    writeFile(dir / "scores.json", R"({"leaderboard_normal": "lots", "other_game": 9})");
    {
        DesktopGameService s(dir.string());
        EXPECT_EQ(s.BestScore("leaderboard_normal"), std::nullopt);
        EXPECT_TRUE(h.logged("'leaderboard_normal' in"));
        // Writing the score replaces the bad member, and the rewrite has to carry other_game
        // along.
        s.ReportScore(3, "leaderboard_normal", nullptr);
    }
    DesktopGameService s(dir.string());
    EXPECT_EQ(s.BestScore("leaderboard_normal"), 3);
    EXPECT_EQ(s.BestScore("other_game"), 9) << "a member the service did not write is kept";
}

TEST(DesktopGameService, AFileThatCannotBeReadIsLeftAloneAndReportsFail) {
    testing_support::Harness h;
    const fs::path dir = testing_support::tempFolder("gs-folder");
    // A folder stands where the file belongs. It must be neither removed nor renamed, and "inside"
    // shows that its content survived.
    fs::create_directories(dir / "scores.json" / "inside");
    DesktopGameService s(dir.string());
    int answers = 0;
    // Starts true, so the false has to come from the callback.
    bool answer = true;
    s.ReportScore(5, "leaderboard_normal", [&](bool ok) {
        answer = ok;
        ++answers;
    });
    // More frames than the answer needs, so a repeated one would raise the count above 1.
    h.frames(3);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(answer) << "a score that was not kept is not reported as kept";
    EXPECT_TRUE(fs::is_directory(dir / "scores.json" / "inside"));
    EXPECT_TRUE(h.logged("is not a regular file"));
}

TEST(DesktopGameService, EachAnswerComesOnceOnTheNextFrame) {
    testing_support::Harness h;
    DesktopGameService s(testing_support::tempFolder("gs-answers"));
    int auth = 0, report = 0, progress = 0, scores = 0;
    std::vector<LeaderboardScore> loaded;
    // A true answer adds 1 and a false one 100, so a total of exactly 1 means one answer and a
    // good one.
    s.Authenticate([&](bool ok) { auth += ok ? 1 : 100; });
    s.ReportScore(12, "lb", [&](bool ok) { report += ok ? 1 : 100; });
    s.ReportProgress("ach", 50.0, [&](bool ok) { progress += ok ? 1 : 100; });
    // The report of 12 was made just before and has not been answered yet, but the load already
    // includes it.
    s.LoadScores({"lb", LeaderboardUserScope::FriendsOnly}, [&](bool ok, std::vector<LeaderboardScore> l) {
        scores += ok ? 1 : 100;
        loaded = std::move(l);
    });
    EXPECT_EQ(auth + report + progress + scores, 0) << "nothing answers inside the call";
    h.frame();
    h.frames(3);
    EXPECT_EQ(auth, 1);
    EXPECT_EQ(report, 1);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(scores, 1);
    ASSERT_EQ(loaded.size(), 1u) << "the player's own kept score";
    EXPECT_EQ(loaded[0].value, 12);
    EXPECT_EQ(loaded[0].userID, s.LocalUser().profile.id);
}

TEST(DesktopGameService, EveryCallLeavesOneTraceLineWithItsArguments) {
    testing_support::Harness h;
    eng::trace::keepInMemory(true);
    // Drops lines from earlier tests, so the count of seven below is exact: one for each call and
    // none for creating the service.
    eng::trace::clear();
    DesktopGameService s(testing_support::tempFolder("gs-trace"));
    s.Authenticate(nullptr);
    s.LoadFriends(nullptr);
    s.ReportScore(42, "leaderboard_normal", nullptr);
    s.ReportProgress("hat_red", 100.0, nullptr);
    s.LoadScores({"leaderboard_normal", LeaderboardUserScope::FriendsOnly}, nullptr);
    s.ShowLeaderboardUI();
    s.ShowAchievementsUI();
    EXPECT_EQ(eng::trace::lines().size(), 7u);
    for (const char* t :
         {"Authenticate", "LoadFriends", "ReportScore 42 leaderboard_normal", "ReportProgress hat_red 100",
          "LoadScores Leaderboard(leaderboard_normal, FriendsOnly)", "ShowLeaderboardUI",
          "ShowAchievementsUI"})
        EXPECT_TRUE(traced(t)) << t;
    EXPECT_TRUE(h.logged("the leaderboard screen"));
    EXPECT_TRUE(h.logged("the achievements screen"));
    // The switch is set outside the harness, so it is turned off by hand.
    eng::trace::keepInMemory(false);
}

TEST(DesktopGameService, TheDefaultFolderIsInTheDataFolder) {
    testing_support::Harness h;
    const std::string data = testing_support::tempFolder("gs-default");
    eng::app::setDataFolder(data);
    // The folder is set first and the statics are reset after it, so that Current starts over with
    // the new data folder.
    GameService::ResetStatics();
    GameService::Current().ReportScore(8, "leaderboard_normal", nullptr);
    // No frame has run: the file is written during the call, and only the answer waits.
    EXPECT_TRUE(fs::exists(fs::path(data) / "GameService" / "scores.json"));
    // Keeps later tests from getting a service bound to this folder.
    GameService::ResetStatics();
}

TEST(DesktopGameService, AProgressThatIsNotANumberIsRefused) {
    testing_support::Harness h;
    DesktopGameService s(testing_support::tempFolder("gs-nan"));
    bool answer = true;
    // NaN compares false with every number, so a test for "higher than the best" cannot sort it
    // out. The refusal arrives as an ordinary false answer on the next frame, and nothing is kept.
    s.ReportProgress("hat", std::nan(""), [&](bool ok) { answer = ok; });
    h.frame();
    EXPECT_FALSE(answer);
    EXPECT_EQ(s.AchievementProgress("hat"), std::nullopt);
}
