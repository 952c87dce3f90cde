#include "scenes/ModalScenes.hpp"

#include <functional>
#include <utility>

#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/BRVAnimation.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "framework/ui/BRVScreenTransition.hpp"
#include "game/screens/ZMErrorModal.hpp"
#include "game/screens/ZMLeaderboardScreen.hpp"
#include "game/screens/ZMNoFBLeaderboardModal.hpp"
#include "game/screens/ZMNotificationSettingsModal.hpp"
#include "game/screens/ZMOutOfLivesModal.hpp"
#include "scenes/SocialContent.hpp"
#include "scenes/UIParts.hpp"

using namespace eng;

namespace modal_scenes {
namespace {

using namespace ui_parts;

constexpr int kModalOrder = 50; // over the menu and the game's screens
constexpr int kErrorOrder = 60; // over the other dialogs

// A label of the "MODALS" sheet in the current language.
ui::Text* modalLabel(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, int fontSize,
                     const char* key) {
    return localized(parent, name, size, at, fontSize, key, "MODALS");
}

// A captioned button whose click calls `op` on the modal while it exists.
template <class M>
ui::Button* modalButton(Transform& parent, const char* name, glm::vec2 at, const Color& color,
                        const char* key, M& modal, void (M::*op)()) {
    return button(parent, name, {360, 150}, at, color, {key, "MODALS", 64}, call(modal, op));
}

// The dialog on its canvas, with a panel that dims what lies under the dialog and takes the touches that
// miss the card, and the card's slide. The modal is added on the inactive object and set up; `fill` places
// the card's content; then the object is activated.
template <class M>
void buildModal(const char* name, int sortingOrder, glm::vec2 cardSize,
                const std::function<void(M&, Transform& card)>& fill) {
    ScreenShell s = screenShell(name, modalShell(sortingOrder));
    M* modal = addScreen<M>(s); // the menu or the game stays in view under the dialog
    ui::Image* card = modalCard(*modal, s.panelTransform(), cardSize);
    // The card slides up into place when the dialog shows and back down when it hides.
    s.go->AddComponent<BRVScreenTransition>()->container = Ref<ui::Graphic>(card);
    fill(*modal, card->transform());
    s.go->SetActive(true);
}

} // namespace

void BuildErrorModal(Scene&) {
    buildModal<ZMErrorModal>(
        ZMErrorModal::kSceneName, kErrorOrder, {900, 700}, [](ZMErrorModal& modal, Transform& card) {
            modalLabel(card, "Title", {820, 160}, {0, 230}, 72, "ERROR_TITLE");
            ui::Text* body = asWritten(modalLabel(card, "ErrorLabel", {820, 240}, {0, 40}, 48, "ERROR_BODY"));
            modal.errorLabel = Ref<ui::Text>(body);
            modalButton<BRVModal>(card, kErrorClose, {0, -220}, kYellow, "OK_TITLE", modal,
                                  &BRVModal::OnCloseClicked);
        });
}

void BuildNotificationSettingsModal(Scene&) {
    buildModal<ZMNotificationSettingsModal>(
        ZMNotificationSettingsModal::kSceneName, kModalOrder, {900, 760},
        [](ZMNotificationSettingsModal& modal, Transform& card) {
            modalLabel(card, "Title", {820, 160}, {0, 260}, 72, "NOTIFICATIONS_TITLE");
            asWritten(modalLabel(card, "Body", {820, 240}, {0, 60}, 48, "NOTIFICATIONS_BODY"));
            modalButton(card, kNotificationEnable, {-200, -240}, kYellow, "ENABLE_TITLE", modal,
                        &ZMNotificationSettingsModal::OnNotificationEnablePressed);
            modalButton<BRVModal>(card, kNotificationClose, {200, -240}, kButton, "NO_TITLE", modal,
                                  &BRVModal::OnCloseClicked);
        });
}

void BuildLeaderboardScreen(Scene&) {
    buildModal<ZMLeaderboardScreen>(
        ZMLeaderboardScreen::kSceneName, kModalOrder, {900, 1400},
        [](ZMLeaderboardScreen& modal, Transform& card) {
            modal.title =
                Ref<ui::Text>(modalLabel(card, "Title", {820, 160}, {0, 580}, 80, "LEADERBOARD_TITLE"));
            // The list rises into place each time the dialog shows; the friends list sits under it.
            GameObject* listPanel = child(card, "ListPanel", {820, 560}, {0, 210});
            slide(*listPanel, {0.0f, -0.1f});
            auto* animator = listPanel->AddComponent<BRVComponentAnimator>();
            animator->duration = 0.4f;
            modal.contentAnimator = Ref<BRVComponentAnimator>(animator);
            ui::Image* viewport = image(listPanel->transform(), "LeaderboardScroll", {820, 560}, {0, 0},
                                        Color(0.0f, 0.0f, 0.0f, 0.2f));
            viewport->raycastTarget = true; // drags on the list scroll it
            ui::Image* list = image(viewport->transform(), "ListContainer", {820, 560}, {0, 0}, Color(0.0f));
            auto* layout = list->gameObject().AddComponent<ui::VerticalLayoutGroup>();
            layout->spacing = 12.0f;
            layout->childForceExpandHeight = false;
            auto* scroll = viewport->gameObject().AddComponent<ui::ScrollRect>();
            scroll->content = Ref<ui::RectTransform>(ui::RectTransform::of(list->gameObject()));
            scroll->horizontal = false;
            modal.listContainer = Ref<ui::Image>(list);
            social_content::AddFriendsList(card, {0, -300});
            modalButton<BRVModal>(card, kLeaderboardClose, {0, -580}, kButton, "OK_TITLE", modal,
                                  &BRVModal::OnCloseClicked);
        });
}

void BuildNoFBLeaderboardModal(Scene&) {
    buildModal<ZMNoFBLeaderboardModal>(
        ZMNoFBLeaderboardModal::kSceneName, kModalOrder, {900, 700},
        [](ZMNoFBLeaderboardModal& modal, Transform& card) {
            modalLabel(card, "Title", {820, 160}, {0, 230}, 72, "LEADERBOARD_TITLE");
            modalButton(card, kNoFBConnect, {-200, -220}, kYellow, "CONNECT_TITLE", modal,
                        &ZMNoFBLeaderboardModal::OnFBConnectClicked);
            modalButton<BRVModal>(card, kNoFBClose, {200, -220}, kButton, "NO_TITLE", modal,
                                  &BRVModal::OnCloseClicked);
        });
}

void BuildOutOfLivesModal(Scene&) {
    buildModal<ZMOutOfLivesModal>(
        ZMOutOfLivesModal::kSceneName, kModalOrder, {900, 1240},
        [](ZMOutOfLivesModal& modal, Transform& card) {
            modalLabel(card, "Title", {820, 160}, {0, 500}, 80, "OUT_OF_LIVES_TITLE");
            asWritten(modalLabel(card, "Body", {820, 200}, {0, 340}, 48, "OUT_OF_LIVES_BODY"));
            asWritten(modalLabel(card, "LivesBackIn", {820, 80}, {0, 210}, 44, "LIVES_BACK_IN"));
            ui::Text* time = label(card, "TimeRemaining", {820, 120}, {0, 120}, 84, true);
            modal.timeRemainingLabel = Ref<ui::Text>(time);
            // The limit button stands where the video button stands; one of the two shows.
            auto wide = [&](const char* name, glm::vec2 at, const Color& face, const char* key,
                            void (ZMOutOfLivesModal::*op)()) {
                return button(card, name, {700, 140}, at, face, {key, "MODALS", 56},
                              op ? call(modal, op) : std::function<void()>{});
            };
            modal.adButton =
                Ref<ui::Button>(wide(kOutOfLivesWatchVideo, {0, -40}, kYellow, "WATCH_VIDEO_TITLE",
                                     &ZMOutOfLivesModal::OnWatchVideoPressed));
            modal.adLimitReachedButton =
                Ref<ui::Button>(wide(kOutOfLivesAdLimit, {0, -40}, kButton, "AD_LIMIT_TITLE", nullptr));
            modal.newFBButtons.emplace_back(wide(kOutOfLivesFreeLife, {0, -210}, kYellow, "FREE_LIFE_TITLE",
                                                 &ZMOutOfLivesModal::OnFBLifePressed));
            modal.nonNewFBButtons.emplace_back(
                wide(kOutOfLivesWait, {0, -210}, kButton, "WAIT_TITLE", &ZMOutOfLivesModal::OnCloseClicked));
            modalButton<ZMOutOfLivesModal>(card, kOutOfLivesClose, {0, -420}, kButton, "NO_TITLE", modal,
                                           &ZMOutOfLivesModal::OnCloseClicked);
            // The developer's refill, answering in a debug build only.
            button(card, kOutOfLivesCheat, {120, 120}, {370, 550}, kButton, Caption::Fixed("+", 64, true),
                   call(modal, &ZMOutOfLivesModal::CheatRestoreLives));
        });
}

void Register() {
    for (auto [name, build] :
         {std::pair{ZMErrorModal::kSceneName, &BuildErrorModal},
          std::pair{ZMNotificationSettingsModal::kSceneName, &BuildNotificationSettingsModal},
          std::pair{ZMLeaderboardScreen::kSceneName, &BuildLeaderboardScreen},
          std::pair{ZMNoFBLeaderboardModal::kSceneName, &BuildNoFBLeaderboardModal},
          std::pair{ZMOutOfLivesModal::kSceneName, &BuildOutOfLivesModal}})
        if (!scene::isRegistered(name)) scene::registerScene(name, build);
}

// ----- development scenes -------------------------------------------------------------------------

namespace {

// Presents its dialog on its first frame, once the scene is up.
class PresentOnStart : public Behaviour {
  public:
    PresentOnStart() { setWantsUpdate(false); }
    void (*present)() = nullptr;
    void Start() override {
        if (present) present();
    }
};

void presentNotificationPrompt() { ZMNotificationSettingsModal::Present(nullptr); }

// The pointer input, a screen loader kept across loads when the game has none (it fetches the dialog's
// scene as the game's does), and the object that presents the dialog.
void buildPresenter(const char* name, void (*present)()) {
    ui::EventSystem::current();
    if (!BRVScreenLoader::Exists()) {
        GameObject* loaderGo = GameObject::Create("ScreenLoader");
        loaderGo->SetActive(false);
        loaderGo->AddComponent<BRVScreenLoader>()->keepAliveAcrossScenes = true;
        loaderGo->SetActive(true);
    }
    GameObject::Create(name)->AddComponent<PresentOnStart>()->present = present;
}

} // namespace

void RegisterDevelopmentScenes() {
    const std::pair<const char*, void (*)(Scene&)> scenes[] = {
        {kLeaderboardTest,
         [](Scene&) { buildPresenter("LeaderboardPresenter", &ZMLeaderboardScreen::Present); }},
        {kNoFBLeaderboardTest,
         [](Scene&) { buildPresenter("NoFBLeaderboardPresenter", &ZMNoFBLeaderboardModal::Present); }},
        {kNotificationSettingsTest,
         [](Scene&) { buildPresenter("NotificationPromptPresenter", &presentNotificationPrompt); }},
        {kOutOfLivesTest, [](Scene&) { buildPresenter("OutOfLivesPresenter", &ZMOutOfLivesModal::Present); }},
    };
    for (const auto& [name, build] : scenes)
        if (!scene::isRegistered(name)) scene::registerScene(name, build);
}

} // namespace modal_scenes
