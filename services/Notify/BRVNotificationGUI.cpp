/*
 * Draws the notification list in immediate mode: while enabled, the object listens to the
 * developer GUI pass, and each pass rebuilds the buttons from Manager::Notifications and handles
 * at most one press. Buttons only works out places and captions and Press acts on a single button,
 * so neither needs a drawing pass.
 */
#include "services/Notify/BRVNotificationGUI.hpp"

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "services/Notify/Manager.hpp"

namespace BRV::Notify {

void BRVNotificationGUI::Setup() {
    gameObject().name = kObjectName;
    const float w = float(eng::input::screenWidth()), h = float(eng::input::screenHeight());
    // On a screen 1920 pixels wide, the default width puts the left edge at 1920 - 400 = 1520.
    rect = {w - width, 0.0f, width, h};
}

void BRVNotificationGUI::OnEnable() {
    eng::Ref<BRVNotificationGUI> self(this);
    guiListener_ = eng::subscribe(eng::ui::devgui::guiPass(), [self] {
        if (BRVNotificationGUI* g = self.get()) g->OnGUI();
    });
}

void BRVNotificationGUI::OnDisable() { guiListener_ = {}; }

std::vector<BRVNotificationGUI::Button> BRVNotificationGUI::Buttons() const {
    std::vector<Button> out;
    float y = rect.y;
    out.push_back({{rect.x, y, rect.width, kButtonHeight}, expanded ? "Collapse" : "Expand", -1});
    if (!expanded) return out;
    const auto& list = Manager::Notifications;
    for (int i = 0; i < int(list.size()); ++i) {
        y += kButtonHeight;
        out.push_back({{rect.x, y, rect.width, kButtonHeight}, list[std::size_t(i)].ToString(), i});
    }
    return out;
}

void BRVNotificationGUI::Press(const Button& button) {
    if (button.notification < 0) {
        expanded = !expanded;
        return;
    }
    const auto& list = Manager::Notifications;
    // The index was taken when the button was built. The list may have shrunk since, so it is
    // checked again before use.
    if (button.notification < int(list.size()))
        eng::log::info(list[std::size_t(button.notification)].ToString());
}

void BRVNotificationGUI::OnGUI() {
    for (const Button& b : Buttons())
        if (eng::ui::devgui::button(b.rect, b.caption)) {
            Press(b);
            return; // the list changes with a toggle: the next pass draws it anew
        }
}

} // namespace BRV::Notify
