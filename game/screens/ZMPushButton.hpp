// A click-sound button whose contents sink while it is held, showing its pressed sprite (its
// high-resolution variant, loaded in the background on a high-resolution screen, once there).
// Depends on: ZMButton, BRVResources, eng ui pointer events.
#pragma once

#include <memory>
#include <string>

#include "eng/routine.hpp"
#include "game/screens/ZMButton.hpp"

class ZMPushButton : public ZMButton, public eng::ui::IPointerDownHandler, public eng::ui::IPointerUpHandler {
  public:
    std::shared_ptr<eng::render::Sprite> downSprite; // shown while pressed (optional)
    float downHeight = 5.0f;                         // how far the contents sink, local units
    eng::Ref<eng::ui::RectTransform> contents;       // optional
    glm::vec3 startPosition{0.0f}, downPosition{0.0f};
    bool pointerDown = false;
    bool hdExists = false;
    std::string hdAssetPath;
    std::shared_ptr<eng::render::Sprite> hdSprite;

    // Asks the file tools whether a high-resolution downSprite exists (editor tooling only).
    void SetupEditor() override;
    // Takes the contents' resting place and the place they sink to.
    void Setup() override;
    void OnPointerDown(eng::ui::PointerEventData& eventData) override;
    void OnPointerUp(eng::ui::PointerEventData& eventData) override;

  private:
    std::shared_ptr<eng::render::Sprite> BestSprite() const;
    eng::Routine LoadHDAsset();
};
