// What QXPlatformControl reports to: the press, the release, the sideways drag, and the input switch.
#pragma once

class IPlatformInputController {
  public:
    virtual ~IPlatformInputController() = default;
    virtual void SetInputDisabled(bool isInputDisabled) = 0;
    virtual void OnInputDown() = 0;
    virtual void OnInputUp() = 0;
    // Half a screen width of finger movement to the left is +1.
    virtual void DragSideways(float distance) = 0;
};
