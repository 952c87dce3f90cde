// What the ball loader and the autoplay tell the tutorial screen about a scripted start.
// Depends on: nothing.
#pragma once

class IZMTutorialResponder {
  public:
    virtual ~IZMTutorialResponder() = default;
    virtual void OnTutorialStart() = 0;
    virtual void OnTutorialComplete() = 0;
    virtual void OnTutorialLockedIn() = 0;
    // direction: the sign (-1, 0 or 1) of the platform's last automatic quarter turn.
    virtual void OnPlatformAutoPlayRotate(int direction) = 0;
};
