// The lives shown in the interface: a text "3/3 Lives" kept up to date once a second of game time
// (ZMLifeUI), a panel of hearts filled up to the life count (ZMLifeUIPanel) and one heart
// (ZMLifeUIHeart). Depends on: BVUIWidget, ZMLifeManager, eng ui/routine/events.
#pragma once

#include <vector>

#include "eng/events.hpp"
#include "eng/routine.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BVUIWidget.hpp"

class ZMLifeUI : public BRV::UI::BVUIWidget {
  public:
    void Start() override;

  private:
    eng::Routine UpdateMessageLoop();
};

class ZMLifeUIHeart : public eng::Behaviour {
  public:
    eng::Ref<eng::ui::Image> contentImage; // the filled heart
    // Shows or hides the filled heart.
    void SetFilled(bool filled);
};

class ZMLifeUIPanel : public eng::Behaviour {
  public:
    std::vector<eng::Ref<ZMLifeUIHeart>> heartContainers;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Each heart at position i is filled exactly when i is below the life count.
    void UpdateHearts();

  private:
    eng::Subscription onLifeCountChanged_;
};
