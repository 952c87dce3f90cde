// The settings modal: shown without its slide at the top of its list, the main menu hidden while it is
// up, its links and the language modal.
#include <gtest/gtest.h>

#include "eng/trace.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/loader_helpers.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"
#include "game/screens/ZMSettingsScreen.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/menu_helpers.hpp"

using namespace screentest;

namespace {
// The settings scene: the modal with a list taller than its view.
void registerSettingsScene() {
    // Registration just stores the builder. No modal exists until the loader brings the scene in,
    // so the tests that use it call this first and look the screen up later.
    eng::scene::registerScene("SettingsMenu", [](eng::Scene&) {
        Parts p;
        ScreenDef d;
        d.tagged = true;
        d.button = false;
        // makeScreen fills p, and the scroll view below is parented to p.container, so this call
        // has to come first.
        auto* m = makeScreen<ZMSettingsScreen>("Settings", d, &p);
        (void)m;
        auto* viewGo = eng::GameObject::Create("Scroll View", &p.container->transform());
        eng::ui::RectTransform::of(*viewGo)->setSizeDelta({800, 600});
        auto* scroll = viewGo->AddComponent<eng::ui::ScrollRect>();
        auto* contentGo = eng::GameObject::Create("Content", &viewGo->transform());
        auto* content = eng::ui::RectTransform::of(*contentGo);
        // The content is 2000 high in a view of 600, which leaves 1400 to scroll. If it fitted the
        // view, the scroll position checked by the first test would say nothing.
        content->setSizeDelta({800, 2000});
        contentGo->AddComponent<eng::ui::Image>();
        scroll->content = eng::Ref<eng::ui::RectTransform>(content);
    });
}

// Gives null when the modal has no list below it, so the first test asserts on it before reading
// the position.
eng::ui::ScrollRect* listOf(ZMSettingsScreen* s) { return s->GetComponentInChildren<eng::ui::ScrollRect>(); }
} // namespace

// Presents the modal twice: the first time its scene has to be loaded, the second time the
// instance that was hidden is shown again. The pointer s is used across both, so hiding must not
// destroy the modal.
TEST(ZMSettingsScreen, OpensWithoutItsSlideAtTheTopOfItsListEveryTime) {
    testing_support::Harness h;
    makeLoader({});
    registerSettingsScene();
    h.frame();
    ZMSettingsScreen::Present();
    // The scene comes in through the loader over some frames, so the screen can be looked up only
    // after these have run.
    h.frames(5);
    auto* s = BRVUI::GetScreen<ZMSettingsScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsVisible());
    ASSERT_NE(listOf(s), nullptr);
    EXPECT_NEAR(listOf(s)->normalizedPosition().y, 1.0f, 1e-4f);
    // Scrolls to the other end of the list (0, where 1 is the top), so the last check passes only
    // if the second Present puts the list back.
    listOf(s)->setNormalizedPosition({0.0f, 0.0f});
    s->Hide(true);
    ZMSettingsScreen::Present();
    h.frames(2);
    EXPECT_TRUE(s->IsVisible());
    EXPECT_NEAR(listOf(s)->normalizedPosition().y, 1.0f, 1e-4f);
}

// The modal is made directly here, without loader or scene, and no frame is run: the menu must
// hide and come back within the Show and OnCloseClicked calls themselves.
TEST(ZMSettingsScreen, TheMainMenuHidesWhileItIsUp) {
    testing_support::Harness h;
    menutest::Menu menu = menutest::makeMenuScreen();
    menu.screen->Show(true);
    auto* s = makeScreen<ZMSettingsScreen>("Settings");
    BRVUI::AddScreen(s);
    // A starting value other than "settings", so the check below proves that Show wrote it.
    ZMStats::MusicToggleScreen = "pause";
    s->Show(true);
    EXPECT_FALSE(menu.screen->IsVisible());
    EXPECT_EQ(ZMStats::MusicToggleScreen, "settings");
    s->OnCloseClicked();
    EXPECT_TRUE(menu.screen->IsVisible());
}

// The buttons are pressed through SendMessage, so the test also covers the handler names by which
// a button would reach the screen.
TEST(ZMSettingsScreen, ItsSocialButtonsOpenTheConfiguredPagesInTheBrowser) {
    testing_support::Harness h;
    auto* s = makeScreen<ZMSettingsScreen>("Settings");
    s->facebookPageId = "zumigame";
    s->twitterUserName = "zumi_game";
    eng::trace::keepInMemory(true);
    // Drops what was traced before the presses; the count of two lines below depends on it.
    eng::trace::clear();
    s->gameObject().SendMessage("OnFacebookButtonPressed");
    s->gameObject().SendMessage("OnTwitterButtonPressed");
    // The lines are taken before keeping is switched off, and the checks then work on that copy.
    const auto lines = eng::trace::lines();
    eng::trace::keepInMemory(false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("service openURL https://www.facebook.com/zumigame"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("service openURL https://twitter.com/zumi_game"), std::string::npos) << lines[1];
}

// Both names are left at their defaults. The trace must stay empty, and the log must hold one
// message for each button.
TEST(ZMSettingsScreen, ASocialButtonWithoutItsPageConfiguredOpensNothingAndSaysSo) {
    testing_support::Harness h;
    auto* s = makeScreen<ZMSettingsScreen>("Settings");
    eng::trace::keepInMemory(true);
    eng::trace::clear();
    s->OnFacebookButtonPressed();
    s->OnTwitterButtonPressed();
    const auto lines = eng::trace::lines();
    eng::trace::keepInMemory(false);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(testing_support::countLogged("no Facebook page id is configured"), 1);
    EXPECT_EQ(testing_support::countLogged("no Twitter user name is configured"), 1);
}

TEST(ZMSettingsScreen, ItsButtonsReachTheMoreGamesPageAndTheLanguageModal) {
    testing_support::Harness h;
    makeLoader({});
    // The language modal's scene has to be registered before the button is pressed, because the
    // button opens the modal through the loader.
    registerScreenScene<ZMSelectLanguageModal>("SelectLanguageModal", {.transition = true});
    h.frame();
    auto* s = makeScreen<ZMSettingsScreen>("Settings");
    s->gameObject().SendMessage("OnMoreGamesPressed"); // the publisher's page, on the desktop a log line
    EXPECT_EQ(testing_support::countLogged("Fernhub: OpenMoreGames() (when on mobile platform)"), 1);
    s->OnLanguageButtonPressed();
    h.frames(5);
    auto* language = BRVUI::GetScreen<ZMSelectLanguageModal>();
    ASSERT_NE(language, nullptr);
    EXPECT_TRUE(language->IsVisible());
    EXPECT_TRUE(language->Transition()->animationEnabled); // with its slide
}

// Enters through the static call of the menu manager, so the manager must exist and have had its
// first frame before OnSettings.
TEST(ZMSettingsScreen, TheMenuManagerOpensIt) {
    testing_support::Harness h;
    makeLoader({});
    registerSettingsScene();
    menutest::makeMenuManager();
    h.frame();
    ZMMenuManager::OnSettings();
    h.frames(5);
    ASSERT_NE(BRVUI::GetScreen<ZMSettingsScreen>(), nullptr);
    EXPECT_TRUE(BRVUI::GetScreen<ZMSettingsScreen>()->IsVisible());
}

// Each value would alter the address if it were pasted in: by climbing the path, starting a query
// or fragment, adding a host part or breaking the line. Both handlers must reject them before
// anything is opened.
TEST(ZMSettingsScreen, APageNameThatIsNoPlainPathSegmentOpensNothing) {
    testing_support::Harness h;
    auto* s = makeScreen<ZMSettingsScreen>("Settings");
    eng::trace::keepInMemory(true);
    for (const char* bad : {"../evil", "zumi?x=1", "zumi game", "zumi#top", "me@example.com", "..", "a\nb"}) {
        // Cleared on each pass, so a failure is reported against the value that caused it and not
        // against a later one.
        eng::trace::clear();
        s->facebookPageId = bad;
        s->twitterUserName = bad;
        s->OnFacebookButtonPressed();
        s->OnTwitterButtonPressed();
        EXPECT_TRUE(eng::trace::lines().empty()) << bad;
    }
    eng::trace::keepInMemory(false);
    // The log is not cleared in the loop, so the count covers the whole run: 7 values times 2
    // buttons makes 14.
    EXPECT_EQ(testing_support::countLogged("is not a plain page name; the link opens nothing"), 14);
    // The message names the link and quotes the value, so this text fits just one of the 14
    // messages.
    EXPECT_EQ(testing_support::countLogged("Facebook page id '../evil'"), 1);
}
