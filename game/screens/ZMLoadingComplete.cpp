/*
 * Announces the started game scene through a static event. The main menu screen answers it by
 * calling SetupMenuScreen, which hands the scene's camera spin to the menu's rotators.
 */
#include "game/screens/ZMLoadingComplete.hpp"

#include "eng/log.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMPlayButtonRotator.hpp"

void ZMLoadingComplete::SetupMenuScreen(ZMMainMenuScreen* menuScreen) {
    if (!menuScreen) return;
    ZMLoadingComplete* self = Instance();
    // Without an instance the target is null, and the rotators are still given it and enabled.
    eng::Transform* target = self ? self->camSpin.get() : nullptr;
    for (const eng::Ref<ZMPlayButtonRotator>& r : menuScreen->playButtonRotators)
        if (ZMPlayButtonRotator* rotator = r.get()) {
            rotator->SetTarget(target);
            rotator->setEnabled(true);
        }
}

void ZMLoadingComplete::Start() {
    eng::log::info("LOADING COMPLETE");
    if (OnLoadComplete.size() > 0) OnLoadComplete.raise();
}
