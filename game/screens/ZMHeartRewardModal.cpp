#include "game/screens/ZMHeartRewardModal.hpp"

#include "framework/ui/BRVScreenLoader.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMOutOfLivesModal.hpp"

void ZMHeartRewardModal::Present() {
    BRVScreen::Present<ZMHeartRewardModal>("HeartRewardModal", [](BRVScreen* s) {
        if (s) s->Show(false);
    });
}

void ZMHeartRewardModal::OnModalShow() {
    // The out-of-lives dialog is put away, with its slide, while the heart reward shows.
    BRVUI::LazySetVisible<ZMOutOfLivesModal>(false, false);
}
