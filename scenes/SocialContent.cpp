/*
 * Builds two social panels under a parent the caller gives and returns the component that runs
 * each. The connect toggle is one object where a button's click is passed on to a ToggleButton.
 * The friends list is made first as a bare component, and the scroll view, grid, two cell
 * templates and connect prompt are then built round it and handed over through its reference
 * fields. Nothing here fills the grid; it starts empty.
 */
#include "scenes/SocialContent.hpp"

#include "eng/ui.hpp"
#include "framework/ui/ToggleButton.hpp"
#include "game/screens/ZMButton.hpp"
#include "scenes/UIParts.hpp"
#include "services/FBook/FBLeaderboardInviteEntry.hpp"
#include "services/FBook/FBMono.hpp"
#include "services/FBook/FBUIGraphicField.hpp"
#include "services/FBook/ZMFacebookConnectToggleButtonController.hpp"
#include "services/FBook/ZMFriendsList.hpp"
#include "services/FBook/ZMFriendsListCell.hpp"

using namespace eng;

namespace social_content {
namespace {

const Color kSocialBlue(0.23f, 0.35f, 0.6f, 1.0f);
const Color kPanel(1.0f, 1.0f, 1.0f, 0.12f);

using namespace ui_parts;

// The modals' "Connect" in the current language.
ui::Text* connectCaption(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at = {0, 0}) {
    return localized(parent, name, size, at, 44, "CONNECT_TITLE", "MODALS", true);
}

// A cell template: inactive, beside the grid, so clearing the grid leaves it.
GameObject* cellTemplate(Transform& parent, const char* name, glm::vec2 size) {
    GameObject* go = child(parent, name, size, {0, 0});
    go->AddComponent<ui::Image>()->color = kPanel;
    go->SetActive(false);
    return go;
}

// The list keeps only a reference to this inactive cell, so the object has to stay alive under the
// root for as long as cells are made from it.
void friendCell(ZMFriendsList& friends, Transform& root, glm::vec2 cell) {
    GameObject* go = cellTemplate(root, "FriendCell", cell);
    auto* c = go->AddComponent<ZMFriendsListCell>();
    c->rankText = Ref<ui::Text>(label(go->transform(), "Rank", {cell.x, 60}, {0, 0}, 40, true));
    friends.friendCellTemplate = go->ref();
}

void inviteCell(ZMFriendsList& friends, Transform& root, glm::vec2 cell) {
    GameObject* go = cellTemplate(root, "InviteCell", cell);
    auto* b = go->AddComponent<ui::Button>();
    // The click goes to the list itself, not to the cell, so OnInvitePressed needs no knowledge of
    // which cell was pressed.
    b->onClick.add(call(friends, &ZMFriendsList::OnInvitePressed));
    go->AddComponent<FBLeaderboardInviteEntry>()->inviteButton = Ref<ui::Button>(b);
    label(go->transform(), "Plus", cell, {0, 0}, 96, true)->text = "+";
    friends.inviteCellTemplate = go->ref();
}

} // namespace

ZMFacebookConnectToggleButtonController* AddConnectToggle(Transform& parent, glm::vec2 at) {
    const glm::vec2 size{420, 120};
    GameObject* go = child(parent, kConnectToggle, size, at);
    go->AddComponent<ui::Image>()->color = kSocialBlue;
    auto* controller = go->AddComponent<ZMFacebookConnectToggleButtonController>();
    auto* toggle = go->AddComponent<ToggleButton>();
    // The button does not switch anything itself: it calls OnClick of the ToggleButton on the same
    // object, which is why the toggle is added first.
    go->AddComponent<ui::Button>()->onClick.add(call(*toggle, &ToggleButton::OnClick));
    go->AddComponent<ZMButton>();
    connectCaption(go->transform(), "Caption", size);
    return controller;
}

ZMFriendsList* AddFriendsList(Transform& parent, glm::vec2 at) {
    // A row of four cells is 4 * 180 + 3 * 12 = 756 wide and fits the 900 of the view; a fifth
    // makes it 948, and the row has to be scrolled.
    const glm::vec2 size{900, 360}, cell{180, 240};
    GameObject* root = child(parent, kFriendsList, size, at);
    auto* friends = root->AddComponent<ZMFriendsList>();
    root->AddComponent<BRV::FBook::FBMono>();

    GameObject* view = child(root->transform(), "FriendsScroll", {size.x, cell.y}, {0, 40});
    view->AddComponent<ui::Image>()->color = kPanel; // the surface a drag starts on
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    GameObject* gridGo = child(view->transform(), "FriendsGrid", {size.x, cell.y}, {0, 0});
    auto* grid = gridGo->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {12, 0};
    // One fixed row makes the grid grow sideways only, matching the scroll view, which has its
    // vertical movement turned off.
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    scroll->content = Ref<ui::RectTransform>(ui::RectTransform::of(*gridGo));
    friends->list = Ref<ui::GridLayoutGroup>(grid);
    friends->listScrollRect = Ref<ui::ScrollRect>(scroll);

    // Both templates hang under the root and not under the grid, so they take no place in the row.
    friendCell(*friends, root->transform(), cell);
    inviteCell(*friends, root->transform(), cell);

    // The prompt to connect, shown as the social state allows.
    GameObject& prompt =
        connectCaption(root->transform(), "ConnectToFacebook", {size.x, 100}, {0, -130})->gameObject();
    // The prompt's own object carries the field component, and the list gets a reference to that
    // same object.
    prompt.AddComponent<BRV::FBook::FBUIGraphicField>();
    friends->connectToFacebook = prompt.ref();
    return friends;
}

} // namespace social_content
