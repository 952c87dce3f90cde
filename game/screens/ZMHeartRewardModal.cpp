#include "game/screens/ZMHeartRewardModal.hpp"

#include "framework/ui/BRVScreenLoader.hpp"
#include "game/core/QXScreensByName.hpp"

void ZMHeartRewardModal::Present() {
    BRVScreen::Present<ZMHeartRewardModal>("HeartRewardModal", [](BRVScreen* s) {
        if (s) s->Show(false);
    });
}

void ZMHeartRewardModal::OnModalShow() {
    // The out-of-lives dialog is put away, with its slide, while the heart reward shows.
    screens_by_name::Hide("ZMOutOfLivesModal", false);
}
