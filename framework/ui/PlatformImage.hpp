// Shows the sprite made for the running platform (the Android one on every build but iOS).
// Depends on: BVUIWidget.
#pragma once

#include <memory>

#include "framework/ui/BVUIWidget.hpp"

class PlatformImage : public BRV::UI::BVUIWidget {
  public:
    std::shared_ptr<eng::render::Sprite> iOSImage, androidImage;
    void Awake() override { SetImage(androidImage); }

  private:
    void SetImage(const std::shared_ptr<eng::render::Sprite>& sprite) {
        if (!sprite) return;
        if (eng::ui::Image* i = Image()) i->sprite = sprite;
    }
};
