// A trigger on a platform piece for scene buttons and animation events: the piece falls, rises, or falls
// and rises again 3 seconds of game time later. Depends on: eng core and log, QXPlatformPiece.
#pragma once

#include "eng/core.hpp"

class QXPlatformPiece;

class ZMPlatformPieceHelper : public eng::Behaviour {
  public:
    ZMPlatformPieceHelper() { setWantsUpdate(false); }
    const eng::MessageTable& messageTable() const override;

    // "Fall: {name}", then the piece falls (nothing when it is down already).
    void Fall();
    // "Rise: {name}", then the piece rises (a raised piece says so and stays).
    void Rise();
    // Fall, and "Rise" 3 seconds of game time later.
    void FallAndRise();

  private:
    QXPlatformPiece* piece();
    eng::Ref<QXPlatformPiece> _piece;
};
