// The leaderboard modal: over the main menu it hides the menu and blocks every other screen's input,
// empties its list of every widget entry, runs its content animation and scrolls its list to the top;
// closing it shows the menu again and lets the other screens take input.
#include <gtest/gtest.h>

#include "framework/ui/BRVUI.hpp"
#include "framework/ui/BVUIWidget.hpp"
#include "framework/ui/loader_helpers.hpp"
#include "game/screens/ZMLeaderboardScreen.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/menu_helpers.hpp"

using namespace screentest;

namespace {

// Shows the leaderboard modal over other screens and checks what it does to them, to its own list
// and to its scroll position. makeBoard builds a modal whose references are all set and registers
// it with BRVUI; Board keeps pointers to the parts the tests look at. Visibility is read from the
// screens, and blocked input from their raycasters. The last test instead goes through Present,
// which loads the modal from its registered scene.
struct Board {
    ZMLeaderboardScreen* modal = nullptr;
    eng::ui::ScrollRect* scroll = nullptr;
    eng::GameObject *entryA = nullptr, *entryB = nullptr, *hiddenEntry = nullptr, *plain = nullptr;
};

// The BVUIWidget is what makes the object an entry to be cleared; the image and size only give it
// a body in the list.
eng::GameObject* entry(eng::Transform& parent, const char* name) {
    auto* go = eng::GameObject::Create(name, &parent);
    eng::ui::RectTransform::of(*go)->setSizeDelta({800, 400});
    go->AddComponent<eng::ui::Image>();
    go->AddComponent<BRV::UI::BVUIWidget>();
    return go;
}

// The modal with a list taller than its view: two widget entries, one switched off, and an object
// that is no widget.
Board makeBoard() {
    Board b;
    Parts p;
    // The parts are filled in through the pointer, so the scroll view and title can be placed
    // inside the modal's own container.
    b.modal = makeScreen<ZMLeaderboardScreen>("Leaderboard", {.button = false}, &p);
    auto* view = eng::GameObject::Create("Scroll", &p.container->transform());
    eng::ui::RectTransform::of(*view)->setSizeDelta({800, 600});
    b.scroll = view->AddComponent<eng::ui::ScrollRect>();
    auto* listGo = eng::GameObject::Create("List", &view->transform());
    // 2000 of content in a view of 600 leaves 1400 to scroll, so top and bottom are different
    // positions.
    eng::ui::RectTransform::of(*listGo)->setSizeDelta({800, 2000});
    auto* list = listGo->AddComponent<eng::ui::Image>();
    listGo->AddComponent<BRV::UI::BVUIWidget>(); // the container itself is kept
    b.scroll->content = eng::Ref<eng::ui::RectTransform>(eng::ui::RectTransform::of(*listGo));
    b.entryA = entry(listGo->transform(), "EntryA");
    b.entryB = entry(b.entryA->transform(), "EntryB"); // nested in another entry
    b.hiddenEntry = entry(listGo->transform(), "HiddenEntry");
    // Switched off to check that the clearing also looks at inactive objects.
    b.hiddenEntry->SetActive(false);
    b.plain = eng::GameObject::Create("NotAnEntry", &listGo->transform());
    b.modal->listContainer = eng::Ref<eng::ui::Image>(list);
    b.modal->title = eng::Ref<eng::ui::Text>(
        eng::GameObject::Create("Title", &p.container->transform())->AddComponent<eng::ui::Text>());
    b.modal->contentAnimator = eng::Ref<BRVComponentAnimator>(view->AddComponent<BRVComponentAnimator>());
    BRVUI::AddScreen(b.modal);
    return b;
}

// A screen whose raycaster is disabled gets no pointer events, so this tells a blocked screen from
// an open one even while both are visible.
bool respondsToEvents(BRVScreen* s) { return s->GraphicsRaycaster()->enabled(); }

} // namespace

TEST(ZMLeaderboardScreen, OverTheMenuItHidesTheMenuAndBlocksTheOtherScreensUntilItCloses) {
    testing_support::Harness h;
    menutest::Menu menu = menutest::makeMenuScreen();
    // The menu and the other screen must be up before the modal shows, or there would be nothing
    // to hide or block and the checks after closing would prove nothing.
    menu.screen->Show(true);
    auto* other = makeScreen<BRVScreen>("Other");
    BRVUI::AddScreen(other);
    other->Show(true);
    Board b = makeBoard();
    b.modal->Show(true);
    EXPECT_FALSE(menu.screen->IsVisible());
    EXPECT_FALSE(respondsToEvents(other));
    EXPECT_TRUE(respondsToEvents(b.modal));
    // Closing has to undo both effects: the menu is visible again, and both screens take events.
    b.modal->OnCloseClicked();
    EXPECT_FALSE(b.modal->IsVisible());
    EXPECT_TRUE(menu.screen->IsVisible());
    EXPECT_TRUE(respondsToEvents(other));
    EXPECT_TRUE(respondsToEvents(menu.screen));
}

TEST(ZMLeaderboardScreen, ShowingEmptiesTheListRunsTheAnimationAndScrollsToTheTop) {
    testing_support::Harness h;
    Board b = makeBoard();
    // Starts at the bottom, y = 0, so that reading 1 after the show proves the list was moved to
    // its top.
    b.scroll->setNormalizedPosition({0.0f, 0.0f});
    // Refs are taken before the show because the raw pointers would dangle once the entries are
    // destroyed; a ref's get() then gives null.
    eng::ObjectRef a = b.entryA->ref(), nested = b.entryB->ref(), hidden = b.hiddenEntry->ref(),
                   plain = b.plain->ref(), list = b.modal->listContainer->gameObject().ref();
    b.modal->Show(true);
    EXPECT_NEAR(b.scroll->normalizedPosition().y, 1.0f, 1e-4f);
    // Asserted, not just expected, since the next line dereferences the timer.
    ASSERT_TRUE(b.modal->contentAnimator->timer);
    EXPECT_TRUE(b.modal->contentAnimator->timer->IsRunning());
    // The entries are looked at only after a frame, which gives their destruction time to take
    // effect.
    h.frame();
    EXPECT_FALSE(a.get());
    EXPECT_FALSE(nested.get());
    EXPECT_FALSE(hidden.get()) << "a switched-off entry goes too";
    EXPECT_TRUE(plain.get()) << "only widgets are entries";
    EXPECT_TRUE(list.get()) << "the container stays";
}

TEST(ZMLeaderboardScreen, PresentLoadsItsSceneAndShowsIt) {
    testing_support::Harness h;
    makeLoader({});
    // Registered before Present so the load can find the scene by its name. The modal built here
    // is tagged, and its list container, title and animator are left unset.
    eng::scene::registerScene(ZMLeaderboardScreen::kSceneName, [](eng::Scene&) {
        makeScreen<ZMLeaderboardScreen>("Leaderboard", {.button = false, .tagged = true});
    });
    h.frame();
    ZMLeaderboardScreen::Present();
    // The load and the show are spread over frames, so the screen is looked up only after a few of
    // them.
    h.frames(5);
    auto* m = BRVUI::GetScreen<ZMLeaderboardScreen>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsVisible());
    std::vector<std::string> unset;
    m->UnsetReferences(unset);
    // Exactly the three references that this bare modal lacks are reported.
    EXPECT_EQ(unset.size(), 3u) << "the list container, title and content animation are named";
}
