// The social parts as the modals carry them: the connect toggle pressed through the UI stays off, and
// the friends list comes with every reference it needs, its cell templates outside the grid, its
// invite cell's button wired and its visibility open to the social state. Headless on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppScript.hpp"
#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/ui/ToggleButton.hpp"
#include "scenes/SocialContent.hpp"
#include "services/FBook/FBLeaderboardInviteEntry.hpp"
#include "services/FBook/FBMono.hpp"
#include "services/FBook/FBUIGraphicField.hpp"
#include "services/FBook/ZMFacebookConnectToggleButtonController.hpp"
#include "services/FBook/ZMFriendsList.hpp"
#include "services/FBook/ZMFriendsListCell.hpp"
#include "support/harness.hpp"

namespace {

// A bare canvas on a running engine, so the social parts can be tested without loading a whole
// modal.
struct Panel {
    testing_support::Harness h;
    // Must stay below the harness: members are initialised in the order they are declared, and the
    // object needs a running engine to be created in.
    eng::GameObject* canvas = eng::GameObject::Create("SocialCanvas");
    Panel() {
        eng::ui::RectTransform::of(*canvas)->setSizeDelta({1080, 1920});
        canvas->AddComponent<eng::ui::Canvas>();
        canvas->AddComponent<eng::ui::GraphicRaycaster>();
    }
    void press(const std::string& name) {
        // A failed press returns from here before the frames run, but does not stop the calling
        // test.
        ASSERT_EQ(app_script::Press(name), "") << name;
        h.frames(3);
    }
};

TEST(SocialContent, TheConnectTogglePressedThroughTheUIStaysOff) {
    Panel p;
    ZMFacebookConnectToggleButtonController* c =
        social_content::AddConnectToggle(p.canvas->transform(), {0, -200});
    ASSERT_NE(c, nullptr);
    eng::GameObject& go = c->gameObject();
    EXPECT_EQ(go.name, social_content::kConnectToggle);
    ASSERT_NE(go.GetComponent<ToggleButton>(), nullptr);
    EXPECT_EQ(go.GetComponent<ToggleButton>()->controller(), c);
    auto* button = go.GetComponent<eng::ui::Button>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    // Added beside the toggle's own handling, only to count the presses that arrive.
    button->onClick.add([&] { ++clicks; });
    // Checked after every press because an ordinary toggle would read on, off, on; looking only
    // after an even number of presses would miss that.
    for (int i = 0; i < 3; ++i) {
        p.press(social_content::kConnectToggle);
        EXPECT_FALSE(go.GetComponent<ToggleButton>()->IsOn()) << i;
    }
    // Without this count the toggle would also seem to stay off if no press ever reached it.
    EXPECT_EQ(clicks, 3) << "the presses reached the button";
    eng::Transform* caption = go.transform().Find("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->gameObject().GetComponent<eng::ui::Text>()->text, "CONNECT");
}

TEST(SocialContent, TheFriendsListComesWithItsPartsAndStaysEmpty) {
    Panel p;
    ZMFriendsList* f = social_content::AddFriendsList(p.canvas->transform());
    ASSERT_NE(f, nullptr);
    std::vector<std::string> unset;
    f->UnsetReferences(unset);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(unset.empty()) << unset.front();
    // The scroll area must move the very object that holds the cells, or the list would fill
    // without scrolling.
    EXPECT_EQ(f->listScrollRect->content.get(), f->list->gameObject().GetComponent<eng::ui::RectTransform>());
    EXPECT_NE(f->friendCellTemplate.get()->GetComponent<ZMFriendsListCell>()->rankText.get(), nullptr);
    EXPECT_FALSE(f->friendCellTemplate.get()->activeSelf());
    EXPECT_FALSE(f->inviteCellTemplate.get()->activeSelf());

    // Setup clears the grid, so templates kept inside it would be lost with the old cells. Two
    // frames pass before the pointers are read again.
    f->Setup();
    p.h.frames(2);
    EXPECT_NE(f->friendCellTemplate.get(), nullptr) << "clearing the grid leaves the templates";
    EXPECT_NE(f->inviteCellTemplate.get(), nullptr);

    auto* invite = f->inviteCellTemplate.get()->GetComponent<FBLeaderboardInviteEntry>();
    ASSERT_NE(invite, nullptr);
    ASSERT_NE(invite->inviteButton.get(), nullptr);
    // Raised directly because the template is inactive and cannot be pressed through the UI; the
    // log line then shows that the button is wired to its entry.
    invite->inviteButton->onClick.raise();
    EXPECT_TRUE(p.h.logged("OnInvitePressed"));
}

TEST(SocialContent, TheFriendsListShowsAsTheSocialStateAllows) {
    Panel p;
    ZMFriendsList* f = social_content::AddFriendsList(p.canvas->transform());
    auto* mono = f->gameObject().GetComponent<BRV::FBook::FBMono>();
    ASSERT_NE(mono, nullptr);
    auto* prompt = f->connectToFacebook.get()->GetComponent<BRV::FBook::FBUIGraphicField>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_NE(prompt->UIText(), nullptr);
    // Checked before anything is hidden, so that the TryShow below is known to start from a state
    // that permits showing.
    EXPECT_TRUE(mono->CanBeMadeVisible()) << "nothing in the list forbids it";
    mono->HideObject();
    mono->TryShow();
    // The list was hidden just before, so being active here is the work of TryShow.
    EXPECT_TRUE(f->gameObject().activeSelf());
    // The prompt sits on the connectToFacebook object itself, so hiding the field switches that
    // whole object off.
    prompt->Hide();
    EXPECT_FALSE(f->connectToFacebook.get()->activeSelf());
}

} // namespace
