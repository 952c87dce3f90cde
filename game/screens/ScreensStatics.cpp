#include "game/screens/ScreensStatics.hpp"

#include "game/screens/ScreenServices.hpp"
#include "game/screens/ZMPauseScreen.hpp"

void ResetScreensStatics() {
    ScreenServices::ResetStatics();
    ZMTips::ResetStatics();
}
