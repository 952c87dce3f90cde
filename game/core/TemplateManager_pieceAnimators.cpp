// The piece-animator pools, typed on the platform piece animator of the game core.
#include "framework/TemplateManager.hpp"

#include "game/core/ZMPlatformPieceAnimator.hpp"

namespace {
// One slot per colour, visible only in this file, so the accessors and the reset below are the
// only code that names them.
TemplateManager::PoolPtr<ZMPlatformPieceAnimator> _PieceAnimator_RedPool, _PieceAnimator_YellowPool,
    _PieceAnimator_GreenPool, _PieceAnimator_BluePool;
} // namespace

using TM = TemplateManager;
using AnimatorPool = TM::PoolPtr<ZMPlatformPieceAnimator>;

// The four accessors differ only in their slot and template member; a setting meant for all
// colours has to be changed in each.
const AnimatorPool& TM::PieceAnimator_RedPool() {
    return Make(_PieceAnimator_RedPool, &TM::PieceAnimator_Red, 1, false, 1, true);
}
const AnimatorPool& TM::PieceAnimator_YellowPool() {
    return Make(_PieceAnimator_YellowPool, &TM::PieceAnimator_Yellow, 1, false, 1, true);
}
const AnimatorPool& TM::PieceAnimator_GreenPool() {
    return Make(_PieceAnimator_GreenPool, &TM::PieceAnimator_Green, 1, false, 1, true);
}
const AnimatorPool& TM::PieceAnimator_BluePool() {
    return Make(_PieceAnimator_BluePool, &TM::PieceAnimator_Blue, 1, false, 1, true);
}

void TM::ResetPieceAnimatorPools() {
    // The list holds addresses so that the slots themselves are emptied, not copies. A new
    // colour's slot has to be added here too.
    for (auto* slot : {&_PieceAnimator_RedPool, &_PieceAnimator_YellowPool, &_PieceAnimator_GreenPool,
                       &_PieceAnimator_BluePool})
        slot->reset();
}
