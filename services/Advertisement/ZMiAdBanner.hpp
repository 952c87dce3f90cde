// A banner placeholder on a screen: shows its state in colour (blue when its screen shows, yellow when a
// banner loads, red when the screen hides), logs the banner analytics and moves and shrinks a neighbouring
// panel by the banner's height. In this edition no banner is set up. Depends on: iAdBanner, eng ui,
// BRV::Analytics::Manager, ZUMI.
#pragma once

#include <memory>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "services/Advertisement/iAdBanner.hpp"

class ZMiAdBanner : public iAdBanner {
  public:
    eng::Ref<eng::ui::RectTransform> siblingPanel;
    std::shared_ptr<eng::render::Sprite> editorBannerSprite;

    // The screen's messages.
    void OnScreenShow();
    void OnScreenHide();
    void OnLoad() override;
    void OnClick() override;
    void OnBannerVisibilityChanged(bool isVisible) override;

    const eng::MessageTable& messageTable() const override;

  private:
    eng::ui::Image* image();
    void SetColor(float r, float g, float b);
    eng::Ref<eng::ui::Image> _image;
};
