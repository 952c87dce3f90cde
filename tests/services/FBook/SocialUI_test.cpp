// The social UI parts: FBMono's visibility over its hierarchy, FBUIGraphicField's cached fields, the
// post texts, the connect toggle that stays off, and the friends list's clearing and scrolling.
// Headless on the virtual clock.
#include <gtest/gtest.h>

#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/ui/ToggleButton.hpp"
#include "services/FBook/FBExceptions.hpp"
#include "services/FBook/FBGame.hpp"
#include "services/FBook/FBMono.hpp"
#include "services/FBook/FBUIGraphicField.hpp"
#include "services/FBook/IFBVisible.hpp"
#include "services/FBook/ZMFacebook.hpp"
#include "services/FBook/ZMFacebookConnectToggleButtonController.hpp"
#include "services/FBook/ZMFriendsList.hpp"
#include "services/FBook/ZMFriendsListCell.hpp"
#include "support/harness.hpp"

namespace {

using BRV::FBook::FBMono;
using BRV::FBook::FBUIGraphicField;

// A social part that shows only while `visible` says so.
class GatedField : public FBMono, public BRV::FBook::IFBVisible {
  public:
    // Read at each call of IsVisible, so a test can open or close the gate after the component has
    // been added.
    bool visible = true;
    bool IsVisible() override { return visible; }
};

// Members are initialised from top to bottom, so the harness stands before the objects and each
// parent before its child. The part under test sits in the middle, with one object above and one
// below to carry a gate.
struct Hierarchy {
    testing_support::Harness h;
    eng::GameObject* top = eng::GameObject::Create("Top");
    eng::GameObject* middle = eng::GameObject::Create("Middle", &top->transform());
    eng::GameObject* bottom = eng::GameObject::Create("Bottom", &middle->transform());
    FBMono* mono = middle->AddComponent<FBMono>();
};

TEST(FBMono, WithNoGateInItsHierarchyItCanAlwaysBeShown) {
    Hierarchy s;
    // Plain parts around it are no gates; only those that implement IFBVisible are asked.
    s.top->AddComponent<FBMono>();
    s.bottom->AddComponent<FBMono>();
    EXPECT_TRUE(s.mono->CanBeMadeVisible());
    s.mono->HideObject();
    EXPECT_FALSE(s.middle->activeSelf());
    s.mono->TryShow();
    EXPECT_TRUE(s.middle->activeSelf());
}

TEST(FBMono, AGateAboveOrBelowForbidsShowing) {
    // Places the gate above, below and on the object itself, with a fresh hierarchy for each
    // round.
    for (int where = 0; where < 3; ++where) {
        Hierarchy s;
        eng::GameObject* host = where == 0 ? s.top : where == 1 ? s.bottom : s.middle;
        auto* gate = host->AddComponent<GatedField>();
        gate->visible = false;
        if (where == 1) s.bottom->SetActive(false); // inactive ones count too
        // Hidden first, because an object that was already active would stay so even if TryShow
        // did nothing.
        s.mono->HideObject();
        EXPECT_FALSE(s.mono->CanBeMadeVisible()) << where;
        s.mono->TryShow();
        EXPECT_FALSE(s.middle->activeSelf()) << where;
        s.mono->ShowObject();
        EXPECT_TRUE(s.middle->activeSelf()) << "ShowObject asks no one";
    }
}

TEST(FBMono, AGateThatAllowsLetsItShow) {
    Hierarchy s;
    // The object with the gate is asked and agrees, so TryShow acts as it does without a gate.
    s.bottom->AddComponent<GatedField>()->visible = true;
    s.mono->HideObject();
    s.mono->TryShow();
    EXPECT_TRUE(s.middle->activeSelf());
}

TEST(FBUIGraphicField, FindsItsFieldsAndNamesTheMissingKind) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Field");
    auto* text = go->AddComponent<eng::ui::Text>();
    auto* field = go->AddComponent<FBUIGraphicField>();
    EXPECT_EQ(field->UIText(), text);
    // A text is also a graphic, so Widget and UIText return the same component.
    EXPECT_EQ(field->Widget(), text) << "the text is the object's graphic";
    // A missing kind gives null and a log line naming the object; the kind that was found logs
    // nothing, as the check after it shows.
    EXPECT_EQ(field->UIImage(), nullptr);
    EXPECT_TRUE(h.logged("FBUIGraphicField: Field has no UI image"));
    EXPECT_FALSE(h.logged("has no UI text"));
    field->Hide();
    EXPECT_FALSE(go->activeSelf());
    field->Show();
    EXPECT_TRUE(go->activeSelf());

    // With no graphic at all, each getter names its own missing kind, so the log tells which one
    // was asked for.
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<FBUIGraphicField>();
    EXPECT_EQ(bare->Widget(), nullptr);
    EXPECT_EQ(bare->UIText(), nullptr);
    EXPECT_TRUE(h.logged("FBUIGraphicField: Bare has no UI graphic"));
    EXPECT_TRUE(h.logged("FBUIGraphicField: Bare has no UI text"));
}

TEST(ZMFacebook, TheTitleCarriesTheScoreWithGroupSeparators) {
    EXPECT_EQ(ZMFacebook::GetPostTitle(1234), "I just scored 1,234 playing ZUMI!");
    EXPECT_EQ(ZMFacebook::GetPostTitle(7), "I just scored 7 playing ZUMI!");
    EXPECT_EQ(ZMFacebook::GetPostTitle(1234567), "I just scored 1,234,567 playing ZUMI!");
    // The dash is written as its three UTF-8 bytes. The space after \x93 ends the escape; a hex
    // digit placed directly there would be read as part of it.
    EXPECT_EQ(ZMFacebook::GetPostCaption(), "Try your luck \xE2\x80\x93 it's free!") << "with an en dash";
    // There is no result to compare; the call only has to return.
    ZMFacebook::PostScore(10);
}

TEST(FBook, KeysAndErrorTypes) {
    EXPECT_EQ(BRV::FBook::FBGame::Rank, "fbook_rank");
    EXPECT_EQ(BRV::FBook::FBGame::RankDropped, "fbook_rank_dropped");
    // All three derive from std::runtime_error, so one handler for that type catches them.
    EXPECT_THROW(throw BRV::FBook::MissingDataException(), std::runtime_error);
    EXPECT_THROW(throw BRV::FBook::MissingUserException(), std::runtime_error);
    EXPECT_THROW(throw BRV::FBook::UserNotAvailableException(), std::runtime_error);
}

TEST(ZMFacebookConnectToggleButtonController, StaysOffWhateverIsPressed) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Connect");
    auto* image = go->AddComponent<eng::ui::Image>();
    auto* controller = go->AddComponent<ZMFacebookConnectToggleButtonController>();
    auto* toggle = go->AddComponent<ToggleButton>();
    // Two separate sprites, so comparing pointers tells the off picture from the on picture.
    toggle->offState = std::make_shared<eng::render::Sprite>();
    toggle->onState = std::make_shared<eng::render::Sprite>();
    // Three presses cover both an odd and an even number, so a toggle that merely flipped back
    // would be noticed.
    for (int i = 0; i < 3; ++i) {
        toggle->OnClick();
        EXPECT_FALSE(toggle->IsOn()) << i;
    }
    EXPECT_FALSE(controller->OnClick());
    // Setting the state directly, on the controller and on the toggle, has no more effect than a
    // click.
    controller->IsOn(true);
    toggle->IsOn(true);
    EXPECT_FALSE(controller->IsOn());
    EXPECT_FALSE(controller->CanValueChange(true));
    // Cleared first, so that the picture found afterwards must have been set by the login change.
    image->sprite = nullptr;
    controller->OnLoginStateChange(true);
    EXPECT_EQ(image->sprite, toggle->offState) << "the login change shows the (off) picture again";
    go->SendMessage("OnLoginStateChange", false);
    EXPECT_EQ(image->sprite, toggle->offState);
}

// A friends list wired by hand. The harness comes first, because the constructor already creates
// game objects.
struct FriendsList {
    testing_support::Harness h;
    ZMFriendsList* friends = nullptr;
    eng::GameObject* grid = nullptr;
    eng::ui::ScrollRect* scroll = nullptr;
    FriendsList() {
        auto* root = eng::GameObject::Create("FriendsList");
        eng::ui::RectTransform::of(*root)->setSizeDelta({400, 200});
        friends = root->AddComponent<ZMFriendsList>();
        auto* view = eng::GameObject::Create("View", &root->transform());
        eng::ui::RectTransform::of(*view)->setSizeDelta({400, 200});
        scroll = view->AddComponent<eng::ui::ScrollRect>();
        grid = eng::GameObject::Create("Grid", &view->transform());
        // The grid is three times as wide as its 400-wide view, which leaves 800 to scroll
        // sideways. Without that excess the scroll position would have nowhere to move.
        eng::ui::RectTransform::of(*grid)->setSizeDelta({1200, 200});
        scroll->content = eng::Ref<eng::ui::RectTransform>(eng::ui::RectTransform::of(*grid));
        friends->list = eng::Ref<eng::ui::GridLayoutGroup>(grid->AddComponent<eng::ui::GridLayoutGroup>());
        friends->listScrollRect = eng::Ref<eng::ui::ScrollRect>(scroll);
    }
};

TEST(ZMFriendsList, SetupClearsEveryCellOfTheGrid) {
    FriendsList f;
    for (const char* name : {"A", "B", "C"})
        eng::GameObject::Create(name, &f.grid->transform());
    // Called before Setup, while the three cells are still there, to show that it neither adds nor
    // removes any.
    f.friends->BuildLeaderboard();
    EXPECT_EQ(f.grid->transform().children().size(), 3u) << "building adds nothing in this edition";
    f.friends->Setup();
    // The cells leave the grid only once a frame has run.
    f.h.frame();
    EXPECT_TRUE(f.grid->transform().children().empty());
    EXPECT_NE(eng::FindGameObject("Grid"), nullptr) << "the grid itself stays";
}

TEST(ZMFriendsList, TheScrollGoesBackToTheStartAfterADelay) {
    FriendsList f;
    f.scroll->setNormalizedPosition({1.0f, 0.0f});
    const float before = f.scroll->normalizedPosition().x;
    // Stops here if the view did not really move away from the start, since the final check for 0
    // would then prove nothing.
    ASSERT_GT(before, 0.5f);
    f.friends->ResetScrollPositionNextFrame();
    // One frame is shorter than the 0.03 s wait, so the position has to be unchanged. Despite the
    // method's name, the reset waits for time to pass and not simply for the next frame.
    f.h.frame();
    EXPECT_FLOAT_EQ(f.scroll->normalizedPosition().x, before) << "0.03 s have not passed yet";
    f.h.seconds(0.05f);
    // 1 was the far end and 0 is the start. The tolerance allows for rounding when the position is
    // worked out from the content's place.
    EXPECT_NEAR(f.scroll->normalizedPosition().x, 0.0f, 1e-4f);
}

TEST(ZMFriendsList, WithoutItsPartsItOnlyLogs) {
    testing_support::Harness h;
    auto* friends = eng::GameObject::Create("Bare")->AddComponent<ZMFriendsList>();
    // Nothing has been assigned, so both calls must return after a log line instead of following
    // an empty reference.
    friends->Setup();
    friends->ResetScrollPosition();
    EXPECT_TRUE(h.logged("ZMFriendsList: no list is set; nothing to clear"));
    EXPECT_TRUE(h.logged("ZMFriendsList: no scroll view is set; the position stays"));
    std::vector<std::string> unset;
    friends->UnsetReferences(unset);
    // A bare component reports five references. A new one that UnsetReferences also reports
    // changes this number.
    EXPECT_EQ(unset.size(), 5u);
    friends->OnInvitePressed();
    EXPECT_TRUE(h.logged("OnInvitePressed"));
}

TEST(ZMFriendsListCell, ShowsTheRankAsText) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Cell");
    auto* cell = go->AddComponent<ZMFriendsListCell>();
    // Without a text the rank is not shown; the log line carries the object's name, so the cell
    // can be found in the scene.
    cell->SetRank(3);
    EXPECT_TRUE(h.logged("ZMFriendsListCell: no rank text is set on Cell"));
    auto* text = eng::GameObject::Create("Rank", &go->transform())->AddComponent<eng::ui::Text>();
    // The reference is set by hand: adding a child with a text does not connect it to the cell
    // here.
    cell->rankText = eng::Ref<eng::ui::Text>(text);
    cell->SetRank(12);
    EXPECT_EQ(text->text, "12");
}

} // namespace
