// What a drag-to-rotate control drives: told when the input goes down and up and how far it dragged.
// Depends on: nothing.
#pragma once

class IPlatformControllable {
  public:
    virtual ~IPlatformControllable() = default;
    virtual void OnInputDown() = 0;
    virtual void OnInputUp() = 0;
    virtual void OnDrag(float dragAmount) = 0;
};
