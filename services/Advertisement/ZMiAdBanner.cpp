/*
 * Turns screen messages and banner callbacks into changes on one cached image and a neighbouring
 * panel. Showing and hiding the screen arrive through the message table, while load, click and
 * visibility are overrides of the base class. A load passes through the base's
 * SetBannerVisibility, which calls back into OnBannerVisibilityChanged here to set the sprite.
 */
#include "services/Advertisement/ZMiAdBanner.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/ZUMI.hpp"

// Looks the image up again on each call until one is found, and returns null when the object has
// none, so callers check the result.
eng::ui::Image* ZMiAdBanner::image() {
    if (!_image) _image = eng::Ref<eng::ui::Image>(GetComponent<eng::ui::Image>());
    return _image.get();
}

void ZMiAdBanner::SetColor(float r, float g, float b) {
    if (eng::ui::Image* i = image()) i->color = {r, g, b, 0.3f};
}

void ZMiAdBanner::OnScreenShow() {
    eng::log::info("OnScreenShow");
    SetColor(0.0f, 0.0f, 1.0f);
    if (ZUMI::Build::AlwaysDisplayIAds) SetupBanner();
}

void ZMiAdBanner::OnScreenHide() {
    eng::log::info("OnScreenHide");
    SetColor(1.0f, 0.0f, 0.0f);
    RemoveBanner();
}

void ZMiAdBanner::OnLoad() {
    eng::log::info(fmt::format("BANNER LOAD CALLBACK - {}", eng::time::time()));
    BRV::Analytics::Manager::LogEvent(ZUMI::Analytics::iAdLoaded, 1.0f, 1);
    SetColor(1.0f, 1.0f, 0.0f);
    SetBannerVisibility(true);
    // The panel is optional. With a height of 50 it gets y = -50 and a size delta of -100; on a
    // tablet, -66 and -132.
    if (eng::ui::RectTransform* p = siblingPanel.get()) {
        p->setAnchoredPosition({0.0f, -Height()});
        p->setSizeDelta({0.0f, -2.0f * Height()});
    }
}

void ZMiAdBanner::OnClick() { BRV::Analytics::Manager::LogEvent(ZUMI::Analytics::iAdClicked, 1.0f, 1); }

void ZMiAdBanner::OnBannerVisibilityChanged(bool isVisible) {
    if (eng::ui::Image* i = image()) i->sprite = isVisible ? editorBannerSprite : nullptr;
}

const eng::MessageTable& ZMiAdBanner::messageTable() const {
    static const eng::MessageTable table(iAdBanner::messageTable(),
                                         {
                                             {"OnScreenShow", &ZMiAdBanner::OnScreenShow},
                                             {"OnScreenHide", &ZMiAdBanner::OnScreenHide},
                                         });
    return table;
}
