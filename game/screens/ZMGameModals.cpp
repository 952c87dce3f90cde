// The Present of the pause screen's two confirmation modals.
#include "framework/ui/BRVScreenLoader.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"

void ZMRestartLivesModal::Present() {
    BRVScreen::Present<ZMRestartLivesModal>("RestartLivesModal", [](BRVScreen* s) {
        if (s) s->Show(false);
    });
}

void ZMRestartLivesModal::OnModalShow() {
    if (eng::GameObject* b = bodyText.get()) b->SetActive(false);
}

void ZMQuitGameModal::Present() {
    BRVScreen::Present<ZMQuitGameModal>("QuitGameModal", [](BRVScreen* s) {
        if (s) s->Show(false);
    });
}
