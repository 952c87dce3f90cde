#include "scenes/ModalScenes.hpp"

#include <functional>
#include <utility>

#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/BRVAnimation.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "framework/ui/BRVScreenTransition.hpp"
#include "framework/ui/BRVUIBasicAnimation.hpp"
#include "framework/ui/BRVUIScreenLoader.hpp"
#include "game/screens/ZMErrorModal.hpp"
#include "game/screens/ZMLeaderboardScreen.hpp"
#include "game/screens/ZMNoFBLeaderboardModal.hpp"
#include "game/screens/ZMNotificationSettingsModal.hpp"
#include "scenes/SocialContent.hpp"
#include "services/Localization/LocalizeLabel.hpp"

using namespace eng;

namespace modal_scenes {
namespace {

const Color kCard(0.16f, 0.07f, 0.22f, 1.0f);
const Color kYellow(1.0f, 0.85f, 0.2f, 1.0f);
const Color kInk(0.28f, 0.1f, 0.37f, 1.0f);
const Color kButton(1.0f, 1.0f, 1.0f, 0.18f);
constexpr int kModalOrder = 50; // over the menu and the game's screens
constexpr int kErrorOrder = 60; // over the other dialogs

GameObject* child(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at) {
    auto* go = GameObject::Create(name, &parent);
    auto* rt = ui::RectTransform::of(*go);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return go;
}

ui::Image* image(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, const Color& color) {
    auto* img = child(parent, name, size, at)->AddComponent<ui::Image>();
    img->color = color;
    img->raycastTarget = false;
    return img;
}

// A label showing the key of the "MODALS" sheet in the current language.
ui::Text* localized(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, int fontSize,
                    const char* key, bool capitalise = true) {
    auto* t = child(parent, name, size, at)->AddComponent<ui::Text>();
    t->fontSize = fontSize;
    t->alignment = ui::TextAnchor::MiddleCenter;
    t->color = Color(1.0f);
    t->raycastTarget = false;
    auto* l = t->gameObject().AddComponent<LocalizeLabel>();
    l->key = key;
    l->sheet = "MODALS";
    l->autoCapitalise = capitalise;
    return t;
}

// A captioned button whose click calls `op` on the modal while it exists.
template <class M>
ui::Button* button(Transform& parent, const char* name, glm::vec2 at, const Color& color, const char* key,
                   M& modal, void (M::*op)()) {
    GameObject* go = child(parent, name, {360, 150}, at);
    go->AddComponent<ui::Image>()->color = color;
    auto* b = go->AddComponent<ui::Button>();
    Ref<M> self(&modal);
    b->onClick.add([self, op] {
        if (M* m = self.get()) (m->*op)();
    });
    ui::Text* caption = localized(go->transform(), "Caption", {360, 150}, {0, 0}, 64, key);
    if (color.a > 0.5f && color.r + color.g + color.b > 1.9f)
        caption->color = kInk; // dark on a bright button
    return b;
}

// The dialog's object: a canvas over the screen with its raycaster, the contents filling it and a panel
// that dims what lies under the dialog and takes the touches that miss the card, and the card's slide. The
// modal is added on the inactive object and set up; `fill` places the card's content; then the object is
// activated.
template <class M>
void buildModal(const char* name, int sortingOrder, glm::vec2 cardSize,
                const std::function<void(M&, Transform& card)>& fill) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    go->tag = BRVUIScreenLoader::kOverlayTag;
    ui::RectTransform::of(*go);
    auto* canvas = go->AddComponent<ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->scaleMode = ui::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080.0f, 1920.0f};
    go->AddComponent<ui::GraphicRaycaster>();
    GameObject* contents = GameObject::Create("contents", &go->transform());
    ui::RectTransform::of(*contents)->setAnchors({0, 0}, {1, 1});
    ui::RectTransform::of(*contents)->setSizeDelta({0, 0});
    GameObject* panel = GameObject::Create("panel", &contents->transform());
    ui::RectTransform::of(*panel)->setAnchors({0, 0}, {1, 1});
    ui::RectTransform::of(*panel)->setSizeDelta({0, 0});
    auto* dim = panel->AddComponent<ui::Image>();
    dim->color = {0.0f, 0.0f, 0.0f, 0.5f};

    M* modal = go->AddComponent<M>();
    modal->canvas = Ref<ui::Canvas>(canvas);
    modal->contents = contents->ref();
    modal->container = Ref<ui::Graphic>(dim);
    modal->keepAliveAcrossScenes = true;
    modal->opacity = BRV::Opacity::Transparent; // the menu or the game stays in view under the dialog
    ui::Image* card = image(panel->transform(), "Card", cardSize, {0, 0}, kCard);
    card->raycastTarget = true; // touches on the card go nowhere else
    modal->modalWrapper = Ref<ui::Image>(card);
    // The card slides up into place when the dialog shows and back down when it hides.
    go->AddComponent<BRVScreenTransition>()->container = Ref<ui::Graphic>(card);
    fill(*modal, card->transform());
    go->SetActive(true);
}

} // namespace

void BuildErrorModal(Scene&) {
    buildModal<ZMErrorModal>(
        ZMErrorModal::kSceneName, kErrorOrder, {900, 700}, [](ZMErrorModal& modal, Transform& card) {
            localized(card, "Title", {820, 160}, {0, 230}, 72, "ERROR_TITLE");
            ui::Text* body = localized(card, "ErrorLabel", {820, 240}, {0, 40}, 48, "ERROR_BODY", false);
            modal.errorLabel = Ref<ui::Text>(body);
            button<BRVModal>(card, kErrorClose, {0, -220}, kYellow, "OK_TITLE", modal,
                             &BRVModal::OnCloseClicked);
        });
}

void BuildNotificationSettingsModal(Scene&) {
    buildModal<ZMNotificationSettingsModal>(
        ZMNotificationSettingsModal::kSceneName, kModalOrder, {900, 760},
        [](ZMNotificationSettingsModal& modal, Transform& card) {
            localized(card, "Title", {820, 160}, {0, 260}, 72, "NOTIFICATIONS_TITLE");
            localized(card, "Body", {820, 240}, {0, 60}, 48, "NOTIFICATIONS_BODY", false);
            button(card, kNotificationEnable, {-200, -240}, kYellow, "ENABLE_TITLE", modal,
                   &ZMNotificationSettingsModal::OnNotificationEnablePressed);
            button<BRVModal>(card, kNotificationClose, {200, -240}, kButton, "NO_TITLE", modal,
                             &BRVModal::OnCloseClicked);
        });
}

void BuildLeaderboardScreen(Scene&) {
    buildModal<ZMLeaderboardScreen>(
        ZMLeaderboardScreen::kSceneName, kModalOrder, {900, 1400},
        [](ZMLeaderboardScreen& modal, Transform& card) {
            modal.title =
                Ref<ui::Text>(localized(card, "Title", {820, 160}, {0, 580}, 80, "LEADERBOARD_TITLE"));
            // The list rises into place each time the dialog shows; the friends list sits under it.
            GameObject* listPanel = child(card, "ListPanel", {820, 560}, {0, 210});
            listPanel->AddComponent<BRVUIBasicAnimation>()->offsetModifier = {0.0f, -0.1f};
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
            button<BRVModal>(card, kLeaderboardClose, {0, -580}, kButton, "OK_TITLE", modal,
                             &BRVModal::OnCloseClicked);
        });
}

void BuildNoFBLeaderboardModal(Scene&) {
    buildModal<ZMNoFBLeaderboardModal>(
        ZMNoFBLeaderboardModal::kSceneName, kModalOrder, {900, 700},
        [](ZMNoFBLeaderboardModal& modal, Transform& card) {
            localized(card, "Title", {820, 160}, {0, 230}, 72, "LEADERBOARD_TITLE");
            button(card, kNoFBConnect, {-200, -220}, kYellow, "CONNECT_TITLE", modal,
                   &ZMNoFBLeaderboardModal::OnFBConnectClicked);
            button<BRVModal>(card, kNoFBClose, {200, -220}, kButton, "NO_TITLE", modal,
                             &BRVModal::OnCloseClicked);
        });
}

void Register() {
    for (auto [name, build] :
         {std::pair{ZMErrorModal::kSceneName, &BuildErrorModal},
          std::pair{ZMNotificationSettingsModal::kSceneName, &BuildNotificationSettingsModal},
          std::pair{ZMLeaderboardScreen::kSceneName, &BuildLeaderboardScreen},
          std::pair{ZMNoFBLeaderboardModal::kSceneName, &BuildNoFBLeaderboardModal}})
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
    };
    for (const auto& [name, build] : scenes)
        if (!scene::isRegistered(name)) scene::registerScene(name, build);
}

} // namespace modal_scenes
