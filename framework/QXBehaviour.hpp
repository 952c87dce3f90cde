// The base of the core gameplay components: a virtual SetVisible and press tests against the
// component's own colliders (and those below its object) through a ray from the main camera.
// Depends on: eng core/input/render/physics, the touch extension.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

class QXBehaviour : public eng::Behaviour {
  public:
    bool TouchDown() const { return _touchDown; }
    bool MouseDown() const { return _mouseDown; }
    bool InputDown() const { return _touchDown || _mouseDown; }

    // Whether the screen point (pixels) lies on a collider of this object or one below it.
    bool ScreenPositionInBounds(glm::vec2 screenPosition) const;
    bool ContainsChild(const eng::GameObject* child) const { return ContainsChild(&gameObject(), child); }
    // Child is parent itself or an object in its active hierarchy.
    static bool ContainsChild(const eng::GameObject* parent, const eng::GameObject* child);

    bool IsMouseDownWithinBounds() const;
    bool IsTouchDownWithinBounds() const;
    bool DidMouseDown() const;
    bool DidTouchDown() const;
    // Mouse flag first, then touch flag.
    void UpdateInputs();
    bool IsInputDown() {
        UpdateInputs();
        return InputDown();
    }
    // An edge update of one flag.
    static void InputCheck(bool& inputVar, bool test) {
        if (!inputVar && test)
            inputVar = true;
        else if (inputVar && !test)
            inputVar = false;
    }

    // Activates or deactivates the component's own object; subclasses replace it.
    virtual void SetVisible(bool isVisible) { gameObject().SetActive(isVisible); }

  protected:
    bool _touchDown = false;
    bool _mouseDown = false;
};
