// A small touch state machine for scenes that drive a platform of their own: it reports the press, the
// sideways drag on every held frame and the release to its target, seen as an IPlatformInputController.
// Depends on: IPlatformInputController, BRVDebug, BRVMath, eng input and time.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/input.hpp"
#include "game/core/IPlatformInputController.hpp"

class QXPlatformControl : public eng::Behaviour {
  public:
    enum class QVPlatformControlInputState { Default = 0, Spin = 1, Bank = 2, BankHold = 3 };

    QVPlatformControlInputState controlState = QVPlatformControlInputState::Default;
    // The component the input goes to (set on the scene component).
    eng::Ref<eng::Component> target;
    IPlatformInputController* controlDelegate = nullptr;
    bool inputDown = false;
    float inputDownTime = 0.0f;
    glm::vec2 inputDownPosition{0.0f};
    bool isInputTouch = false, isInputMouse = false;

    void Start() override;
    void Update() override;

    bool IsInputDown() const { return IsTouchInputDown() || IsMouseInputDown(); }
    bool IsTouchInputDown() const;
    static bool IsTouchDown(const eng::input::Touch& touch);
    bool IsMouseInputDown() const;
    glm::vec2 GetInputPosition() const { return GetInputPosition(isInputTouch, isInputMouse); }
    glm::vec2 GetInputPosition(bool touch, bool mouse) const;
    // The strip at the middle of the bottom edge (viewport units).
    bool PositionInBankHoldArea(glm::vec2 position) const;

  private:
    // The delegate, as long as the target it came from is still alive.
    IPlatformInputController* Delegate() const;
};
