/*
 * Checks the screen pointer before handing it to ScreenServices as a reference; for a null screen
 * it logs a warning and updates nothing.
 */
#include "game/screens/ZMLocalizedScreenHelper.hpp"

#include "eng/log.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "game/screens/ScreenServices.hpp"

void ZMLocalizedScreenHelper::UpdateLocalizedLabels(BRVScreen* screen) {
    if (!screen) {
        eng::log::warning("ZMLocalizedScreenHelper: no screen to update the localized labels of");
        return;
    }
    ScreenServices::UpdateLocalizedLabels(*screen);
}

void ZMLocalizedScreenHelper::UpdateLocalizedImages(BRVScreen* screen) {
    if (!screen) {
        eng::log::warning("ZMLocalizedScreenHelper: no screen to update the localized images of");
        return;
    }
    ScreenServices::UpdateLocalizedImages(*screen);
}
