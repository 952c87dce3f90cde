// The pieces every screen, modal and development scene of the game is built from: an object placed on
// its parent, a label (fixed or in the current language), an image, a captioned button with or without
// the menu click, a click handler bound to a component while it exists, the slide of an element, the
// screen's object (its canvas, raycaster, contents and panel) with the screen on it, and a modal's card.
// Depends on: eng core and ui, BRVScreen, BRVModal, UIController, LocalizeLabel, ZMButton.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "framework/ui/UIController.hpp"
#include "game/screens/ZMButton.hpp"

class BRVModal;
class BRVUIBasicAnimation;

namespace ui_parts {

inline const eng::Color kWhite{1.0f};
inline const eng::Color kInk{0.28f, 0.1f, 0.37f, 1.0f};   // a caption on a bright button
inline const eng::Color kButton{1.0f, 1.0f, 1.0f, 0.18f}; // the see-through face of a plain button
inline const eng::Color kYellow{1.0f, 0.85f, 0.2f, 1.0f}; // the face of the button that matters most
inline const eng::Color kCard{0.16f, 0.07f, 0.22f, 1.0f}; // a modal's card
inline const eng::Color kDim{0.0f, 0.0f, 0.0f, 0.5f};     // the panel that dims what is under a modal

// A new object under `parent`, `size` across, at `at` from its anchor.
eng::GameObject* child(eng::Transform& parent, const char* name, glm::vec2 size, glm::vec2 at);

// A centred white label that takes no touches.
eng::ui::Text* label(eng::Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, int fontSize,
                     bool bold = false);

// A label that shows the key of the sheet in the current language.
eng::ui::Text* localized(eng::Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, int fontSize,
                         const char* key, const char* sheet, bool bold = false);

// The localized label `t`, shown as its sheet writes it (not upper-cased).
eng::ui::Text* asWritten(eng::ui::Text* t);

// An image of the colour that takes no touches.
eng::ui::Image* image(eng::Transform& parent, const char* name, glm::vec2 size, glm::vec2 at,
                      const eng::Color& color);

// The slide of the element as its screen shows and hides.
BRVUIBasicAnimation* slide(eng::GameObject& go, glm::vec2 offsetModifier);

// A button's caption: the key of a sheet in the current language, or a fixed text; none without either.
struct Caption {
    const char* key = nullptr;
    const char* sheet = nullptr;
    int fontSize = 0;
    bool bold = false;
    const char* text = nullptr;

    static Caption Fixed(const char* text, int fontSize, bool bold = false) {
        return {nullptr, nullptr, fontSize, bold, text};
    }
};

// The button's "Caption", filling it: dark on a bright face, else white. Null for a caption of neither kind.
eng::ui::Text* addCaption(eng::GameObject& button, glm::vec2 size, const eng::Color& face,
                          const Caption& caption);

// A button with a face of the colour whose click runs `onClick` (when there is one); no caption.
eng::ui::Button* faceButton(eng::Transform& parent, const char* name, glm::vec2 size, glm::vec2 at,
                            const eng::Color& color, std::function<void()> onClick);

// A button that raises the UI controller's event of `key` (the game manager says what comes of it).
eng::ui::Button* eventButton(eng::Transform& parent, const char* name, glm::vec2 size, glm::vec2 at,
                             const eng::Color& color, UIControllerEventKey key, const Caption& caption);

// A captioned button whose click runs `onClick` and plays the menu click: a ZMButton, or the kind of
// ZMButton given (button<ZMPushButton>).
template <class Clicker = ZMButton>
eng::ui::Button* button(eng::Transform& parent, const char* name, glm::vec2 size, glm::vec2 at,
                        const eng::Color& color, const Caption& caption, std::function<void()> onClick = {}) {
    static_assert(std::is_base_of_v<ZMButton, Clicker>);
    eng::ui::Button* b = faceButton(parent, name, size, at, color, std::move(onClick));
    b->gameObject().AddComponent<Clicker>();
    addCaption(b->gameObject(), size, color, caption);
    return b;
}

// A click handler that calls `op` on the target while it exists.
template <class S> std::function<void()> call(S& target, void (S::*op)()) {
    eng::Ref<S> self(&target);
    return [self, op] {
        if (S* s = self.get()) (s->*op)();
    };
}

// How a screen's object is made.
struct ShellOptions {
    int sortingOrder = 0;
    eng::Color panelColor{0.0f};    // the panel's colour (clear: only the screen's content shows)
    bool panelTakesTouches = false; // a dimming panel takes the touches that miss the screen's content
    bool loaderTagged = true;       // tagged as an overlay for the screen loader
    bool keptAcrossScenes = true;
    BRV::Opacity opacity = BRV::Opacity::Transparent; // the island stays in view under most screens
    bool scaledWithScreen = true;                     // the canvas scales from 1080 x 1920 to the screen
    bool panelFillsContents = true;                   // else it is 1080 x 1920 in the middle
    const char* contentsName = "contents";
    const char* panelName = "panel";
    eng::Transform* parent = nullptr;
};

// A modal's: its panel dims what is under it and takes the touches that miss the card.
inline ShellOptions modalShell(int sortingOrder) {
    return {.sortingOrder = sortingOrder, .panelColor = kDim, .panelTakesTouches = true};
}

// A screen's object: a canvas over the screen with its raycaster, the contents filling it and the panel
// on the contents that holds what the screen shows. Inactive: the caller adds the screen, fills the
// panel, then activates it.
struct ScreenShell {
    eng::GameObject* go = nullptr;
    eng::GameObject* contents = nullptr;
    eng::ui::Image* panel = nullptr;
    bool keptAcrossScenes = true;
    BRV::Opacity opacity = BRV::Opacity::Transparent;

    eng::Transform& panelTransform() const { return panel->transform(); }
};

ScreenShell screenShell(const char* name, const ShellOptions& options);

// The screen on the shell's object, with its canvas, contents and container set.
template <class S> S* addScreen(const ScreenShell& s) {
    static_assert(std::is_base_of_v<BRVScreen, S>);
    S* screen = s.go->AddComponent<S>();
    screen->canvas = eng::Ref<eng::ui::Canvas>(s.go->GetComponent<eng::ui::Canvas>());
    screen->contents = s.contents->ref();
    screen->container = eng::Ref<eng::ui::Graphic>(s.panel);
    screen->keepAliveAcrossScenes = s.keptAcrossScenes;
    screen->opacity = s.opacity;
    return screen;
}

// A modal's card on the panel, `size` across in the middle; touches on it go nowhere else.
eng::ui::Image* modalCard(BRVModal& modal, eng::Transform& panel, glm::vec2 size);

} // namespace ui_parts
