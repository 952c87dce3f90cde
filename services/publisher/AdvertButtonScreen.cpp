/*
 * Builds a canvas with one large button and a caption, and shows or hides it for an advert. Create
 * assembles the object tree and hooks the click callback to the button once; ShowAdvert and
 * HideAdvert then only change the caption and the visibility, so one screen serves many adverts. A
 * click only runs the callback, and hiding the screen is left to the owner.
 */
#include "services/publisher/AdvertButtonScreen.hpp"

#include <algorithm>

#include "eng/input.hpp"

std::string AdvertButtonScreen::Caption(const std::string& tag) {
    return "Fernhub Ad: " + tag + "\n\n(click to complete)";
}

AdvertButtonScreen* AdvertButtonScreen::Create(eng::Transform* parent, std::function<void()> onClick) {
    eng::GameObject* go = eng::GameObject::Create("FernhubAd", parent);
    // The object stays inactive until its components, references and hideOnAwake are set, and is
    // switched on as the last step.
    go->SetActive(false);
    eng::ui::RectTransform::of(*go);
    auto* canvas = go->AddComponent<eng::ui::Canvas>();
    canvas->renderMode = eng::ui::RenderMode::ScreenSpaceOverlay;
    canvas->scaleMode = eng::ui::ScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 1.0f; // canvas units are screen pixels
    canvas->sortingOrder = kSortingOrder;
    go->AddComponent<eng::ui::GraphicRaycaster>();
    eng::ui::EventSystem::current(); // the button's clicks come through it

    eng::GameObject* buttonGo = eng::GameObject::Create(kButtonName, &go->transform());
    auto* rt = eng::ui::RectTransform::of(*buttonGo);
    rt->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt->setSizeDelta({-20.0f, -20.0f}); // x 10, y 10, screen width - 20, screen height - 20
    rt->setAnchoredPosition({0.0f, 0.0f});
    auto* image = buttonGo->AddComponent<eng::ui::Image>();
    image->color = {0.16f, 0.16f, 0.2f, 0.94f};
    auto* b = buttonGo->AddComponent<eng::ui::Button>();

    eng::GameObject* textGo = eng::GameObject::Create("Caption", &buttonGo->transform());
    auto* trt = eng::ui::RectTransform::of(*textGo);
    trt->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    trt->setSizeDelta({0.0f, 0.0f});
    auto* text = textGo->AddComponent<eng::ui::Text>();
    text->alignment = eng::ui::TextAnchor::MiddleCenter;
    text->color = {1.0f, 1.0f, 1.0f, 1.0f};
    // The caption covers the whole button, so it is kept out of hit tests and the pointer meets
    // the button's image.
    text->raycastTarget = false;

    auto* s = go->AddComponent<AdvertButtonScreen>();
    s->canvas = eng::Ref<eng::ui::Canvas>(canvas);
    s->contents = buttonGo->ref();
    s->opacity = BRV::Opacity::Transparent;
    s->hideOnAwake = true;
    s->button = eng::Ref<eng::ui::Button>(b);
    s->caption = eng::Ref<eng::ui::Text>(text);
    s->clickListener_ = b->onClick.add(std::move(onClick));
    go->SetActive(true);
    return s;
}

void AdvertButtonScreen::ShowAdvert(const std::string& tag) {
    // The font follows the shorter screen side: 1080 pixels give 1080 / 22 = 49, while 240 would
    // give 10 and is raised to 14.
    if (eng::ui::Text* t = caption.get()) {
        t->text = Caption(tag);
        // Readable on a phone-sized screen and on the desktop window alike.
        t->fontSize = std::max(14, std::min(eng::input::screenWidth(), eng::input::screenHeight()) / 22);
    }
    // While the screen is already up, only the caption and font size change.
    if (!IsVisible()) Show(true);
}

void AdvertButtonScreen::HideAdvert() {
    if (IsVisible()) Hide(true);
}

void AdvertButtonScreen::OnDestroy() {
    // Uses the id kept by Create; the button may already be gone, hence the test.
    if (eng::ui::Button* b = button.get()) b->onClick.remove(clickListener_);
}
