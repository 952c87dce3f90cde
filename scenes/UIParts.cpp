/*
 * Assembles the game's UI objects from a few small steps: child() places an object, and the label,
 * image and button makers add components to what it returns. localized() builds on label(), and
 * addCaption() chooses between the two for a button. screenShell() makes the chain of canvas,
 * contents and panel and leaves it inactive, so that addScreen() in the header can put a screen on
 * it before it is activated. The functions share no state beyond the objects they are given.
 */
#include "scenes/UIParts.hpp"

#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVUIBasicAnimation.hpp"
#include "framework/ui/BRVUIScreenLoader.hpp"
#include "game/screens/ZMButton.hpp"
#include "services/Localization/LocalizeLabel.hpp"

using namespace eng;

namespace ui_parts {

// The anchors stay as the engine makes them; use filling() for an object that should stretch with
// its parent.
GameObject* child(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at) {
    auto* go = GameObject::Create(name, &parent);
    auto* rt = ui::RectTransform::of(*go);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return go;
}

ui::Text* label(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, int fontSize, bool bold) {
    auto* t = child(parent, name, size, at)->AddComponent<ui::Text>();
    t->fontSize = fontSize;
    t->bold = bold;
    t->alignment = ui::TextAnchor::MiddleCenter;
    t->color = kWhite;
    // Captions are made here too, so a touch on one lands on the button's face beneath it.
    t->raycastTarget = false;
    return t;
}

ui::Text* localized(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, int fontSize,
                    const char* key, const char* sheet, bool bold) {
    ui::Text* t = label(parent, name, size, at, fontSize, bold);
    auto* l = t->gameObject().AddComponent<LocalizeLabel>();
    l->key = key;
    l->sheet = sheet;
    return t;
}

ui::Text* asWritten(ui::Text* t) {
    // Only for a label made by localized(): the component is used without a null check, so `t`
    // must carry a LocalizeLabel.
    t->gameObject().GetComponent<LocalizeLabel>()->autoCapitalise = false;
    return t;
}

ui::Image* image(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, const Color& color) {
    auto* img = child(parent, name, size, at)->AddComponent<ui::Image>();
    img->color = color;
    img->raycastTarget = false;
    return img;
}

BRVUIBasicAnimation* slide(GameObject& go, glm::vec2 offsetModifier) {
    auto* a = go.AddComponent<BRVUIBasicAnimation>();
    a->offsetModifier = offsetModifier;
    return a;
}

// A key wins over a fixed text when a caption has both. With neither, no object is created.
ui::Text* addCaption(GameObject& button, glm::vec2 size, const Color& face, const Caption& caption) {
    ui::Text* t = nullptr;
    if (caption.key) {
        t = localized(button.transform(), "Caption", size, {0, 0}, caption.fontSize, caption.key,
                      caption.sheet, caption.bold);
    } else if (caption.text) {
        t = label(button.transform(), "Caption", size, {0, 0}, caption.fontSize, caption.bold);
        t->text = caption.text;
    } else {
        return nullptr;
    }
    // kYellow is opaque and adds up to 1 + 0.85 + 0.2 = 2.05, above 1.9, so its caption is dark.
    // kButton adds up to 3 but its alpha is only 0.18, so its caption stays white.
    if (face.a > 0.5f && face.r + face.g + face.b > 1.9f) t->color = kInk; // dark on a bright button
    return t;
}

ui::Button* faceButton(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, const Color& color,
                       std::function<void()> onClick) {
    GameObject* go = child(parent, name, size, at);
    // Added directly and not through image(), which turns touches off and would leave the button
    // without a face to press.
    go->AddComponent<ui::Image>()->color = color;
    auto* b = go->AddComponent<ui::Button>();
    // An empty function is not registered, because calling an empty std::function throws.
    if (onClick) b->onClick.add(std::move(onClick));
    return b;
}

ui::Button* eventButton(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, const Color& color,
                        UIControllerEventKey key, const Caption& caption) {
    GameObject* go = child(parent, name, size, at);
    go->AddComponent<ui::Image>()->color = color;
    // The helper sits on the button's own object and holds the key. The click reaches it through
    // the Ref that call() takes, so nothing is triggered once the helper is gone.
    auto* helper = go->AddComponent<UIControllerEventHelper>();
    helper->uiEvent = key;
    auto* b = go->AddComponent<ui::Button>();
    b->onClick.add(call(*helper, &UIControllerEventHelper::Trigger));
    go->AddComponent<ZMButton>();
    addCaption(*go, size, color, caption);
    return b;
}

namespace {

// A child of `parent` over the whole of it.
GameObject* filling(Transform& parent, const char* name) {
    auto* go = GameObject::Create(name, &parent);
    auto* rt = ui::RectTransform::of(*go);
    // With the anchors on the parent's opposite corners, the size delta is the difference from the
    // parent's size. Zero therefore means exactly as large as the parent, and it follows when the
    // parent is resized.
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    return go;
}

} // namespace

ScreenShell screenShell(const char* name, const ShellOptions& o) {
    ScreenShell s;
    // Only carried along here: both belong to the screen component, which addScreen() creates
    // later and copies them to.
    s.keptAcrossScenes = o.keptAcrossScenes;
    s.opacity = o.opacity;
    s.go = GameObject::Create(name, o.parent);
    // Switched off before any component is added, so the canvas and what follows do not come up
    // half built.
    s.go->SetActive(false);
    if (o.loaderTagged) s.go->tag = BRVUIScreenLoader::kOverlayTag;
    ui::RectTransform::of(*s.go);
    auto* canvas = s.go->AddComponent<ui::Canvas>();
    canvas->sortingOrder = o.sortingOrder;
    if (o.scaledWithScreen) {
        canvas->scaleMode = ui::ScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = {1080.0f, 1920.0f};
    }
    s.go->AddComponent<ui::GraphicRaycaster>();
    s.contents = filling(s.go->transform(), o.contentsName);
    GameObject* panel = o.panelFillsContents
                            ? filling(s.contents->transform(), o.panelName)
                            : child(s.contents->transform(), o.panelName, {1080, 1920}, {0, 0});
    s.panel = panel->AddComponent<ui::Image>();
    s.panel->color = o.panelColor;
    // When false, touches on the panel's empty area pass to what lies below; modalShell() sets it
    // to true to stop them.
    s.panel->raycastTarget = o.panelTakesTouches;
    return s;
}

ui::Image* modalCard(BRVModal& modal, Transform& panel, glm::vec2 size) {
    ui::Image* card = image(panel, "Card", size, {0, 0}, kCard);
    // image() has just turned touches off, so they are turned back on for the card.
    card->raycastTarget = true; // touches on the card go nowhere else
    modal.modalWrapper = Ref<ui::Image>(card);
    return card;
}

} // namespace ui_parts
