#include "game/screens/ZMHeartRewardModal.hpp"

#include "framework/ui/BRVScreenLoader.hpp"

void ZMHeartRewardModal::Present() {
    BRVScreen::Present<ZMHeartRewardModal>("HeartRewardModal", [](BRVScreen* s) {
        if (s) s->Show(false);
    });
}

void ZMHeartRewardModal::OnModalShow() {
    // WIRE: ZMOutOfLivesModal (hide with its transition, when loaded) - the out-of-lives dialog is put away
    // while the heart reward shows; it comes with the next issue's modals.
}
