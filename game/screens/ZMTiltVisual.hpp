// A label that rocks from side to side on real time while it shows; it stands still while the game is
// paused (time scale 0) or the label is hidden. Depends on: BVUIWidget, UIColorAnimation, eng time.
#pragma once

#include "framework/ReferenceCensus.hpp"
#include "framework/ui/BVUIWidget.hpp"
#include "framework/ui/UIColorAnimation.hpp"

class ZMTiltVisual : public BRV::UI::BVUIWidget, public ReferenceCensus {
  public:
    float tiltAmount = 12.0f; // degrees
    float speed = 1.0f;
    eng::Ref<UIColorAnimation> colorAnimation;

    void Awake() override;
    void Update() override;
    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    eng::Transform* transform_ = nullptr;
};
