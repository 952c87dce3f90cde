// A menu whose items fan out from its button and fold back, each along its own curve, all on one shared
// progress timer; a toggle halfway reverses the items in the time already spent. Depends on:
// BRVProgressTimer, eng core/routine/animation.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/routine.hpp"
#include "framework/BRVProgressTimer.hpp"

class ZMExpandableMenu : public eng::Behaviour {
  public:
    ZMExpandableMenu() { setWantsUpdate(false); }
    std::vector<eng::ObjectRef> m_Items;
    std::vector<glm::vec3> m_OpenLocalPositions, m_ClosedLocalPositions;
    std::vector<eng::AnimationCurve> m_OpenCurves, m_CloseCurves;
    BRVProgressTimer m_Timer;
    float m_AnimationDuration = 0.0f;
    bool m_isOpen = false;

    // Bound to the menu's button: toggles the menu.
    void OnPress() { ToggleMenu(); }
    void ToggleMenu();

    void Awake() override;
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Routine AnimateItem(std::size_t i, glm::vec3 from, glm::vec3 to, bool opening);
};
