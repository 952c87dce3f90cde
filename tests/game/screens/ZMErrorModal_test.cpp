// The error modal: loaded on its first presentation and kept, shown with its localized texts, the
// caller's message in place of its own text only when there is one, and a scene holding another screen
// shown without the message step.
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/BRVUI.hpp"
#include "framework/ui/loader_helpers.hpp"
#include "game/screens/ZMErrorModal.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "support/harness.hpp"
#include "tests/services/Localization/localization_helpers.hpp"

using namespace screentest;

namespace {

constexpr const char* kOwnText = "Something went wrong. Please try again later.";

// The scene "ErrorModal": the modal with its localized title and its message label.
void registerErrorScene() {
    eng::scene::registerScene(ZMErrorModal::kSceneName, [](eng::Scene&) {
        Parts p;
        auto* m = makeScreen<ZMErrorModal>("ErrorModal", {.button = false, .tagged = true}, &p);
        l10ntest::addLabel(p.container->transform(), "ERROR_TITLE", "MODALS");
        m->errorLabel = eng::Ref<eng::ui::Text>(
            l10ntest::textOf(l10ntest::addLabel(p.container->transform(), "ERROR_BODY", "MODALS", false)));
    });
}

ZMErrorModal* presented(testing_support::Harness& h) {
    h.frames(5);
    return BRVUI::GetScreen<ZMErrorModal>();
}

std::string message(ZMErrorModal* m) { return m->errorLabel->text; }

} // namespace

TEST(ZMErrorModal, ACallersMessageReplacesItsOwnTextAndNoneLeavesIt) {
    testing_support::Harness h;
    makeLoader({});
    registerErrorScene();
    h.frame();
    ZMErrorModal::Present("The server is down");
    ZMErrorModal* m = presented(h);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsVisible());
    EXPECT_EQ(message(m), "The server is down");
    auto* title = m->gameObject().GetComponentsInChildren<LocalizeLabel>().front();
    EXPECT_EQ(l10ntest::textOf(title)->text, "OOPS!") << "its labels are refreshed when it shows";

    // No message, an empty one and a null one: the modal's own text, refreshed in the current language.
    const std::function<void()> presents[] = {
        [] { ZMErrorModal::Present(); }, [] { ZMErrorModal::Present(std::string()); },
        [] { ZMErrorModal::Present(static_cast<const char*>(nullptr)); }};
    for (const auto& present : presents) {
        m->errorLabel->text = "an old message";
        m->OnCloseClicked();
        ASSERT_FALSE(m->IsVisible());
        present();
        EXPECT_EQ(presented(h), m) << "the loaded modal is reused";
        EXPECT_TRUE(m->IsVisible());
        EXPECT_EQ(message(m), kOwnText);
    }
}

TEST(ZMErrorModal, ASceneHoldingAnotherScreenShowsItAndSkipsTheMessage) {
    testing_support::Harness h;
    makeLoader({});
    eng::scene::registerScene(ZMErrorModal::kSceneName, [](eng::Scene&) {
        Parts p;
        makeScreen<ZMQuitGameModal>("NotTheErrorModal", {.button = false, .tagged = true}, &p);
        l10ntest::addLabel(p.container->transform(), "QUIT_QUESTION", "MODALS");
    });
    h.frame();
    ZMErrorModal::Present("The server is down");
    h.frames(5);
    auto* other = eng::FindObjectOfType<ZMQuitGameModal>();
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->IsVisible());
    auto* label = other->gameObject().GetComponentInChildren<eng::ui::Text>();
    EXPECT_EQ(label->text, "QUIT TO THE MENU?") << "refreshed, and no message written into it";
    EXPECT_EQ(BRVUI::GetScreen<ZMErrorModal>(), nullptr);
}

TEST(ZMErrorModal, TheCensusNamesAMissingMessageLabel) {
    testing_support::Harness h;
    auto* m = makeScreen<ZMErrorModal>("ErrorModal");
    std::vector<std::string> unset;
    m->UnsetReferences(unset);
    EXPECT_EQ(unset, std::vector<std::string>{"ZMErrorModal::errorLabel is unset"});
}
