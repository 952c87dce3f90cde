/*
 * Flashes the screen white on a turbo mode switch. Both turbo events share one handler, which
 * shows the screen, starts the overlay's fade and schedules the hide; the subscriptions last from
 * OnLoad to OnDestroy.
 */
#include "game/screens/ZMColorOverlayScreen.hpp"

#include "eng/log.hpp"
#include "framework/ZMTurboManager.hpp"
#include "game/core/ZMColor.hpp"

void ZMColorOverlayScreen::OnLoad() {
    eng::Ref<ZMColorOverlayScreen> self(this);
    auto handler = [self] {
        if (ZMColorOverlayScreen* s = self.get()) s->OnTurboModeChanged();
    };
    activatedListener_ = eng::subscribe(ZMTurboManager::OnTurboModeActivated, handler);
    deactivatedListener_ = eng::subscribe(ZMTurboManager::OnTurboModeDeactivated, handler);
}

void ZMColorOverlayScreen::OnDestroy() {
    activatedListener_.reset();
    deactivatedListener_.reset();
}

void ZMColorOverlayScreen::OnTurboModeChanged() {
    Show(true);
    if (UIColorAnimation* o = overlay.get())
        o->Animate(kFlashDuration, eng::Color(ZMColor::ClearWhite()), eng::Color(1.0f, 1.0f, 1.0f, 1.0f),
                   kFlashDelay, true);
    else
        eng::log::warning("ZMColorOverlayScreen: no overlay is set; the turbo flash is not drawn");
    // The flash takes 0.1 + 0.6 = 0.7 s, so 1.1 s leaves 0.4 s to spare at normal game speed.
    Hide(kHideDelay, true);
}
