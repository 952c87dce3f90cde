// The social game layer over a scripted game service: sign-in before going on, one retry of a report
// after signing in, friends-only scores, the development environment's report that only logs, and the
// best-score store with its queue of unreported keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "eng/app.hpp"
#include "eng/prefs.hpp"
#include "framework/BRVBasicData.hpp"
#include "services/Social/BRVGameScoreManager.hpp"
#include "services/Social/BRVSocialGame.hpp"
#include "support/harness.hpp"

using namespace BRV::Social::Game;

namespace {
// Answers at once, as scripted, and records each call.
struct ScriptedService : GameService {
    // LocalUser hands this out by reference, so a change made by a test or a callback shows at the
    // next read.
    GameServicePlayer player;
    bool signInSucceeds = true;
    bool reportSucceeds = true;
    bool loadSucceeds = true;
    std::vector<LeaderboardScore> leaderboardScores;
    std::vector<UserProfile> friendsToLoad;
    // Calls in the order they came, with the arguments the tests compare. ReportProgress leaves
    // its percentage out.
    std::vector<std::string> calls;

    const GameServicePlayer& LocalUser() const override { return player; }
    void Authenticate(ResultCallback cb) override {
        calls.push_back("Authenticate");
        // The flag is set before the callback runs, because code that goes on inside the callback
        // may read LocalUser and must find the new state.
        player.authenticated = signInSucceeds;
        if (cb) cb(signInSucceeds);
    }
    void LoadFriends(ResultCallback cb) override {
        calls.push_back("LoadFriends");
        // Replaces the list before answering, so the callback already sees the loaded friends.
        player.friends = friendsToLoad;
        if (cb) cb(true);
    }
    void ReportScore(std::int64_t score, const std::string& id, ResultCallback cb) override {
        calls.push_back("ReportScore " + std::to_string(score) + " " + id);
        if (cb) cb(reportSucceeds);
    }
    void ReportProgress(const std::string& id, double, ResultCallback cb) override {
        calls.push_back("ReportProgress " + id);
        if (cb) cb(true);
    }
    void LoadScores(const Leaderboard& lb, ScoresCallback cb) override {
        calls.push_back("LoadScores " + lb.ToString());
        // The scores are passed along even when loadSucceeds is false; the receiver has to go by
        // the flag, not by an empty list.
        if (cb) cb(loadSucceeds, leaderboardScores);
    }
    void ShowLeaderboardUI() override { calls.push_back("ShowLeaderboardUI"); }
    void ShowAchievementsUI() override { calls.push_back("ShowAchievementsUI"); }
};

// Gives a test its own harness and an installed scripted service. The service pointer is borrowed:
// ownership moves into Install, and the test uses the pointer to script answers and read the
// calls.
struct SocialWorld {
    testing_support::Harness h;
    ScriptedService* service = nullptr;
    SocialWorld() {
        // With the development flag on, a report only logs and never reaches the service, so the
        // tests start with it off.
        eng::app::setDevelopment(false);
        auto s = std::make_unique<ScriptedService>();
        // Taken before the move, since the unique_ptr is null afterwards.
        service = s.get();
        GameService::Install(std::move(s));
    }
    // A destructor's body runs before its members are destroyed, so the statics are reset while
    // the harness still exists.
    ~SocialWorld() { GameService::ResetStatics(); }
};
} // namespace

TEST(BRVSocialGame, AReportWhileSignedOutSignsInAndReportsOnce) {
    struct Case {
        bool signedIn, signInSucceeds;
        std::vector<std::string> calls;
        int answers;
        const char* logged;
    };
    // Signed in: the report goes straight out. Signed out: one sign-in, then the same report once.
    // When the sign-in fails there is no report and the callback is never called, hence 0 answers
    // in the last row.
    const Case cases[] = {
        {true, true, {"ReportScore 42 lb"}, 1, "Score ( 42 ) reported to ' lb '"},
        {false, true, {"Authenticate", "ReportScore 42 lb"}, 1, "User not authenticated, authenticating..."},
        {false, false, {"Authenticate"}, 0, "ReportScore - user not auth'd, and failed to auth"},
    };
    for (const Case& c : cases) {
        SocialWorld w;
        w.service->player.authenticated = c.signedIn;
        w.service->signInSucceeds = c.signInSucceeds;
        int answers = 0;
        BRVSocialGame::ReportScore(42, "lb", [&](bool ok) {
            EXPECT_TRUE(ok);
            ++answers;
        });
        EXPECT_EQ(w.service->calls, c.calls);
        EXPECT_EQ(answers, c.answers);
        EXPECT_TRUE(w.h.logged(c.logged)) << c.logged;
        // Logged in all three rows, including the one where nothing is sent in the end.
        EXPECT_TRUE(w.h.logged("Reporting ( 42 ) to ' lb '"));
    }
}

TEST(BRVSocialGame, AFailedReportIsLoggedAsAnErrorAndAnsweredFalse) {
    SocialWorld w;
    w.service->player.authenticated = true;
    w.service->reportSucceeds = false;
    int falses = 0;
    // Counts only false answers: a true one, or none at all, would leave 0 and fail the check
    // below.
    BRVSocialGame::ReportScore(3, "lb", [&](bool ok) { falses += ok ? 0 : 1; });
    EXPECT_EQ(falses, 1);
    EXPECT_TRUE(w.h.logged("Score ( 3 ) failed to be reported to ' lb '"));
}

TEST(BRVSocialGame, InTheDevelopmentEnvironmentAReportOnlyLogs) {
    SocialWorld w;
    eng::app::setDevelopment(true);
    int answers = 0;
    BRVSocialGame::ReportScore(5, "lb", [&](bool) { ++answers; });
    // Neither the service nor the callback is reached, so a caller that waits for an answer gets
    // none in this environment.
    EXPECT_TRUE(w.service->calls.empty());
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(w.h.logged("[EDITOR] : Report score ( 5 ) to ' lb '"));
    // The flag lives outside SocialWorld, whose destructor does not touch it.
    eng::app::setDevelopment(false);
}

TEST(BRVSocialGame, FriendsScoresKeepOnlyListedFriendsInOrder) {
    SocialWorld w;
    w.service->player = {{"me", "Me"}, true, false, {{"f1", "Ann"}, {"f2", "Bo"}}};
    // Of the four scores, f2 and f1 are listed friends and stay in leaderboard order, 90 before
    // 60. The player's own score and that of the unknown x are dropped, which makes the two log
    // lines counted below.
    w.service->leaderboardScores = {{"f2", 90}, {"me", 80}, {"x", 70}, {"f1", 60}};
    std::vector<BRVUserScore> kept;
    int answers = 0;
    BRVSocialGame::GetFriendLeaderboardScores("lb", [&](std::vector<BRVUserScore> s) {
        kept = std::move(s);
        ++answers;
    });
    ASSERT_EQ(answers, 1);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].user.userName, "Bo");
    EXPECT_EQ(kept[0].score, 90);
    EXPECT_EQ(kept[1].user.userName, "Ann");
    EXPECT_EQ(testing_support::countLogged("[ lb ] Score dropped because didn't match friends"), 2);
    // The friends already held by the local user are used; no LoadFriends is sent.
    EXPECT_EQ(w.service->calls, (std::vector<std::string>{"LoadScores Leaderboard(lb, FriendsOnly)"}));
}

TEST(BRVSocialGame, AFailedLeaderboardLoadLogsAndCallsNothing) {
    SocialWorld w;
    w.service->player.authenticated = true;
    w.service->loadSucceeds = false;
    int answers = 0;
    BRVSocialGame::GetFriendLeaderboardScores("lb", [&](std::vector<BRVUserScore>) { ++answers; });
    // A failed load shows only in the log: the callback is not called with an empty list.
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(w.h.logged("Failed to load leaderboard lb"));
}

TEST(BRVSocialGame, OperationsThatNeedASignedInPlayerRaise) {
    SocialWorld w;
    w.service->player.authenticated = false;
    EXPECT_THROW(BRVSocialGame::GetAuthenticatedLocalUser(), UserNotAuthenticatedException);
    EXPECT_THROW(BRVSocialGame::CreateFriendLeaderboard("lb"), UserNotAuthenticatedException);
    EXPECT_THROW(BRVSocialGame::LoadUserFriends(nullptr), UserNotAuthenticatedException);
    // The null callback does not matter here, because the exception comes before any service call,
    // as the empty call list confirms.
    EXPECT_THROW(BRVSocialGame::GetFriendLeaderboardScores("lb", nullptr), UserNotAuthenticatedException);
    EXPECT_TRUE(w.service->calls.empty());
}

TEST(BRVSocialGame, AuthenticateAndLoadFriends) {
    struct Case {
        bool signedIn, signInSucceeds, hasFriends;
        std::vector<std::string> calls;
        bool answer;
    };
    // Each step is skipped when its result is already there: a signed-in player with friends needs
    // no service call and still gets true. A failed sign-in ends the chain before LoadFriends and
    // answers false.
    const Case cases[] = {
        {true, true, false, {"LoadFriends"}, true},
        {true, true, true, {}, true},
        {false, true, false, {"Authenticate", "LoadFriends"}, true},
        {false, false, false, {"Authenticate"}, false},
    };
    for (const Case& c : cases) {
        SocialWorld w;
        w.service->player.authenticated = c.signedIn;
        w.service->signInSucceeds = c.signInSucceeds;
        if (c.hasFriends) w.service->player.friends = {{"f1", "Ann"}};
        // A list rather than a flag, so that a second answer would fail the comparison as well as
        // a wrong one.
        std::vector<bool> answers;
        BRVSocialGame::AuthenticateAndLoadFriends([&](bool ok) { answers.push_back(ok); });
        EXPECT_EQ(w.service->calls, c.calls);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        EXPECT_EQ(w.h.logged("Authenticating user failed"), !c.answer);
    }
}

TEST(BRVSocialGame, UserIdsAndLookUp) {
    // The id "a" appears twice: the id list keeps both, while the look-up returns the first match,
    // Ann.
    const std::vector<UserProfile> users = {{"a", "Ann"}, {"b", "Bo"}, {"a", "Again"}};
    EXPECT_EQ(BRVSocialGame::UsersToUserIds(users), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(BRVSocialGame::GetUserById(users, "a")->userName, "Ann");
    EXPECT_FALSE(BRVSocialGame::GetUserById(users, "c").has_value());
}

TEST(BRVGameScoreManager, SaveScoreStoresOnlyABetterScoreAndQueuesItsKey) {
    struct Case {
        float stored, saved, expected;
        std::size_t queued;
    };
    // 12.5 against 20 changes nothing. Against 10 it is stored and "normal" is queued again,
    // giving two entries, so the queue does not filter duplicates. An equal score, 0 against 0, is
    // not better and is not queued.
    const Case cases[] = {{20.0f, 12.5f, 20.0f, 1}, {10.0f, 12.5f, 12.5f, 2}, {0.0f, 0.0f, 0.0f, 1}};
    for (const Case& c : cases) {
        SocialWorld w;
        BRVGameScoreManager::Setup();
        // Must come after Setup, which empties the queue.
        BRVGameScoreManager::unreportedScoreKeys = {"normal"};
        BRVBasicData::SetFloat("brvgsm_normal_score", c.stored);
        BRVGameScoreManager::SaveScore("normal", c.saved);
        // The default of -1 is expected by no row, so a missing entry cannot pass for a stored 0.
        EXPECT_FLOAT_EQ(BRVBasicData::GetFloat("brvgsm_normal_score", -1.0f), c.expected);
        EXPECT_EQ(BRVGameScoreManager::unreportedScoreKeys.size(), c.queued);
    }
}

TEST(BRVGameScoreManager, ReadingAMissingBestStoresZero) {
    SocialWorld w;
    EXPECT_FLOAT_EQ(BRVGameScoreManager::StoredScore("fresh"), 0.0f);
    // Reading is not free of side effects: the key exists afterwards.
    EXPECT_TRUE(eng::prefs::hasKey("brvgsm_fresh_score"));
}

TEST(BRVGameScoreManager, UnreportedScoresAreReportedInOrderAsWholeNumbers) {
    SocialWorld w;
    // For a player who is already signed in, Setup makes no service call here, so the list checked
    // below holds the reports alone.
    w.service->player.authenticated = true;
    BRVGameScoreManager::Setup();
    BRVGameScoreManager::SaveScore("normal", 12.5f);
    BRVGameScoreManager::SaveScore("turbo", 7.6f);
    BRVGameScoreManager::ReportUnreportedScores();
    // 12.5 becomes 12 and 7.6 becomes 8: the score is rounded, not cut off, and the half goes to
    // the even number. The board's id is the key with "leaderboard_" in front.
    EXPECT_EQ(w.service->calls, (std::vector<std::string>{"ReportScore 12 leaderboard_normal",
                                                          "ReportScore 8 leaderboard_turbo"}));
    EXPECT_EQ(testing_support::countLogged("Reported score successfully"), 2);
    EXPECT_EQ(BRVGameScoreManager::unreportedScoreKeys.size(), 2u) << "the queue is kept";
}

TEST(BRVGameScoreManager, SetupSignsInAndLoadsTheFriends) {
    SocialWorld w;
    w.service->player = {{"me", "Me"}, false, false, {}};
    w.service->friendsToLoad = {{"f1", "Ann"}};
    // A leftover key from before, to show that Setup starts with an empty queue.
    BRVGameScoreManager::unreportedScoreKeys = {"old"};
    BRVGameScoreManager::Setup();
    EXPECT_TRUE(BRVGameScoreManager::unreportedScoreKeys.empty());
    EXPECT_EQ(w.service->calls, (std::vector<std::string>{"Authenticate", "LoadFriends"}));
    EXPECT_TRUE(w.h.logged("Authentication successful"));
    EXPECT_TRUE(w.h.logged("Username: Me\nUser ID: me\nIsUnderage: False"));
    EXPECT_TRUE(w.h.logged("Loaded 1 friends"));
}

TEST(BRVGameScoreManager, AFailedSignInIsLogged) {
    SocialWorld w;
    w.service->player.authenticated = false;
    w.service->signInSucceeds = false;
    BRVGameScoreManager::Setup();
    EXPECT_TRUE(w.h.logged("Authentication failed"));
    // No LoadFriends follows a failed sign-in.
    EXPECT_EQ(w.service->calls, (std::vector<std::string>{"Authenticate"}));
}
