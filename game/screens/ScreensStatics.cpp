/*
 * Returns four screen classes to their start state by calling each one's own ResetStatics, one
 * after the other.
 */
#include "game/screens/ScreensStatics.hpp"

#include "game/screens/ZMLoadingComplete.hpp"
#include "game/screens/ZMMonsterUIOrbit.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"

void ResetScreensStatics() {
    ZMLoadingComplete::ResetStatics();
    ZMTips::ResetStatics();
    ZMMonsterUIOrbit::ResetStatics();
    ZMShareImageSceneManager::ResetStatics();
}
