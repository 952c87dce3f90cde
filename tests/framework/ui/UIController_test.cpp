// UI button events by key.
#include <gtest/gtest.h>

#include "eng/ui.hpp"
#include "framework/ui/UIController.hpp"
#include "support/harness.hpp"

TEST(UIController, EachKeyRaisesItsOwnEvent) {
    // The position in this table must equal the numeric value of the key, since the keys below are
    // cast from plain integers. A new key needs a row here and a higher bound in both loops.
    UIController::UIControllerEvent* events[] = {
        &UIController::OnPauseButtonPressed,     &UIController::OnRestartButtonPressed,
        &UIController::OnQuitButtonPressed,      &UIController::OnShareFacebookPressed,
        &UIController::OnShareTwitterPressed,    &UIController::OnShareOtherPressed,
        &UIController::OnMusicTogglePressed,     &UIController::OnSFXTogglePressed,
        &UIController::OnLeaderboardOpenPressed, &UIController::OnLeaderboardClosePressed};
    std::vector<int> heard;
    for (int i = 0; i < 10; ++i)
        events[i]->add([&heard, i] { heard.push_back(i); });
    // Keys are fired in the reverse of the order the handlers were added, so the expected list can
    // only come from matching key to event.
    for (int k = 9; k >= 0; --k)
        UIController::Trigger(static_cast<UIControllerEventKey>(k));
    EXPECT_EQ(heard, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // The values just outside the range, 10 and -1, must raise nothing, so the count stays at ten.
    UIController::Trigger(static_cast<UIControllerEventKey>(10));
    UIController::Trigger(static_cast<UIControllerEventKey>(-1));
    EXPECT_EQ(heard.size(), 10u);
}

TEST(UIController, HandlersRunInTheOrderAddedAndRemovingOneLeavesTheOther) {
    std::vector<std::string> calls;
    // add returns the token that remove takes; an unknown token, as below, removes nothing.
    const auto a = UIController::OnRestartButtonPressed.add([&] { calls.push_back("a"); });
    UIController::OnRestartButtonPressed.add([&] { calls.push_back("b"); });
    UIController::Trigger(UIControllerEventKey::OnRestartButtonPressed);
    UIController::OnRestartButtonPressed.remove(a);
    UIController::OnRestartButtonPressed.remove(12345);
    // This overload takes the event itself in place of its key. Only "b" is left to answer, hence
    // a, b, b.
    UIController::Trigger(UIController::OnRestartButtonPressed);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
    UIController::Trigger(UIControllerEventKey::OnQuitButtonPressed); // nobody listens: nothing happens
}

TEST(UIControllerEventHelper, AButtonWithAnUnsetKeyRaisesPause) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("pause button");
    go->AddComponent<eng::ui::Image>();
    auto* button = go->AddComponent<eng::ui::Button>();
    auto* helper = go->AddComponent<UIControllerEventHelper>();
    // The helper's key is left at its default, and that default raises pause.
    button->onClick.add([helper] { helper->Trigger(); });
    int pauses = 0;
    UIController::OnPauseButtonPressed.add([&] { ++pauses; });
    button->Press();
    UIController::Trigger(UIControllerEventKey::OnPauseButtonPressed); // the back key's way in
    // One pause comes from the button press through the helper, the other straight from the key.
    EXPECT_EQ(pauses, 2);
}
