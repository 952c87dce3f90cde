/*
 * Passes fall and rise requests to the QXPlatformPiece on the same object, logging each one first.
 */
#include "diagnostics/ZMPlatformPieceHelper.hpp"

#include "eng/log.hpp"
#include "game/core/QXPlatformPiece.hpp"

const eng::MessageTable& ZMPlatformPieceHelper::messageTable() const {
    static const eng::MessageTable table(Behaviour::messageTable(),
                                         {{"Fall", &ZMPlatformPieceHelper::Fall},
                                          {"Rise", &ZMPlatformPieceHelper::Rise},
                                          {"FallAndRise", &ZMPlatformPieceHelper::FallAndRise}});
    return table;
}

QXPlatformPiece* ZMPlatformPieceHelper::piece() {
    // The lookup runs again for as long as the reference is empty, so a piece added later is still
    // found.
    if (!_piece)
        if (auto* p = GetComponent<QXPlatformPiece>()) _piece = eng::Ref<QXPlatformPiece>(p);
    if (!_piece) eng::log::error("ZMPlatformPieceHelper: no QXPlatformPiece on " + gameObject().name);
    return _piece.get();
}

void ZMPlatformPieceHelper::Fall() {
    eng::log::info("Fall: " + gameObject().name);
    if (QXPlatformPiece* p = piece()) p->SetRaised(false);
}

void ZMPlatformPieceHelper::Rise() {
    eng::log::info("Rise: " + gameObject().name);
    if (QXPlatformPiece* p = piece()) p->Rise();
}

void ZMPlatformPieceHelper::FallAndRise() {
    Fall();
    // The operation is given as a string, so the compiler does not catch a mismatch if it is
    // renamed.
    Invoke("Rise", 3.0f);
}
