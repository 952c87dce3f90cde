/*
 * Runs the static resets of the piece animator pools, game manager, tutorial manager and wheel
 * spin throw in one call.
 */
#include "game/core/CoreStatics.hpp"

#include "framework/TemplateManager.hpp"
#include "game/core/PlatformWheelMomentumSpinThrow.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorialManager.hpp"

void ResetCoreStatics() {
    TemplateManager::ResetPieceAnimatorPools();
    QXGameManager::ResetStatics();
    ZMTutorialManager::ResetStatics();
    PlatformWheelMomentumSpinThrow::ResetStatics();
}
