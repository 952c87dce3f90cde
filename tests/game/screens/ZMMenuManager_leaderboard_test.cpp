// The menu's leaderboard and achievements presses: a signed-in player gets the service's screen at once,
// one not signed in is signed in first and gets it on success, and a failed sign-in presents the error
// modal with its own text. Without a menu manager the presses only warn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/BRVUI.hpp"
#include "framework/ui/loader_helpers.hpp"
#include "game/screens/ZMErrorModal.hpp"
#include "services/Social/GameService.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/menu_helpers.hpp"
#include "tests/services/Social/scripted_game_service.hpp"

using namespace screentest;
using gameservicetest::ScriptedService;

namespace {

// Runs the two social presses against a scripted game service, with the expected outcome of each
// sign-in case held in a table. World installs the service with the case's answers, registers the
// error modal's scene and builds the menu with its manager. A test sends the press to the menu
// screen, lets a few frames pass, then compares the service's counters, the captured log lines and
// the modal's visibility with the row.
struct Case {
    const char* name;
    bool signedIn, authSucceeds;
    int authenticate, screens; // asked to sign in; the service's screen shown
    bool errorModal;
    std::vector<std::string> leaderboardLines; // in order
};

// Log lines are compared whole, so the space after "not authenticated" is part of the expectation.
// In the first row authSucceeds has no effect, because sign-in is never asked for.
const Case kCases[] = {
    {"signed in", true, true, 0, 1, false, {"ShowLeaderboard", "ShowLeaderboard - is authenticated"}},
    {"signed in now",
     false,
     true,
     1,
     1,
     false,
     {"ShowLeaderboard", "ShowLeaderboard - not authenticated ", "ShowLeaderboard - auth success"}},
    {"sign-in fails",
     false,
     false,
     1,
     0,
     true,
     {"ShowLeaderboard", "ShowLeaderboard - not authenticated ", "ShowLeaderboard - auth fail"}},
};

// The counts are shared because the service itself is handed over to GameService, and the test
// still has to read them afterwards.
struct World {
    testing_support::Harness h;
    std::shared_ptr<ScriptedService::Counts> counts = std::make_shared<ScriptedService::Counts>();
    menutest::Menu menu;
    World(const Case& c) {
        makeLoader({});
        // Registered before any press, since a failed sign-in loads this scene by name.
        eng::scene::registerScene(ZMErrorModal::kSceneName, [](eng::Scene&) {
            auto* m = makeScreen<ZMErrorModal>("ErrorModal", {.button = false, .tagged = true});
            m->errorLabel = eng::Ref<eng::ui::Text>(
                eng::GameObject::Create("ErrorLabel", &m->transform())->AddComponent<eng::ui::Text>());
            // Set while the scene is built, so finding it unchanged later shows that the press
            // passed no message of its own.
            m->errorLabel->text = "its own text";
        });
        GameService::Install(std::make_unique<ScriptedService>(c.signedIn, c.authSucceeds, counts));
        menu = menutest::makeMenuScreen();
        menutest::makeMenuManager();
        h.frame();
    }
    // False both when the modal was never loaded, as in the cases that succeed, and when it is
    // loaded but hidden.
    bool errorShown() {
        ZMErrorModal* m = BRVUI::GetScreen<ZMErrorModal>();
        return m && m->IsVisible();
    }
};

// The captured lines that are exactly one of the leaderboard's, in order.
std::vector<std::string> leaderboardLines() {
    std::vector<std::string> out;
    // With position 0, rfind can match only at the beginning, which makes this a starts-with test.
    for (const std::string& l : eng::log::captured())
        if (l.rfind("ShowLeaderboard", 0) == 0) out.push_back(l);
    return out;
}

} // namespace

TEST(ZMMenuManagerLeaderboard, TheLeaderboardPressSignsInWhenNeededAndAFailureShowsTheErrorModal) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new World per row gives zeroed counters and a service with that row's answers.
        World w(c);
        w.menu.screen->gameObject().SendMessage("OnPressLeaderboard");
        // Leaves time for the sign-in's answer and for the error scene to load and show.
        w.h.frames(5);
        EXPECT_EQ(w.counts->authenticate, c.authenticate);
        EXPECT_EQ(w.counts->leaderboardUI, c.screens);
        EXPECT_EQ(w.counts->achievementsUI, 0);
        EXPECT_EQ(leaderboardLines(), c.leaderboardLines);
        EXPECT_EQ(w.errorShown(), c.errorModal);
        if (c.errorModal) {
            EXPECT_EQ(BRVUI::GetScreen<ZMErrorModal>()->errorLabel->text, "its own text")
                << "no message passed";
        }
    }
}

TEST(ZMMenuManagerLeaderboard, TheAchievementsPressDoesTheSameWithoutLogLines) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        World w(c);
        w.menu.screen->gameObject().SendMessage("OnPressAchievements");
        w.h.frames(5);
        EXPECT_EQ(w.counts->authenticate, c.authenticate);
        EXPECT_EQ(w.counts->achievementsUI, c.screens);
        EXPECT_EQ(w.counts->leaderboardUI, 0);
        EXPECT_TRUE(leaderboardLines().empty());
        EXPECT_EQ(w.errorShown(), c.errorModal);
    }
}

TEST(ZMMenuManagerLeaderboard, WithoutAMenuManagerThePressesOnlyWarn) {
    testing_support::Harness h;
    auto counts = std::make_shared<ScriptedService::Counts>();
    GameService::Install(std::make_unique<ScriptedService>(false, false, counts));
    ZMMenuManager::OnLeaderboard();
    ZMMenuManager::OnAchievements();
    h.frames(3);
    // One sum covers the three counters: neither press may reach the service.
    EXPECT_EQ(counts->authenticate + counts->leaderboardUI + counts->achievementsUI, 0);
    EXPECT_EQ(testing_support::countLogged("An instance of ZMMenuManager is needed in the scene"), 2)
        << "the missing-instance warning, each time";
    EXPECT_TRUE(leaderboardLines().empty());
}
