/*
 * Goes from a screen to its canvas object and asks the localized labels or images beneath it to
 * refresh themselves. Both entry points share canvasOf, which turns a missing screen or canvas
 * into a warning and a null, and on null they do nothing.
 */
#include "services/Localization/ZMLocalizedScreenHelper.hpp"

#include "eng/log.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "services/Localization/BRVLocalizedImage.hpp"
#include "services/Localization/LocalizeLabel.hpp"

namespace {
// The screen's canvas object; none (one line naming what is skipped) without screen or canvas.
eng::GameObject* canvasOf(BRVScreen* screen, const char* what) {
    if (!screen) {
        eng::log::warning(std::string("ZMLocalizedScreenHelper: no screen to update the localized ") + what +
                          " of");
        return nullptr;
    }
    eng::ui::Canvas* canvas = screen->canvas.get();
    if (!canvas) {
        eng::log::warning("ZMLocalizedScreenHelper: the screen " + screen->gameObject().name +
                          " has no canvas; its localized " + what + " keep what they show");
        return nullptr;
    }
    return &canvas->gameObject();
}
} // namespace

// Labels are refreshed even if they already show the current language, so a key or sheet changed
// in the meantime is picked up as well.
void ZMLocalizedScreenHelper::UpdateLocalizedLabels(BRVScreen* screen) {
    if (eng::GameObject* root = canvasOf(screen, "labels"))
        for (LocalizeLabel* label : root->GetComponentsInChildren<LocalizeLabel>())
            label->UpdateText();
}

void ZMLocalizedScreenHelper::UpdateLocalizedImages(BRVScreen* screen) {
    if (eng::GameObject* root = canvasOf(screen, "images"))
        for (BRVLocalizedImage* image : root->GetComponentsInChildren<BRVLocalizedImage>())
            image->LocalizeAsset();
}
