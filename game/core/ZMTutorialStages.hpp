// The first-run lessons that the tutorial manager hands over to: the platform-control lesson (tap to
// stop, swipe to spin). The manager runs its stage machine and calls the lesson installed for the
// stage; until a lesson is in the game its hook is unset (listed in the awaited-hook table) and the
// manager moves on to the next stage in order. Depends on: nothing.
#pragma once

class ZMTutorialManager;
class QXPlatformPiece;

class IZMTutorialPlatformControlStage {
  public:
    virtual ~IZMTutorialPlatformControlStage() = default;
    // The stage has just been entered (the screen shown and its labels set).
    virtual void Enter(ZMTutorialManager& manager) = 0;
    // A release left the platform spinning (before the release itself is reported).
    virtual void OnPlatformSpinStart(ZMTutorialManager& manager) = 0;
    // A touch stopped a spinning platform (game event, while the stage is PlatformControl).
    virtual void OnPlatformSpinStop(ZMTutorialManager& manager) = 0;
    // Another piece came to the front (game event).
    virtual void OnPlatformPieceChanged(ZMTutorialManager& manager, QXPlatformPiece* piece) = 0;
};
