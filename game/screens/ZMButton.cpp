/*
 * Ties the menu click sound to the button on the same object, from Awake until OnDestroy.
 */
#include "game/screens/ZMButton.hpp"

#include "eng/log.hpp"
#include "framework/ZMSoundManager.hpp"

void ZMButton::Awake() {
    if (eng::ui::Button* b = Button()) {
        // Remembered so that OnDestroy removes the listener from the very button it was added to.
        clickedButton_ = eng::Ref<eng::ui::Button>(b);
        clickListener_ = b->onClick.add([self = eng::Ref<ZMButton>(this)] {
            if (ZMButton* z = self.get()) z->OnClick();
        });
    } else {
        eng::log::warning("ZMButton: no button on " + gameObject().name + ", its clicks make no sound");
    }
    // Runs even when no button was found.
    Setup();
}

void ZMButton::OnDestroy() {
    if (eng::ui::Button* b = clickedButton_.get()) b->onClick.remove(clickListener_);
    clickListener_ = 0;
}

void ZMButton::OnClick() { ZMSoundManager::Play(ZMSoundEvent::Menu_Button); }
